#pragma once
// The bridge to the Android host activity: the game's only channel to advertisements, login,
// customer service, further games, quitting and data clearing. Requests go out as named host
// calls; the host answers a successful identifier request with the message "AdSuccessCallBack"
// to the object "AndroidObj", and only then is the waiting handler (the reward) run, once.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "game/host/ad_call_back.h"
#include "game/host/android_tool_enum.h"

namespace host {

class AndroidTool : public eng::Behaviour<AndroidTool> {
 public:
  static constexpr std::string_view kTypeName = "AndroidTool";
  static void describe(eng::TypeBuilder<AndroidTool>& t);

  static constexpr std::string_view objName = "AndroidObj";     // the host addresses this object
  static constexpr std::string_view gameVideo1 = "GameVideo1";  // requests with an identifier
  static constexpr std::string_view gameVideo2 = "ChaPing";     // interstitial advertisement

  // The bridge, created with its persistent object "AndroidObj" on first use.
  static AndroidTool& single();

  AndroidTool();

  // One entry per identifier value 0 to 8, each empty or holding the handler of the latest
  // request that no success has answered yet.
  std::map<int32_t, std::optional<AdCallBack>> actions;

  // Registers callBack for type (replacing any earlier handler), then requests type.
  void CallAdEvent(AndroidToolEnum type, AdCallBack callBack);
  // Empties the entry of type if it holds callBack.
  void RemoveEvent(AndroidToolEnum type, const AdCallBack& callBack);

  void Ad1Func(AndroidToolEnum i);
  void Ad2Func();
  void Ad3Func();
  void KeFu();
  void MoreGame();
  void Quit();
  void Hide();
  void CleanPackageData();

  // The host's success message, carrying the identifier's value as decimal text: runs the
  // waiting handler and empties its entry.
  void AdSuccessCallBack(const std::string& iStr);

 private:
  static inline eng::ComponentRef<AndroidTool> _single;

  void callHost(std::string logLine, std::string_view method, std::vector<std::string> args = {});
};

}  // namespace host
