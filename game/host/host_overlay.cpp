/*
 * Runs one overlay from its opening until it destroys its own object, with kind deciding what each
 * frame and each button may do. The update compares real time with closesAt: a video swaps its
 * skip button for its close button, while a notice or interstitial closes. Rewards leave as posted
 * messages addressed to AndroidTool, so the overlay never calls the game's reward code directly.
 */
#include "game/host/host_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/common/scene_refs.h"
#include "game/host/android_tool.h"

namespace host {

namespace {

constexpr float kPictureTurnsPerSecond = 0.5f;

std::string secondsLeft(double seconds) {
  // Rounds up, so 4.2 seconds left reads 5, and the last part of a second still reads 1.
  return std::to_string(int(std::ceil(std::max(0.0, seconds))));
}

}  // namespace

void HostOverlay::describe(eng::TypeBuilder<HostOverlay>& t) {
  t.field("reward", &HostOverlay::reward)
      .field("closesAt", &HostOverlay::closesAt)
      .field("countdown", &HostOverlay::countdown)
      .field("picture", &HostOverlay::picture)
      .field("closeButton", &HostOverlay::closeButton)
      .field("skipButton", &HostOverlay::skipButton);
  t.handler("_Close", &HostOverlay::_Close)
      .handler("_Skip", &HostOverlay::_Skip)
      .handler("_SignIn", &HostOverlay::_SignIn)
      .handler("_Cancel", &HostOverlay::_Cancel)
      .handler("_Confirm", &HostOverlay::_Confirm);
}

void HostOverlay::onUpdate() {
  double now = engine().time().realTime();
  switch (kind) {
    case Kind::RewardedVideo: {
      if (eng::Object* p = picture.get()) {
        eng::Vec3 angles = p->transform().localEulerAngles();
        // Half a turn a second is 180 degrees; unscaled time keeps the picture turning when the
        // game's time scale is zero.
        angles.z -= 360 * kPictureTurnsPerSecond * engine().time().unscaledDeltaTime();
        p->transform().setLocalEulerAngles(angles);
        if (eng::Image* image = p->get<eng::Image>())
          image->setFillAmount(0.5f + 0.5f * float(std::sin(now * 3)));
      }
      bool over = now >= closesAt;
      game::setText(countdown, over ? "" : secondsLeft(closesAt - now));
      game::setShown(closeButton, over);
      game::setShown(skipButton, !over);
      break;
    }
    case Kind::Interstitial:
    case Kind::Notice:
      if (now >= closesAt) close();
      break;
    case Kind::SignIn:
    case Kind::Confirm:
      break;
  }
}

void HostOverlay::_Close() {
  // Checks the time again instead of relying on the button being hidden, so no call before
  // closesAt can send the reward.
  if (kind != Kind::RewardedVideo || engine().time().realTime() < closesAt) return;
  sendSuccess();
  close();
}

void HostOverlay::_Skip() {
  close();
}

void HostOverlay::_SignIn() {
  if (kind != Kind::SignIn) return;
  sendSuccess();
  close();
}

void HostOverlay::_Cancel() {
  close();
}

void HostOverlay::_Confirm() {
  if (kind != Kind::Confirm) return;
  // Calling an empty std::function throws, so a confirmation without an action just closes.
  if (onConfirm) onConfirm();
  close();
}

void HostOverlay::sendSuccess() {
  engine().hostMessages().post(
      {std::string(AndroidTool::objName), "AdSuccessCallBack", std::to_string(reward)});
}

void HostOverlay::close() {
  engine().destroy(object());
}

}  // namespace host
