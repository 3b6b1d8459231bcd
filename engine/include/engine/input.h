#pragma once
// The player's devices as they are this frame: keys, mouse buttons, the pointer and its motion,
// the wheel, text typed, a gamepad's buttons and axes, the fingers on a touchscreen, and which
// device was used last. The
// platform fills it from its events before each frame; what a key or button means is for the
// game to say.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class Key : uint8_t {
  Unknown,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Num0,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  Space,
  Enter,
  Escape,
  Tab,
  Backspace,
  LeftShift,
  RightShift,
  LeftCtrl,
  RightCtrl,
  LeftAlt,
  RightAlt,
  Up,
  Down,
  Left,
  Right,
  Count
};

enum class MouseButton : uint8_t { Left, Right, Middle, Back, Forward, Count };

// Named by position, so that every make of pad reads alike.
enum class GamepadButton : uint8_t {
  South,
  East,
  West,
  North,
  LeftShoulder,
  RightShoulder,
  LeftStick,
  RightStick,
  Back,
  Start,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  Count
};

// Sticks -1 to 1 (y down), triggers 0 to 1.
enum class GamepadAxis : uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

enum class Device : uint8_t { None, Keyboard, Mouse, Gamepad, Touch };

// A key's name as a binding file or a script writes it: "A" to "Z", "0" to "9", "Space", "Enter",
// "Escape", "Tab", "Backspace", "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt",
// "RightAlt", "Up", "Down", "Left", "Right".
std::string_view keyName(Key key);
std::optional<Key> keyNamed(std::string_view name);
// "Left", "Right", "Middle", "Back", "Forward".
std::string_view mouseButtonName(MouseButton button);
std::optional<MouseButton> mouseButtonNamed(std::string_view name);
// As the enumerators read: "South", "Start", "DpadUp", ...; "LeftX", "RightTrigger", ...
std::string_view gamepadButtonName(GamepadButton button);
std::optional<GamepadButton> gamepadButtonNamed(std::string_view name);
std::string_view gamepadAxisName(GamepadAxis axis);
std::optional<GamepadAxis> gamepadAxisNamed(std::string_view name);

// One finger on a touchscreen, in window pixels from the top-left corner. A finger lifted this
// frame is still listed, released, until the next frame starts.
struct Finger {
  int64_t id = 0;
  float x = 0, y = 0;
  float dx = 0, dy = 0;   // moved this frame
  bool pressed = false;   // came down this frame
  bool released = false;  // lifted this frame
};

class RawInput {
 public:
  // --- filled by the platform -----------------------------------------------------------------
  // Starts a frame's events: presses, releases, motion, wheel and text of the previous frame go;
  // what is held stays held.
  void beginFrame();
  void setKey(Key key, bool down);
  void setMouseButton(MouseButton button, bool down);
  // The pointer moved to (x, y) window pixels from the top-left corner, by (dx, dy).
  void movePointer(float x, float y, float dx, float dy);
  void scroll(float steps);
  void type(const std::string& text);
  void setGamepadButton(GamepadButton button, bool down);
  void setGamepadAxis(GamepadAxis axis, float value);
  // A finger came down, moved or lifted at (x, y) window pixels. A move or lift of a finger that
  // never came down (it landed before the window had the focus) is not heard.
  void touchDown(int64_t id, float x, float y);
  void touchMove(int64_t id, float x, float y);
  void touchUp(int64_t id, float x, float y);
  // Lets go of everything held (the window lost focus, or a script let go of the controls),
  // fingers included.
  void releaseAll();
  // The interface has used this press: it reads as up for the rest of the frame and until the
  // device sends it again, so the game does not act on it too.
  void take(Key key);
  void take(GamepadButton button);
  // The pad was pulled out: lets go of its buttons and centres its sticks and triggers. Pulled
  // out while the player was playing with it, the controls read as lost this frame.
  void unplugGamepad();
  // The window gained or lost the keyboard's focus (it starts focused); losing it loses the
  // controls this frame.
  void setFocused(bool focused);

  // --- asked by the game, applied by the platform after the frame -----------------------------
  // The pointer held in the window and hidden, reporting raw motion, for this frame: asked again
  // every frame it is wanted, so it goes free as soon as nothing asks.
  void capturePointer() { captureWanted_ = true; }
  bool pointerCaptureWanted() const { return captureWanted_; }

  // --- read by the game -----------------------------------------------------------------------
  bool held(Key key) const { return keys_[index(key)].held; }
  bool pressed(Key key) const { return keys_[index(key)].pressed; }  // went down this frame
  bool released(Key key) const { return keys_[index(key)].released; }
  bool held(MouseButton button) const { return mouse_[index(button)].held; }
  bool pressed(MouseButton button) const { return mouse_[index(button)].pressed; }
  bool held(GamepadButton button) const { return pad_[index(button)].held; }
  bool pressed(GamepadButton button) const { return pad_[index(button)].pressed; }
  float axis(GamepadAxis axis) const { return axes_[index(axis)]; }
  float pointerX() const { return pointerX_; }
  float pointerY() const { return pointerY_; }
  float motionX() const { return motionX_; }  // pixels moved this frame
  float motionY() const { return motionY_; }
  float wheel() const { return wheel_; }  // steps scrolled this frame, away from the player > 0
  const std::string& text() const { return text_; }
  // The fingers touching, and those lifted this frame, in the order they came down.
  const std::vector<Finger>& fingers() const { return fingers_; }
  Device lastDevice() const { return lastDevice_; }
  bool focused() const { return focused_; }
  // The player lost hold of the game this frame (focus gone, or the pad in use pulled out).
  bool controlsLost() const { return controlsLost_; }

 private:
  struct Switch {
    bool held = false, pressed = false, released = false;
    void set(bool down);
  };
  void releaseGamepad();
  Finger* finger(int64_t id);
  template <class E>
  static size_t index(E e) {
    return static_cast<size_t>(e);
  }

  std::array<Switch, static_cast<size_t>(Key::Count)> keys_{};
  std::array<Switch, static_cast<size_t>(MouseButton::Count)> mouse_{};
  std::array<Switch, static_cast<size_t>(GamepadButton::Count)> pad_{};
  std::array<float, static_cast<size_t>(GamepadAxis::Count)> axes_{};
  float pointerX_ = 0, pointerY_ = 0, motionX_ = 0, motionY_ = 0, wheel_ = 0;
  std::string text_;
  std::vector<Finger> fingers_;
  Device lastDevice_ = Device::None;
  bool focused_ = true, controlsLost_ = false;
  bool captureWanted_ = false;
};

}  // namespace eng
