#include "game/host/android_tool.h"

#include <utility>

#include "game/host/decimal_int32.h"

namespace host {

void AndroidTool::describe(eng::TypeBuilder<AndroidTool>& t) {
  t.handler("AdSuccessCallBack", &AndroidTool::AdSuccessCallBack);
  t.handler("Ad2Func", &AndroidTool::Ad2Func).handler("Ad3Func", &AndroidTool::Ad3Func);
  t.handler("KeFu", &AndroidTool::KeFu).handler("MoreGame", &AndroidTool::MoreGame);
  t.handler("Quit", &AndroidTool::Quit).handler("Hide", &AndroidTool::Hide);
  t.handler("CleanPackageData", &AndroidTool::CleanPackageData);
}

AndroidTool& AndroidTool::single() {
  if (AndroidTool* bridge = _single.get()) return *bridge;
  eng::Engine& engine = *eng::Engine::current();
  eng::Object& object = engine.createObject(std::string(objName));
  AndroidTool& bridge = object.add<AndroidTool>();
  _single = bridge.ref();
  engine.markPersistent(object);
  return bridge;
}

// The entries exist from the start, so a success message before any request finds an empty
// entry rather than none.
AndroidTool::AndroidTool() {
  for (int32_t value = kFirstAndroidToolValue; value <= kLastAndroidToolValue; ++value)
    actions[value];
}

void AndroidTool::CallAdEvent(AndroidToolEnum type, AdCallBack callBack) {
  // Registered before the request goes out, so an answer at any later time finds it.
  if (auto entry = actions.find(static_cast<int32_t>(type)); entry != actions.end())
    entry->second = std::move(callBack);
  Ad1Func(type);
}

void AndroidTool::RemoveEvent(AndroidToolEnum type, const AdCallBack& callBack) {
  auto entry = actions.find(static_cast<int32_t>(type));
  if (entry != actions.end() && entry->second == callBack) entry->second.reset();
}

void AndroidTool::Ad1Func(AndroidToolEnum i) {
  callHost("视频广告" + nameOf(i), gameVideo1, {std::to_string(static_cast<int32_t>(i))});
}

void AndroidTool::Ad2Func() {
  callHost("插屏广告", gameVideo2);
}
void AndroidTool::Ad3Func() {
  callHost("插屏视频", gameVideo2);
}
void AndroidTool::KeFu() {
  callHost("Kefu", "KeFu");
}
void AndroidTool::MoreGame() {
  callHost("MoreGame", "MoreGame");
}
void AndroidTool::Quit() {
  callHost("Quit", "QuitGame");
}
void AndroidTool::Hide() {
  callHost("Hide", "Hide");
}
void AndroidTool::CleanPackageData() {
  callHost("CleanPackageData", "CleanPackageData");
}

void AndroidTool::AdSuccessCallBack(const std::string& iStr) {
  // A failed message is logged and changes nothing.
  auto fail = [&](const std::string& why) {
    engine().log().write("AdSuccessCallBack \"" + iStr + "\": " + why);
  };
  ParsedInt32 parsed = parseDecimalInt32(iStr);
  if (parsed.status == ParsedInt32::Status::NotANumber) return fail("not a decimal number");
  if (parsed.status == ParsedInt32::Status::OutOfRange) return fail("outside the 32-bit range");

  auto entry = actions.find(parsed.value);
  if (entry == actions.end()) return fail("no identifier " + std::to_string(parsed.value));
  const std::string name = nameOf(static_cast<AndroidToolEnum>(parsed.value));
  // One request, one reward: the success takes the handler out of its entry before it runs, so
  // a host that repeats itself (a retry, a double tap on its close button) finds nothing waiting
  // and pays nothing. The handler may place a new request for the same identifier as it runs.
  if (!entry->second) {
    engine().log().write("此委托没有数据" + name);
    return;
  }
  AdCallBack handler = std::move(*entry->second);
  entry->second.reset();
  // A handler whose controller has gone with its scene is skipped.
  if (!handler()) fail("the " + name + " handler " + handler.handlerName() + " is gone, skipped");
}

void AndroidTool::callHost(std::string logLine, std::string_view method,
                           std::vector<std::string> args) {
  engine().log().write(std::move(logLine));
  engine().host().call(method, args);
}

}  // namespace host
