/*
 * Maps the kind of a wheel segment to its prize panel, the balance to credit and the amount.
 */
#include "game/menu/spin_prizes.h"

#include <array>

#include "game/profile/keys.h"

namespace menu {

namespace keys = profile::keys;

std::optional<SpinPrize> spinPrize(int kind) {
  static constexpr std::array<SpinPrize, 8> kPrizes{{
      {PrizePanel::Energy, keys::Energy, 5},
      {PrizePanel::Gold, keys::Gold, 5},
      {PrizePanel::Cash, keys::Cash, 200},
      {PrizePanel::Gold, keys::Gold, 5},
      {PrizePanel::Grenade, keys::Grenade, 1},
      {PrizePanel::Energy, keys::Energy, 5},
      {PrizePanel::Cash, keys::Cash, 200},
      {PrizePanel::Grenade, keys::Grenade, 1},
  }};
  // Kinds count from 1, so kind 8 reads index 7; the 0 that pickedKind returns for a segment off
  // the wheel ends here as no prize.
  if (kind < 1 || kind > static_cast<int>(kPrizes.size())) return std::nullopt;
  return kPrizes[kind - 1];
}

}  // namespace menu
