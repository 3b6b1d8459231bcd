#pragma once
// Which key, button or axis triggers each action: a table with the game's defaults, which the
// options screen edits. A stick moves and looks on its own axes besides (see LookSettings).
#include <optional>
#include <string>
#include <vector>

#include "engine/input.h"
#include "game/controls/actions.h"

namespace controls {

// One source on one device. An axis counts as pressed past half way in its direction.
struct Input {
  enum class Kind { Key, MouseButton, GamepadButton, GamepadAxis, WheelUp, WheelDown };
  Kind kind = Kind::Key;
  int code = 0;           // the key, button or axis
  bool negative = false;  // an axis pressed towards -1

  static Input key(eng::Key k) { return {Kind::Key, static_cast<int>(k)}; }
  static Input mouse(eng::MouseButton b) { return {Kind::MouseButton, static_cast<int>(b)}; }
  static Input pad(eng::GamepadButton b) { return {Kind::GamepadButton, static_cast<int>(b)}; }
  static Input axis(eng::GamepadAxis a, bool negative = false) {
    return {Kind::GamepadAxis, static_cast<int>(a), negative};
  }
  static Input wheelUp() { return {Kind::WheelUp}; }
  static Input wheelDown() { return {Kind::WheelDown}; }
  bool operator==(const Input&) const = default;

  bool held(const eng::RawInput& raw) const;
  // Went down this frame (a wheel step counts as a press).
  bool pressed(const eng::RawInput& raw) const;
  // Presses or lets go of it, as its device would (an axis all the way, or back to rest).
  void set(eng::RawInput& raw, bool down) const;
};

// As a settings file stores it: "key W", "mouse Left", "pad South", "axis RightTrigger",
// "axis LeftY-" (towards -1), "wheel up", "wheel down".
std::string inputName(const Input& input);
std::optional<Input> inputNamed(std::string_view name);

struct Binding {
  Action action;
  Input input;
  bool operator==(const Binding&) const = default;
};

class BindingTable {
 public:
  // Keyboard and mouse, and a gamepad.
  static BindingTable defaults();
  // As a settings file lists them.
  static BindingTable of(std::vector<Binding> bindings);

  const std::vector<Binding>& all() const { return bindings_; }
  std::vector<Input> inputsOf(Action action) const;
  bool held(Action action, const eng::RawInput& raw) const;
  bool pressed(Action action, const eng::RawInput& raw) const;

  // Binds the input to the action alone: whatever it triggered before it no longer does.
  void bind(Action action, Input input);
  // The other actions the input already triggers: what binding it to action would take from them.
  std::vector<Action> conflicts(Action action, Input input) const;

  enum class OnConflict { Clear, Swap };
  // Replaces the action's slot-th input (0 first), or adds one when it has fewer. Another action
  // bound to the input loses it (Clear), or takes the replaced input in its place (Swap; cleared
  // when there was none to give).
  void rebind(Action action, size_t slot, Input input, OnConflict onConflict = OnConflict::Clear);
  void unbind(Action action);

  bool operator==(const BindingTable&) const = default;

 private:
  std::vector<Binding> bindings_;
};

// How far the mouse and the right stick turn the view, and how a stick answers.
struct LookSettings {
  float mouseDegreesPerPixel = 0.1f;
  float stickDegreesPerSecond = 150;
  float stickDeadZone = 0.15f;
  bool mouseInvertY = false;
  bool padInvertY = false;
  float zoomedMultiplier = 0.5f;  // the mouse's and stick's share while zoomed
  // A stick's travel past its dead zone, raised to this power: 1 answers in proportion, more
  // gives finer aim near the centre and full speed only at the rim.
  float stickCurve = 2;
  bool operator==(const LookSettings&) const = default;
};

// What the view is doing while the look is mapped.
struct Sights {
  bool zoomed = false;         // the mouse and stick turn by the zoomed multiplier
  bool enemyInSights = false;  // the pad's aim slows down over an enemy
};

// The stick's share of its turning speed while an enemy is in the sights: slight, so the aim
// settles on a target without sticking to it. The mouse is never slowed.
inline constexpr float kPadAimSlowdown = 0.6f;

// A stick axis as the game reads it: nothing inside the dead zone, then the curve from there to
// the rim.
float stickValue(float raw, const LookSettings& look);

// The frame's actions from the devices' state; realSeconds is the frame's real time, over which a
// stick turns the view.
Actions mapActions(const eng::RawInput& raw, const BindingTable& bindings, const LookSettings& look,
                   float realSeconds, Sights sights = {});

}  // namespace controls
