/*
 * Converts actions to text and back through one table indexed by the enum's value, so the two
 * directions cannot disagree.
 */
#include "game/controls/actions.h"

#include <array>

namespace controls {

namespace {
// Entries follow the order of Action, so an action inserted there needs its name inserted at the
// same position here.
constexpr std::array<std::string_view, static_cast<size_t>(Action::Count)> kNames = {
    "move forward", "move back", "move left",   "move right",      "fire",
    "aim",          "reload",    "jump",        "sprint",          "grenade",
    "weapon 1",     "weapon 2",  "next weapon", "previous weapon", "health kit",
    "pause"};
}  // namespace

std::string_view actionName(Action action) {
  return kNames[static_cast<size_t>(action)];
}

std::optional<Action> actionNamed(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Action>(i);
  return std::nullopt;
}

}  // namespace controls
