/*
 * Builds the short label a player reads for an input. Fixed wording covers the modifier keys, pad
 * buttons and triggers, and other names come from the engine in capitals. Unlike inputName's text,
 * these labels are not meant for inputNamed to parse.
 */
#include "game/controls/input_labels.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace controls {

namespace {

std::string upper(std::string_view text) {
  std::string out(text);
  // The parameter is unsigned because std::toupper is undefined for negative values other than
  // EOF, which a plain char can hold.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return out;
}

std::string keyLabel(eng::Key key) {
  switch (key) {
    case eng::Key::Escape:
      return "ESC";
    case eng::Key::LeftShift:
      return "L-SHIFT";
    case eng::Key::RightShift:
      return "R-SHIFT";
    case eng::Key::LeftCtrl:
      return "L-CTRL";
    case eng::Key::RightCtrl:
      return "R-CTRL";
    case eng::Key::LeftAlt:
      return "L-ALT";
    case eng::Key::RightAlt:
      return "R-ALT";
    default:
      return upper(eng::keyName(key));
  }
}

// Indexed by the button's code, so the order must follow eng::GamepadButton. A button added there
// without a label here would leave a null pointer, which inputLabel cannot turn into a string.
constexpr std::array<const char*, static_cast<size_t>(eng::GamepadButton::Count)> kPadButtons = {
    "A",  "B",    "X",    "Y",        "LB",         "RB",         "L3",
    "R3", "VIEW", "MENU", "D-PAD UP", "D-PAD DOWN", "D-PAD LEFT", "D-PAD RIGHT"};

}  // namespace

std::string inputLabel(const Input& input) {
  switch (input.kind) {
    case Input::Kind::Key:
      return keyLabel(static_cast<eng::Key>(input.code));
    case Input::Kind::MouseButton:
      return "MOUSE " + upper(eng::mouseButtonName(static_cast<eng::MouseButton>(input.code)));
    case Input::Kind::GamepadButton:
      return kPadButtons[static_cast<size_t>(input.code)];
    case Input::Kind::GamepadAxis:
      switch (static_cast<eng::GamepadAxis>(input.code)) {
        case eng::GamepadAxis::LeftTrigger:
          return "LT";
        case eng::GamepadAxis::RightTrigger:
          return "RT";
        // Stick axes show their sign both ways, "LEFTY+" or "LEFTY-", whereas inputName marks only
        // the negative one.
        default: {
          const std::string stick =
              upper(eng::gamepadAxisName(static_cast<eng::GamepadAxis>(input.code)));
          return stick + (input.negative ? "-" : "+");
        }
      }
    case Input::Kind::WheelUp:
      return "WHEEL UP";
    case Input::Kind::WheelDown:
      return "WHEEL DOWN";
  }
  return "?";
}

bool isPadInput(const Input& input) {
  return input.kind == Input::Kind::GamepadButton || input.kind == Input::Kind::GamepadAxis;
}

}  // namespace controls
