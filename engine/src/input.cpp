/*
 * Gathers device events into one frame's input: switches, motion and wheel sums, typed text, stick
 * axes and fingers. Events leave pressed and released marks that last until beginFrame clears
 * them, so beginFrame comes before a frame's events and the readers after them. Held states, axis
 * values and the pointer's position carry over from frame to frame. Losing the focus or the pad
 * lets go of what was held, so nothing stays down for want of a release event.
 */
#include "engine/input.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace eng {

namespace {
// Sticks rest a little off centre; a pad only counts as used past this.
constexpr float kAxisUse = 0.25f;
// A name's place is its key's enum value, so a new key needs its name at the same place. A name
// too few still compiles and leaves an empty one at the end.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kKeyNames = {
    "",    "A",         "B",         "C",          "D",        "E",         "F",       "G",
    "H",   "I",         "J",         "K",          "L",        "M",         "N",       "O",
    "P",   "Q",         "R",         "S",          "T",        "U",         "V",       "W",
    "X",   "Y",         "Z",         "0",          "1",        "2",         "3",       "4",
    "5",   "6",         "7",         "8",          "9",        "Space",     "Enter",   "Escape",
    "Tab", "Backspace", "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt", "RightAlt",
    "Up",  "Down",      "Left",      "Right"};

constexpr std::array<std::string_view, static_cast<size_t>(MouseButton::Count)> kMouseNames = {
    "Left", "Right", "Middle", "Back", "Forward"};

constexpr std::array<std::string_view, static_cast<size_t>(GamepadButton::Count)> kPadNames = {
    "South",      "East", "West",  "North",  "LeftShoulder", "RightShoulder", "LeftStick",
    "RightStick", "Back", "Start", "DpadUp", "DpadDown",     "DpadLeft",      "DpadRight"};

constexpr std::array<std::string_view, static_cast<size_t>(GamepadAxis::Count)> kAxisNames = {
    "LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger"};

template <typename E, size_t N>
std::optional<E> named(const std::array<std::string_view, N>& names, std::string_view name) {
  for (size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<E>(i);
  return std::nullopt;
}

}  // namespace

std::string_view keyName(Key key) {
  return kKeyNames[static_cast<size_t>(key)];
}

// Starts at 1 to pass over the empty name at place 0, so an empty string finds no key.
std::optional<Key> keyNamed(std::string_view name) {
  for (size_t i = 1; i < kKeyNames.size(); ++i)
    if (kKeyNames[i] == name) return static_cast<Key>(i);
  return std::nullopt;
}

std::string_view mouseButtonName(MouseButton button) {
  return kMouseNames[static_cast<size_t>(button)];
}

std::optional<MouseButton> mouseButtonNamed(std::string_view name) {
  return named<MouseButton>(kMouseNames, name);
}

std::string_view gamepadButtonName(GamepadButton button) {
  return kPadNames[static_cast<size_t>(button)];
}

std::optional<GamepadButton> gamepadButtonNamed(std::string_view name) {
  return named<GamepadButton>(kPadNames, name);
}

std::string_view gamepadAxisName(GamepadAxis axis) {
  return kAxisNames[static_cast<size_t>(axis)];
}

std::optional<GamepadAxis> gamepadAxisNamed(std::string_view name) {
  return named<GamepadAxis>(kAxisNames, name);
}

// Only a change of state leaves a mark: a repeated down is no second press. A press and release
// within one frame leave both marks set with held false, so a quick tap is not lost.
void RawInput::Switch::set(bool down) {
  if (down && !held) pressed = true;
  if (!down && held) released = true;
  held = down;
}

void RawInput::beginFrame() {
  for (auto& s : keys_) s.pressed = s.released = false;
  for (auto& s : mouse_) s.pressed = s.released = false;
  for (auto& s : pad_) s.pressed = s.released = false;
  motionX_ = motionY_ = wheel_ = 0;
  text_.clear();
  // A lifted finger stays listed for the frame of its lift, so readers see the release, and goes
  // here.
  std::erase_if(fingers_, [](const Finger& f) { return f.released; });
  for (Finger& f : fingers_) {
    f.pressed = false;
    f.dx = f.dy = 0;
  }
  controlsLost_ = false;
  captureWanted_ = false;
}

void RawInput::setKey(Key key, bool down) {
  keys_[index(key)].set(down);
  lastDevice_ = Device::Keyboard;
}

void RawInput::setMouseButton(MouseButton button, bool down) {
  mouse_[index(button)].set(down);
  lastDevice_ = Device::Mouse;
}

void RawInput::movePointer(float x, float y, float dx, float dy) {
  pointerX_ = x;
  pointerY_ = y;
  // Several moves may arrive in one frame; their motion adds up while the position is simply the
  // latest.
  motionX_ += dx;
  motionY_ += dy;
  lastDevice_ = Device::Mouse;
}

void RawInput::scroll(float steps) {
  wheel_ += steps;
  lastDevice_ = Device::Mouse;
}

void RawInput::type(const std::string& text) {
  text_ += text;
  lastDevice_ = Device::Keyboard;
}

void RawInput::setGamepadButton(GamepadButton button, bool down) {
  pad_[index(button)].set(down);
  lastDevice_ = Device::Gamepad;
}

void RawInput::setGamepadAxis(GamepadAxis axis, float value) {
  axes_[index(axis)] = value;
  // The value is stored either way; the threshold only keeps a resting stick from taking over as
  // the last device used.
  if (std::fabs(value) > kAxisUse) lastDevice_ = Device::Gamepad;
}

// The pointer goes into fingers_, so it holds only until a finger is added or erased.
Finger* RawInput::finger(int64_t id) {
  auto it =
      std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
  return it == fingers_.end() ? nullptr : &*it;
}

void RawInput::touchDown(int64_t id, float x, float y) {
  lastDevice_ = Device::Touch;
  if (Finger* f = finger(id)) {
    // Lifted and down again within one frame: the same finger, touching once more.
    if (f->released)
      *f = {id, x, y, 0, 0, true, false};
    else
      touchMove(id, x, y);
    return;
  }
  fingers_.push_back({id, x, y, 0, 0, true, false});
}

void RawInput::touchMove(int64_t id, float x, float y) {
  Finger* f = finger(id);
  if (!f || f->released) return;
  lastDevice_ = Device::Touch;
  // The motion is taken before the position is overwritten. A finger going from 10 to 14 to 11
  // within a frame ends with dx 1.
  f->dx += x - f->x;
  f->dy += y - f->y;
  f->x = x;
  f->y = y;
}

void RawInput::touchUp(int64_t id, float x, float y) {
  Finger* f = finger(id);
  if (!f || f->released) return;
  // The move comes first, because touchMove ignores a finger already marked released.
  touchMove(id, x, y);
  f->released = true;
}

// Clears held along with both marks, so the real release that follows leaves no released mark
// either.
void RawInput::take(Key key) {
  keys_[index(key)] = {};
}

void RawInput::take(GamepadButton button) {
  pad_[index(button)] = {};
}

// Goes through set, so whatever was held reports a release until the next beginFrame. The last
// device used stays as it was.
void RawInput::releaseAll() {
  for (auto& s : keys_) s.set(false);
  for (auto& s : mouse_) s.set(false);
  for (Finger& f : fingers_) f.released = true;
  releaseGamepad();
}

void RawInput::releaseGamepad() {
  for (auto& s : pad_) s.set(false);
  axes_.fill(0);
}

void RawInput::unplugGamepad() {
  releaseGamepad();
  // Losing a pad the player was not using last does not count as losing the controls.
  if (lastDevice_ == Device::Gamepad) controlsLost_ = true;
}

void RawInput::setFocused(bool focused) {
  // Only the change from focused to unfocused acts; being told the same state again releases
  // nothing.
  if (focused_ && !focused) {
    controlsLost_ = true;
    releaseAll();
  }
  focused_ = focused;
}

}  // namespace eng
