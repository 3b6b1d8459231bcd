/*
 * Turns the devices' raw state into a frame's Actions, and names and edits the bindings that
 * decide how. mapActions asks the table about an action, the table asks the inputs bound to it,
 * and an Input casts its code back to the enum its kind implies before it queries the device. The
 * sticks' own moving and looking bypass the table and go through stickValue. inputName and
 * inputNamed are two halves of one text format, so a change to one needs the same change in the
 * other.
 */
#include "game/controls/bindings.h"

#include <algorithm>
#include <cmath>

namespace controls {

namespace {

constexpr float kAxisPressed = 0.5f;

using K = eng::Key;
using M = eng::MouseButton;
using P = eng::GamepadButton;
using X = eng::GamepadAxis;

float axisTowards(const Input& in, const eng::RawInput& raw) {
  float value = raw.axis(static_cast<X>(in.code));
  return in.negative ? -value : value;
}

struct KindName {
  Input::Kind kind;
  std::string_view prefix;
};
// Holds just the kinds whose text has a name after the prefix; the wheel's two names are matched
// whole before this table is searched.
constexpr KindName kKindNames[] = {{Input::Kind::Key, "key"},
                                   {Input::Kind::MouseButton, "mouse"},
                                   {Input::Kind::GamepadButton, "pad"},
                                   {Input::Kind::GamepadAxis, "axis"}};

// Brings the engine's different enums down to the int that Input stores, and keeps an unknown name
// empty.
template <typename E>
std::optional<int> codeOf(std::optional<E> e) {
  if (!e) return std::nullopt;
  return static_cast<int>(*e);
}

}  // namespace

float stickValue(float raw, const LookSettings& look) {
  const float travel = std::fabs(raw);
  if (travel < look.stickDeadZone) return 0;
  // Rescaled so the answer grows from 0 at the dead zone's edge instead of jumping. With a dead
  // zone of 0.15 and a curve of 2, a reading of 0.575 gives 0.425 / 0.85 = 0.5 here, then 0.25
  // after the curve. The cap holds readings beyond 1 to full travel.
  const float past = std::min((travel - look.stickDeadZone) / (1 - look.stickDeadZone), 1.f);
  // The power is taken of the unsigned travel and the sign put back afterwards, since squaring a
  // negative reading would lose its direction.
  return std::copysign(std::pow(past, look.stickCurve), raw);
}

std::string inputName(const Input& in) {
  switch (in.kind) {
    case Input::Kind::Key:
      return "key " + std::string(eng::keyName(static_cast<K>(in.code)));
    case Input::Kind::MouseButton:
      return "mouse " + std::string(eng::mouseButtonName(static_cast<M>(in.code)));
    case Input::Kind::GamepadButton:
      return "pad " + std::string(eng::gamepadButtonName(static_cast<P>(in.code)));
    case Input::Kind::GamepadAxis:
      return "axis " + std::string(eng::gamepadAxisName(static_cast<X>(in.code))) +
             (in.negative ? "-" : "");
    case Input::Kind::WheelUp:
      return "wheel up";
    case Input::Kind::WheelDown:
      return "wheel down";
  }
  return {};
}

std::optional<Input> inputNamed(std::string_view name) {
  if (name == "wheel up") return Input::wheelUp();
  if (name == "wheel down") return Input::wheelDown();
  for (const KindName& k : kKindNames) {
    // The prefix must be followed by a space and at least one more character, so "key" and "key "
    // both fail.
    if (!name.starts_with(k.prefix) || name.size() <= k.prefix.size() + 1 ||
        name[k.prefix.size()] != ' ')
      continue;
    std::string_view rest = name.substr(k.prefix.size() + 1);
    Input in{k.kind};
    std::optional<int> code;
    switch (k.kind) {
      case Input::Kind::Key:
        code = codeOf(eng::keyNamed(rest));
        break;
      case Input::Kind::MouseButton:
        code = codeOf(eng::mouseButtonNamed(rest));
        break;
      case Input::Kind::GamepadButton:
        code = codeOf(eng::gamepadButtonNamed(rest));
        break;
      default:
        // Of the kinds in the table, only an axis gets here. "axis LeftY-" sets negative and looks
        // up "LeftY"; without the minus sign the direction stays positive.
        in.negative = rest.ends_with('-');
        if (in.negative) rest.remove_suffix(1);
        code = codeOf(eng::gamepadAxisNamed(rest));
        break;
    }
    // The prefix has already settled the kind, so an unknown name after it fails the whole lookup.
    if (!code) return std::nullopt;
    in.code = *code;
    return in;
  }
  return std::nullopt;
}

bool Input::held(const eng::RawInput& raw) const {
  switch (kind) {
    case Kind::Key:
      return raw.held(static_cast<K>(code));
    case Kind::MouseButton:
      return raw.held(static_cast<M>(code));
    case Kind::GamepadButton:
      return raw.held(static_cast<P>(code));
    case Kind::GamepadAxis:
      return axisTowards(*this, raw) > kAxisPressed;
    case Kind::WheelUp:
      return raw.wheel() > 0;
    case Kind::WheelDown:
      return raw.wheel() < 0;
  }
  return false;
}

bool Input::pressed(const eng::RawInput& raw) const {
  switch (kind) {
    case Kind::Key:
      return raw.pressed(static_cast<K>(code));
    case Kind::MouseButton:
      return raw.pressed(static_cast<M>(code));
    case Kind::GamepadButton:
      return raw.pressed(static_cast<P>(code));
    // A trigger has no edge of its own; held stands in, which suits the held actions it serves.
    case Kind::GamepadAxis:
      return held(raw);
    case Kind::WheelUp:
    case Kind::WheelDown:
      return held(raw);
  }
  return false;
}

void Input::set(eng::RawInput& raw, bool down) const {
  switch (kind) {
    case Kind::Key:
      raw.setKey(static_cast<K>(code), down);
      break;
    case Kind::MouseButton:
      raw.setMouseButton(static_cast<M>(code), down);
      break;
    case Kind::GamepadButton:
      raw.setGamepadButton(static_cast<P>(code), down);
      break;
    case Kind::GamepadAxis:
      raw.setGamepadAxis(static_cast<X>(code), down ? (negative ? -1.f : 1.f) : 0.f);
      break;
    case Kind::WheelUp:
      // A wheel step has no state to let go of, so down = false leaves the wheel alone.
      if (down) raw.scroll(1);
      break;
    case Kind::WheelDown:
      if (down) raw.scroll(-1);
      break;
  }
}

BindingTable BindingTable::defaults() {
  BindingTable t;
  t.bindings_ = {
      {Action::MoveForward, Input::key(K::W)},
      {Action::MoveForward, Input::key(K::Up)},
      {Action::MoveBack, Input::key(K::S)},
      {Action::MoveBack, Input::key(K::Down)},
      {Action::MoveLeft, Input::key(K::A)},
      {Action::MoveLeft, Input::key(K::Left)},
      {Action::MoveRight, Input::key(K::D)},
      {Action::MoveRight, Input::key(K::Right)},
      {Action::Fire, Input::mouse(M::Left)},
      {Action::Fire, Input::axis(X::RightTrigger)},
      {Action::Aim, Input::mouse(M::Right)},
      {Action::Aim, Input::axis(X::LeftTrigger)},
      {Action::Reload, Input::key(K::R)},
      {Action::Reload, Input::pad(P::West)},
      {Action::Jump, Input::key(K::Space)},
      {Action::Jump, Input::pad(P::South)},
      {Action::Sprint, Input::key(K::LeftShift)},
      {Action::Sprint, Input::pad(P::LeftStick)},
      {Action::Grenade, Input::key(K::G)},
      {Action::Grenade, Input::pad(P::North)},
      {Action::Weapon1, Input::key(K::Num1)},
      {Action::Weapon2, Input::key(K::Num2)},
      {Action::NextWeapon, Input::wheelUp()},
      {Action::NextWeapon, Input::pad(P::RightShoulder)},
      {Action::PreviousWeapon, Input::wheelDown()},
      {Action::PreviousWeapon, Input::pad(P::LeftShoulder)},
      {Action::HealthKit, Input::key(K::H)},
      {Action::HealthKit, Input::pad(P::East)},
      {Action::Pause, Input::key(K::Escape)},
      {Action::Pause, Input::pad(P::Start)},
  };
  return t;
}

BindingTable BindingTable::of(std::vector<Binding> bindings) {
  BindingTable t;
  t.bindings_ = std::move(bindings);
  return t;
}

// Keeps the table's order, so an input's index in the result is the slot that rebind expects for
// it.
std::vector<Input> BindingTable::inputsOf(Action action) const {
  std::vector<Input> inputs;
  for (const Binding& b : bindings_)
    if (b.action == action) inputs.push_back(b.input);
  return inputs;
}

bool BindingTable::held(Action action, const eng::RawInput& raw) const {
  return std::any_of(bindings_.begin(), bindings_.end(),
                     [&](const Binding& b) { return b.action == action && b.input.held(raw); });
}

bool BindingTable::pressed(Action action, const eng::RawInput& raw) const {
  return std::any_of(bindings_.begin(), bindings_.end(),
                     [&](const Binding& b) { return b.action == action && b.input.pressed(raw); });
}

void BindingTable::bind(Action action, Input input) {
  // Clears the input from this action too, so binding an existing pair again moves it to the end
  // of the table rather than duplicating it.
  std::erase_if(bindings_, [&](const Binding& b) { return b.input == input; });
  bindings_.push_back({action, input});
}

std::vector<Action> BindingTable::conflicts(Action action, Input input) const {
  std::vector<Action> actions;
  for (const Binding& b : bindings_)
    if (b.input == input && b.action != action) actions.push_back(b.action);
  return actions;
}

void BindingTable::rebind(Action action, size_t slot, Input input, OnConflict onConflict) {
  std::optional<Input> replaced;
  size_t seen = 0;
  // The slot is found and its old input copied before anything changes, because a swap needs that
  // input after the slot has been looked up.
  auto own = bindings_.end();
  for (auto it = bindings_.begin(); it != bindings_.end(); ++it) {
    // The action is tested first, so seen advances only on this action's own entries: with the
    // defaults, slot 1 of MoveForward is the Up key, wherever it sits in the table.
    if (it->action == action && seen++ == slot) {
      own = it;
      replaced = it->input;
    }
  }
  // With the defaults, giving G to slot 0 of Reload takes it from Grenade. Swap hands Grenade the
  // R key in return; Clear drops that entry, and Grenade keeps its pad button.
  for (Binding& b : bindings_) {
    if (b.input != input || b.action == action) continue;
    if (onConflict == OnConflict::Swap && replaced)
      b.input = *replaced;
    else
      b.action = Action::Count;  // marked for clearing below
  }
  if (own != bindings_.end())
    own->input = input;
  else
    bindings_.push_back({action, input});
  // Erased only now, because erasing inside the loop would invalidate own before the slot is
  // written.
  std::erase_if(bindings_, [](const Binding& b) { return b.action == Action::Count; });
}

void BindingTable::unbind(Action action) {
  std::erase_if(bindings_, [&](const Binding& b) { return b.action == action; });
}

Actions mapActions(const eng::RawInput& raw, const BindingTable& bindings, const LookSettings& look,
                   float realSeconds, Sights sights) {
  auto held = [&](Action a) { return bindings.held(a, raw); };
  auto pressed = [&](Action a) { return bindings.pressed(a, raw); };
  auto stick = [&](X axis) { return stickValue(raw.axis(axis), look); };
  Actions a;
  // Opposite keys held together cancel to 0. Keys and stick are summed, so a key plus a full stick
  // reaches 2 until the clamp below brings it back to 1.
  a.moveX = static_cast<float>(held(Action::MoveRight) - held(Action::MoveLeft)) + stick(X::LeftX);
  // The stick is subtracted because a negative LeftY reading means forward, while moveY is
  // positive forward.
  a.moveY =
      static_cast<float>(held(Action::MoveForward) - held(Action::MoveBack)) - stick(X::LeftY);
  a.moveX = std::clamp(a.moveX, -1.f, 1.f);
  a.moveY = std::clamp(a.moveY, -1.f, 1.f);

  const float zoom = sights.zoomed ? look.zoomedMultiplier : 1.f;
  const float mouse = look.mouseDegreesPerPixel * zoom;
  // A stick gives a turning rate and so needs the frame's time; mouse motion is already a distance
  // and must not be scaled by it. With the defaults, a full stick over 0.02 s turns 150 * 0.02 = 3
  // degrees, 1.5 when zoomed, and 0.9 with an enemy in the sights as well.
  const float pad = look.stickDegreesPerSecond * realSeconds * zoom *
                    (sights.enemyInSights ? kPadAimSlowdown : 1.f);
  const float mouseY = raw.motionY() * mouse;
  const float padY = stick(X::RightY) * pad;
  a.lookX = raw.motionX() * mouse + stick(X::RightX) * pad;
  // Inversion is applied to each device before the sum, so one can be inverted without the other.
  a.lookY = (look.mouseInvertY ? -mouseY : mouseY) + (look.padInvertY ? -padY : padY);

  a.fire = held(Action::Fire);
  a.aim = held(Action::Aim);
  a.jump = held(Action::Jump);
  a.sprint = held(Action::Sprint);
  // From here on the press is read rather than the hold, so a key kept down acts in its first
  // frame only.
  a.reload = pressed(Action::Reload);
  a.grenade = pressed(Action::Grenade);
  a.weapon1 = pressed(Action::Weapon1);
  a.weapon2 = pressed(Action::Weapon2);
  a.nextWeapon = pressed(Action::NextWeapon);
  a.previousWeapon = pressed(Action::PreviousWeapon);
  a.healthKit = pressed(Action::HealthKit);
  a.pause = pressed(Action::Pause);
  return a;
}

}  // namespace controls
