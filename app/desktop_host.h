#pragma once
// The host activity on a desktop: what a phone's host does with each call, done by the game's own
// overlays (scenes/host_overlays.h), with success messages sent back to "AndroidObj" exactly as a
// phone's host sends them. Every call also goes on to the platform's own host (which records it in
// tests and opens addresses on a desktop). Quitting and starting afresh are for the loop around the
// engine to carry out between frames: the host only asks for them.
#include <optional>
#include <string_view>

#include "engine/host.h"

namespace eng {
class Engine;
}

namespace app {

// What a rewarded video or a sign-in does: show its overlay and wait for the player; succeed at
// once (demos, tests); never succeed.
enum class AdsMode { Ask, Auto, Never };
std::optional<AdsMode> parseAdsMode(std::string_view text);

enum class ShellRequest { None, Quit, WipeAndRestart };

class DesktopHost : public eng::HostActivity {
 public:
  DesktopHost(eng::HostActivity& platformHost, AdsMode mode)
      : platformHost_(platformHost), mode_(mode) {}

  void call(std::string_view method, const std::vector<std::string>& args) override;
  void openUrl(std::string_view address) override;

  AdsMode mode() const { return mode_; }

  // An interstitial is shown as a phone's ad network with no fill answers it (nothing, the game
  // goes on), except at most one in every kInterstitialGap seconds of play, counted from the
  // start, and never in the mission, where it is asked for on a pause and on the player's death.
  static constexpr double kInterstitialGap = 300;
  // The request made since the last look, once.
  ShellRequest takeRequest();

 private:
  void requestVideo(const std::vector<std::string>& args);
  bool fillsInterstitial(const eng::Engine& engine);

  eng::HostActivity& platformHost_;
  AdsMode mode_;
  ShellRequest request_ = ShellRequest::None;
  double lastInterstitial_ = 0;  // the engine's real time when one was last shown (or it started)
};

}  // namespace app
