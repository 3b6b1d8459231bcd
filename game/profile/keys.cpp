/*
 * Builds the numbered profile keys by joining fixed words to a decimal number, with the level keys
 * sharing one stem.
 */
#include "game/profile/keys.h"

#include <array>
#include <stdexcept>

namespace profile::keys {

std::string level(int n) {
  return "LEVEL-" + std::to_string(n);
}

std::string levelStar(int n) {
  return level(n) + "STAR";
}

std::string levelStarAwarded(int n, int stars) {
  static constexpr std::array<std::string_view, 3> kWords = {"ONE", "TWO", "THREE"};
  // Must run before the lookup, since stars - 1 indexes the array unchecked.
  if (stars < 1 || stars > static_cast<int>(kWords.size())) {
    throw std::out_of_range("star awards exist for 1 to 3 stars, not " + std::to_string(stars));
  }
  return level(n) + std::string(kWords[stars - 1]) + "STARAWARDED";
}

std::string day(int d) {
  const std::string digits = std::to_string(d);
  // So 3 gives "DAY03" and 12 gives "DAY12".
  return (digits.size() < 2 ? "DAY0" : "DAY") + digits;
}

}  // namespace profile::keys
