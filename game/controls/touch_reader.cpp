/*
 * Turns the frame's list of fingers into one TouchFrame, remembering in held_ which role each
 * finger took when it came down. A read first forgets vanished fingers, then gives new ones a
 * role, lets each finger act through its role, and last drops the lifted ones. Stick distances are
 * worked out in window pixels, look motion in frame units.
 */
#include "game/controls/touch_reader.h"

#include <algorithm>
#include <cmath>

namespace controls {

namespace {

float length(eng::Vec2 v) {
  return std::hypot(v.x, v.y);
}

// A drag this quick (frame units a second) gets the whole of the acceleration.
constexpr float kQuickDrag = 1500;

}  // namespace

StickReading stickReading(eng::Vec2 offset, float radius) {
  const float distance = length(offset);
  // A positive radius makes the dead zone positive too, so a distance of zero returns here and
  // never reaches the divisions below.
  if (radius <= 0 || distance < radius * kTouchStickDeadZone) return {};
  // Rescaled so that speed grows from 0 at the dead zone's edge instead of jumping. With radius
  // 100, an offset of 57.5 gives (0.575 - 0.15) / 0.85 = 0.5, and sprint starts beyond 125.
  const float travel =
      std::min((distance / radius - kTouchStickDeadZone) / (1 - kTouchStickDeadZone), 1.f);
  // Screen y runs down; walking forward is pushing the thumb up.
  return {offset.x / distance * travel, -offset.y / distance * travel,
          distance > radius * kTouchSprintPast};
}

eng::Vec2 lookTurn(eng::Vec2 motion, float realSeconds, const TouchSettings& settings,
                   float zoomFactor) {
  float gain = settings.lookSensitivity * zoomFactor;
  // The gain grows with drag speed up to 1 + lookAcceleration. With an acceleration of 1, 15 units
  // in 0.02 s is 750 a second, half of kQuickDrag, so the gain is multiplied by 1.5. A frame of
  // zero length skips this, as it would divide by zero.
  if (settings.lookAcceleration > 0 && realSeconds > 0)
    gain *=
        1 + settings.lookAcceleration * std::min(length(motion) / realSeconds / kQuickDrag, 1.f);
  return {motion.x * gain, (settings.invertY ? -motion.y : motion.y) * gain};
}

TouchReader::Held TouchReader::claim(const eng::Finger& f, const TouchScreen& screen) const {
  const eng::Vec2 at{f.x, f.y};
  Held h{f.id, Role::Nothing, TouchButton::Count, at, at};
  if (screen.onInterface && screen.onInterface(at)) {
    h.role = Role::Interface;
    return h;
  }
  for (size_t b = 0; b < kTouchButtons; ++b) {
    if (screen.buttons[b] && screen.buttons[b]->contains(at)) {
      h.role = Role::Button;
      h.button = static_cast<TouchButton>(b);
      return h;
    }
  }
  const bool left = at.x < screen.window.x / 2;
  // A second finger on a half whose role is taken keeps Nothing until it is pressed again, even if
  // the first one lifts.
  if (left && !taken(Role::Stick)) h.role = Role::Stick;
  if (!left && !taken(Role::Look)) h.role = Role::Look;
  return h;
}

bool TouchReader::taken(Role role) const {
  return std::any_of(held_.begin(), held_.end(), [role](const Held& h) { return h.role == role; });
}

TouchFrame TouchReader::read(const std::vector<eng::Finger>& fingers, const TouchScreen& screen,
                             const TouchSettings& settings, float realSeconds, float zoomFactor) {
  // A finger the input no longer lists was lost without a lift.
  std::erase_if(held_, [&](const Held& h) {
    return std::none_of(fingers.begin(), fingers.end(),
                        [&](const eng::Finger& f) { return f.id == h.finger; });
  });
  TouchFrame frame;
  // The stick size is set in frame units but fingers come in pixels: 90 units at 0.5 units per
  // pixel is a radius of 180.
  const float radius = settings.stickSize / screen.unitsPerPixel;  // window pixels
  for (const eng::Finger& f : fingers) {
    auto it =
        std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.finger == f.id; });
    // A press under an id still in held_ is a new touch, so the old entry goes and the role is
    // claimed afresh.
    if (f.pressed || it == held_.end()) {
      if (it != held_.end()) held_.erase(it);
      // A finger already down when the controls came up plays no part.
      held_.push_back(f.pressed ? claim(f, screen)
                                : Held{f.id, Role::Nothing, TouchButton::Count, {}, {}});
      // The erase and push_back above can invalidate the iterator, so it is taken again.
      it = held_.end() - 1;
      // These buttons act only in the frame of the press; fire and jump are set below for as long
      // as the finger stays.
      if (it->role == Role::Button) {
        frame.aimTapped |= it->button == TouchButton::Aim;
        frame.reload |= it->button == TouchButton::Reload;
        frame.grenade |= it->button == TouchButton::Grenade;
        frame.nextWeapon |= it->button == TouchButton::SwitchWeapon;
      }
    }
    Held& h = *it;
    h.at = {f.x, f.y};
    switch (h.role) {
      case Role::Button:
        frame.fire |= h.button == TouchButton::Fire || h.button == TouchButton::LeftFire;
        frame.jump |= h.button == TouchButton::Jump;
        break;
      case Role::Stick: {
        eng::Vec2 offset{h.at.x - h.centre.x, h.at.y - h.centre.y};
        const float distance = length(offset);
        const float reach = radius * kTouchStickReach;
        // Pulls the centre along the offset until the thumb is exactly at reach. With radius 100
        // the reach is 160: a thumb 200 away gives a pull of 0.2, the centre moves 40, and 160
        // remains, still a sprint.
        if (distance > reach) {
          const float pull = (distance - reach) / distance;
          h.centre.x += offset.x * pull;
          h.centre.y += offset.y * pull;
          offset = {h.at.x - h.centre.x, h.at.y - h.centre.y};
        }
        if (!f.released) frame.move = stickReading(offset, radius);
        break;
      }
      case Role::Look: {
        const eng::Vec2 turn = lookTurn({f.dx * screen.unitsPerPixel, f.dy * screen.unitsPerPixel},
                                        realSeconds, settings, zoomFactor);
        frame.lookX += turn.x;
        frame.lookY += turn.y;
        break;
      }
      case Role::Interface:
      case Role::Nothing:
        break;
    }
  }
  // A lifted finger lets go: a tap on fire still fires for the frame it lasted.
  std::erase_if(held_, [&](const Held& h) {
    // Done after the roles have acted, so held_ keeps only fingers still down for the stick and
    // button queries between reads.
    return std::any_of(fingers.begin(), fingers.end(),
                       [&](const eng::Finger& f) { return f.id == h.finger && f.released; });
  });
  return frame;
}

std::optional<eng::Vec2> TouchReader::stickCentre() const {
  for (const Held& h : held_)
    if (h.role == Role::Stick) return h.centre;
  return std::nullopt;
}

std::optional<eng::Vec2> TouchReader::stickThumb() const {
  for (const Held& h : held_)
    if (h.role == Role::Stick) return h.at;
  return std::nullopt;
}

bool TouchReader::held(TouchButton button) const {
  return std::any_of(held_.begin(), held_.end(), [button](const Held& h) {
    return h.role == Role::Button && h.button == button;
  });
}

}  // namespace controls
