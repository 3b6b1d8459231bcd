#include "game/controls/actions.h"

#include <array>

namespace controls {

std::string_view actionName(Action action) {
  static constexpr std::array<std::string_view, static_cast<size_t>(Action::Count)> kNames = {
      "move forward", "move back", "move left",   "move right",      "fire",
      "aim",          "reload",    "jump",        "sprint",          "grenade",
      "weapon 1",     "weapon 2",  "next weapon", "previous weapon", "health kit",
      "pause"};
  return kNames[static_cast<size_t>(action)];
}

}  // namespace controls
