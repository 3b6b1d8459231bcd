#include "game/profile/keys.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace profile::keys;

TEST(ProfileKeys, BuiltKeysKeepTheStoredFormat) {
  struct Case {
    std::string built;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {level(1), "LEVEL-1"},
      {level(7), "LEVEL-7"},
      {level(30), "LEVEL-30"},
      // Completing the last level unlocks a level that does not exist; its key is still plain.
      {level(31), "LEVEL-31"},
      {level(0), "LEVEL-0"},
      {level(-2), "LEVEL--2"},
      {levelStar(7), "LEVEL-7STAR"},
      {levelStar(31), "LEVEL-31STAR"},
      {levelStarAwarded(7, 1), "LEVEL-7ONESTARAWARDED"},
      {levelStarAwarded(7, 2), "LEVEL-7TWOSTARAWARDED"},
      {levelStarAwarded(12, 3), "LEVEL-12THREESTARAWARDED"},
      {day(1), "DAY01"},
      {day(6), "DAY06"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.built, c.expected);
}

// Existing profiles hold these exact spellings; "correcting" one would lose the player's data.
TEST(ProfileKeys, OddSpellingsAreTheStoredOnes) {
  EXPECT_EQ(AssaultPromotion, "ASSUALTPROMOTION");
  EXPECT_EQ(IsOne, "IsOne");
  EXPECT_EQ(VideoBuy, "VideoBuy");
}

TEST(ProfileKeys, StarAwardKeysExistOnlyForOneToThreeStars) {
  for (int stars : {0, 4, -1}) {
    EXPECT_THROW(levelStarAwarded(7, stars), std::out_of_range) << stars;
  }
}

}  // namespace
