// The player's devices from a script: keys, mouse buttons and mouse motion reach the game as a
// window's events would, through the headless platform at the next frame's poll, the binding
// table and the player's actions.
#include <cmath>

#include "app/driver/command_families.h"
#include "app/driver/driver.h"
#include "app/driver/script_error.h"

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

}  // namespace

void registerDeviceCommands(CommandTable& table) {
  table.addAction("key NAME [down|up|press]", [](Driver& driver, const Args& args) {
    args.require(1, 2);
    const auto key = eng::keyNamed(args[0]);
    if (!key) throw ScriptError("unknown key \"" + args[0] + "\"");
    queueStroke(driver, readStroke(args, 1),
                [key = *key](eng::RawInput& input, bool down) { input.setKey(key, down); });
  });

  table.addAction("mouse move DX DY", [](Driver& driver, const Args& args) {
    args.require(2);
    const double dx = args.number(0), dy = args.number(1);
    if (!std::isfinite(dx) || !std::isfinite(dy)) args.usageError();
    driver.platform().queueEvent([dx, dy](eng::RawInput& input) {
      input.movePointer(input.pointerX() + static_cast<float>(dx),
                        input.pointerY() + static_cast<float>(dy), static_cast<float>(dx),
                        static_cast<float>(dy));
    });
  });

  table.addAction("mouse Left|Right|Middle [down|up|press]", [](Driver& driver, const Args& args) {
    args.require(1, 2);
    const auto button = eng::mouseButtonNamed(args[0]);
    if (!button) args.usageError();
    queueStroke(driver, readStroke(args, 1), [button = *button](eng::RawInput& input, bool down) {
      input.setMouseButton(button, down);
    });
  });
}

}  // namespace app::driver
