#pragma once
// The desktop host's overlays, each a persistent canvas above every scene's interface, with a
// host::HostOverlay on its root that runs it and removes it when it closes.
#include <functional>
#include <string>

#include "game/host/host_overlay.h"

namespace scenes {

// A rewarded video: an animated picture and a countdown, a skip button until the countdown is
// over and a close button after it, which sends the success message with reward.
host::HostOverlay& showVideoOverlay(eng::Engine& engine, int reward);
// An interstitial that closes itself after a few seconds or at a click anywhere.
host::HostOverlay& showInterstitialOverlay(eng::Engine& engine);
// A sign-in with the service named; signing in sends the success message with reward.
host::HostOverlay& showSignInOverlay(eng::Engine& engine, const std::string& service, int reward);
// A question with a yes that runs onConfirm and a cancel.
host::HostOverlay& showConfirmOverlay(eng::Engine& engine, std::string question, std::string yes,
                                      std::function<void()> onConfirm);
// A line of text near the bottom that closes itself and leaves the game under it playable.
host::HostOverlay& showNoticeOverlay(eng::Engine& engine, std::string text);

}  // namespace scenes
