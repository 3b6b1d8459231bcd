// The player's devices from a script: keys, mouse buttons, mouse motion and fingers reach the
// game as a window's events would, through the headless platform at the next frame's poll, the
// binding table and the player's actions.
#include <cctype>
#include <cmath>

#include "app/driver/command_families.h"
#include "app/driver/driver.h"
#include "app/driver/script_error.h"
#include "game/controls/touch_controls.h"

namespace app::driver {

namespace {

enum class Stroke { Down, Up, Press };

Stroke readStroke(const Args& args, size_t at) {
  if (args.size() <= at || args[at] == "press") return Stroke::Press;
  if (args[at] == "down") return Stroke::Down;
  if (args[at] == "up") return Stroke::Up;
  args.usageError();
  return Stroke::Press;
}

// Down, up, or a press: down and up again within the next frame, a tap.
template <class Set>
void queueStroke(Driver& driver, Stroke stroke, Set set) {
  driver.platform().queueEvent([stroke, set](eng::RawInput& input) {
    if (stroke != Stroke::Up) set(input, true);
    if (stroke != Stroke::Down) set(input, false);
  });
}

void pressKey(Driver& driver, const Args& args) {
  args.require(1, 2);
  const auto key = eng::keyNamed(args[0]);
  if (!key) throw ScriptError("unknown key \"" + args[0] + "\"");
  queueStroke(driver, readStroke(args, 1),
              [key = *key](eng::RawInput& input, bool down) { input.setKey(key, down); });
}

void moveMouse(Driver& driver, const Args& args) {
  args.require(2);
  const double dx = args.number(0), dy = args.number(1);
  if (!std::isfinite(dx) || !std::isfinite(dy)) args.usageError();
  driver.platform().queueEvent([dx, dy](eng::RawInput& input) {
    input.movePointer(input.pointerX() + static_cast<float>(dx),
                      input.pointerY() + static_cast<float>(dy), static_cast<float>(dx),
                      static_cast<float>(dy));
  });
}

// The button's name as written, or with its first letter raised ("left" as "Left").
void pressMouseButton(Driver& driver, const Args& args) {
  args.require(1, 2);
  std::string name = args[0];
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  const auto button = eng::mouseButtonNamed(name);
  if (!button) args.usageError();
  queueStroke(driver, readStroke(args, 1), [button = *button](eng::RawInput& input, bool down) {
    input.setMouseButton(button, down);
  });
}

// A finger on the touchscreen, by its id, at window pixels X, Y.
void touch(Driver& driver, const Args& args) {
  args.require(4);
  const long long id = args.longInteger(0);
  const std::string& stroke = args[1];
  const double x = args.number(2), y = args.number(3);
  if (id < 0 || !std::isfinite(x) || !std::isfinite(y)) args.usageError();
  using Touch = void (eng::RawInput::*)(int64_t, float, float);
  Touch apply = stroke == "down"   ? &eng::RawInput::touchDown
                : stroke == "move" ? &eng::RawInput::touchMove
                : stroke == "up"   ? &eng::RawInput::touchUp
                                   : nullptr;
  if (!apply) args.usageError();
  driver.platform().queueEvent([apply, id, x, y](eng::RawInput& input) {
    (input.*apply)(id, static_cast<float>(x), static_cast<float>(y));
  });
}

}  // namespace

void registerDeviceCommands(CommandTable& table) {
  table.addAction("key NAME [down|up|press]", pressKey);
  table.addAction("mouse move DX DY", moveMouse);
  table.addAction("mouse Left|Right|Middle [down|up|press]", pressMouseButton);

  // The same devices under the names a player's devices go by; a pad besides.
  table.addAction("input key NAME down|up|press", pressKey);
  table.addAction("input mouse DX DY", moveMouse);
  table.addAction("input button left|right|middle down|up|press", pressMouseButton);
  table.addAction("input wheel N", [](Driver& driver, const Args& args) {
    args.require(1);
    const int steps = args.integer(0);
    driver.platform().queueEvent([steps](eng::RawInput& input) { input.scroll(steps); });
  });
  table.addAction("input pad BUTTON down|up|press", [](Driver& driver, const Args& args) {
    args.require(1, 2);
    const auto button = eng::gamepadButtonNamed(args[0]);
    if (!button) throw ScriptError("unknown pad button \"" + args[0] + "\"");
    queueStroke(driver, readStroke(args, 1), [button = *button](eng::RawInput& input, bool down) {
      input.setGamepadButton(button, down);
    });
  });
  table.addAction("input touch ID down|move|up X Y", touch);
  // The window sent to the background or brought back, as a window manager would.
  table.addAction("input focus lost|gained", [](Driver& driver, const Args& args) {
    args.require(1);
    if (args[0] != "lost" && args[0] != "gained") args.usageError();
    const bool focused = args[0] == "gained";
    driver.platform().queueEvent([focused](eng::RawInput& input) { input.setFocused(focused); });
  });
  // The pad pulled out of the machine.
  table.addAction("input unplug", [](Driver& driver, const Args& args) {
    args.require(0);
    driver.platform().queueEvent([](eng::RawInput& input) { input.unplugGamepad(); });
  });
  // What the game last had the window do with the pointer.
  table.addQuery("input pointer", [](Driver& driver, const Args& args) {
    args.require(0);
    return std::string(driver.platform().pointerCaptured() ? "captured" : "free");
  });
  // Whether the mission's on-screen controls are up: they are while a finger was used last.
  table.addQuery("touch controls", [](Driver& driver, const Args& args) {
    args.require(0);
    const auto* touch = driver.engine().findComponent<controls::TouchControls>();
    return std::string(touch && touch->shown() ? "shown" : "hidden");
  });
  // Held at VALUE until set again: sticks -1 to 1, triggers 0 to 1.
  table.addAction("input axis NAME VALUE", [](Driver& driver, const Args& args) {
    args.require(2);
    const auto axis = eng::gamepadAxisNamed(args[0]);
    if (!axis) throw ScriptError("unknown pad axis \"" + args[0] + "\"");
    const double value = args.number(1);
    if (!(value >= -1 && value <= 1)) args.usageError();
    driver.platform().queueEvent([axis = *axis, value](eng::RawInput& input) {
      input.setGamepadAxis(axis, static_cast<float>(value));
    });
  });
}

}  // namespace app::driver
