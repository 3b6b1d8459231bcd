#pragma once
// What each kind of wheel segment pays when its prize is collected, and which prize panel shows
// it. The wheel layout orders the kinds on its segments; the payouts are the game's rules.
#include <cstdint>
#include <optional>
#include <string_view>

namespace menu {

enum class PrizePanel { Grenade, Cash, Gold, Energy };

struct SpinPrize {
  PrizePanel panel;
  std::string_view balanceKey;
  int32_t amount;
};

// Kinds 1 to 8; nothing for any other kind (no panel shown, nothing paid).
std::optional<SpinPrize> spinPrize(int kind);

}  // namespace menu
