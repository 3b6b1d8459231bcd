#pragma once
// What the desktop host shows where a phone's host would show its own screens: a rewarded video,
// an interstitial, a sign-in, a confirmation, a short notice. Each is a persistent canvas drawn
// over the game (its full-screen backdrop takes the taps meant for what lies under it) and
// removes itself when it closes. Countdowns run in real time, so a paused or frozen mission keeps
// the time scale its rules set. The overlays are assembled in scenes/host_overlays.h.
#include <functional>

#include "engine/engine.h"

namespace host {

class HostOverlay : public eng::Behaviour<HostOverlay> {
 public:
  static constexpr std::string_view kTypeName = "HostOverlay";
  static void describe(eng::TypeBuilder<HostOverlay>& t);

  enum class Kind { RewardedVideo, Interstitial, SignIn, Confirm, Notice };

  static constexpr double kVideoSeconds = 5;
  static constexpr double kInterstitialSeconds = 3;
  static constexpr double kNoticeSeconds = 2.5;

  Kind kind = Kind::Notice;
  int reward = -1;      // the identifier the success message carries
  double closesAt = 0;  // real time: a notice or interstitial closes itself then; a video offers
                        // its close button from then on
  eng::ComponentRef<eng::Text> countdown;  // the video's seconds left
  eng::ObjectRef picture;                  // the video's animated picture
  eng::ObjectRef closeButton;              // the video's, shown once the countdown is over
  eng::ObjectRef skipButton;               // the video's, shown during the countdown
  std::function<void()> onConfirm;         // the confirmation's yes

  // The video's close once its countdown is over: the success message with reward reaches the
  // game at the start of the next frame. Before the countdown is over it does nothing.
  void _Close();
  // The video's skip: closes, sending nothing.
  void _Skip();
  // The sign-in's button: the success message, then close.
  void _SignIn();
  // Closes, sending nothing: the sign-in's cancel, the confirmation's no, a click on an
  // interstitial.
  void _Cancel();
  // The confirmation's yes: runs onConfirm, then closes.
  void _Confirm();

  void onUpdate() override;

 private:
  void close();
  void sendSuccess();
};

}  // namespace host
