/*
 * Carries out the game's host calls on a desktop. Each call goes to the platform's host first;
 * then, if an engine is current, it may open an overlay, post a success message or leave a shell
 * request. That request waits in one field until the loop around the engine takes it between
 * frames, so nothing here ends or wipes a running game.
 */
#include "app/desktop_host.h"

#include <utility>

#include "engine/engine.h"
#include "game/host/android_tool.h"
#include "game/host/android_tool_enum.h"
#include "game/host/decimal_int32.h"
#include "scenes/host_overlays.h"
#include "scenes/scenes.h"

namespace app {

using host::AndroidTool;
using host::AndroidToolEnum;

namespace {

constexpr std::string_view kNotAvailable = "Not available on this platform";

// The sign-ins the game asks for by identifier; any other identifier is a rewarded video.
std::optional<std::string_view> signInService(int32_t identifier) {
  if (identifier == int32_t(AndroidToolEnum::DlQQBack)) return "QQ";
  if (identifier == int32_t(AndroidToolEnum::DlWBack)) return "WeChat";
  return std::nullopt;
}

}  // namespace

std::optional<AdsMode> parseAdsMode(std::string_view text) {
  if (text == "ask") return AdsMode::Ask;
  if (text == "auto") return AdsMode::Auto;
  if (text == "never") return AdsMode::Never;
  return std::nullopt;
}

void DesktopHost::call(std::string_view method, const std::vector<std::string>& args) {
  platformHost_.call(method, args);
  eng::Engine* engine = eng::Engine::current();
  if (!engine) return;
  if (method == AndroidTool::gameVideo1) {
    requestVideo(args);
  } else if (method == AndroidTool::gameVideo2) {
    if (fillsInterstitial(*engine)) scenes::showInterstitialOverlay(*engine);
  } else if (method == "QuitGame") {
    request_ = ShellRequest::Quit;
  } else if (method == "CleanPackageData") {
    // The callback keeps this pointer, so the host must outlive the engine showing the overlay.
    scenes::showConfirmOverlay(*engine, "Delete your progress and settings and start again?",
                               "Delete", [this] { request_ = ShellRequest::WipeAndRestart; });
  } else if (method == "KeFu" || method == "MoreGame" || method == "Hide") {
    scenes::showNoticeOverlay(*engine, std::string(kNotAvailable));
  }
}

// Returning true also starts a new gap, so call it only when the overlay will follow. A refusal
// leaves the time alone.
bool DesktopHost::fillsInterstitial(const eng::Engine& engine) {
  if (mode_ != AdsMode::Ask) return false;
  const double now = engine.time().realTime();
  if (now < lastInterstitial_) lastInterstitial_ = 0;  // a fresh engine after starting again
  if (engine.scenes().activeName() == scenes::kGame) return false;
  // With a gap of 300, one shown at 310 blocks a call at 500 and allows one at 610.
  if (now - lastInterstitial_ < kInterstitialGap) return false;
  lastInterstitial_ = now;
  return true;
}

void DesktopHost::requestVideo(const std::vector<std::string>& args) {
  eng::Engine& engine = *eng::Engine::current();
  if (args.empty() || mode_ == AdsMode::Never) return;
  host::ParsedInt32 parsed = host::parseDecimalInt32(args.front());
  if (parsed.status != host::ParsedInt32::Status::Ok) return;
  int32_t identifier = parsed.value;
  // Tested before the sign-ins are told apart, so Auto answers those at once too.
  if (mode_ == AdsMode::Auto) {
    engine.hostMessages().post(
        {std::string(AndroidTool::objName), "AdSuccessCallBack", std::to_string(identifier)});
  } else if (std::optional<std::string_view> service = signInService(identifier)) {
    scenes::showSignInOverlay(engine, std::string(*service), identifier);
  } else {
    scenes::showVideoOverlay(engine, identifier);
  }
}

void DesktopHost::openUrl(std::string_view address) {
  platformHost_.openUrl(address);
  if (eng::Engine* engine = eng::Engine::current())
    scenes::showNoticeOverlay(*engine, "Opening " + std::string(address));
}

ShellRequest DesktopHost::takeRequest() {
  // Reading clears the request; otherwise a WipeAndRestart would end the next engine's loop after
  // its first frame.
  return std::exchange(request_, ShellRequest::None);
}

}  // namespace app
