/*
 * Pins down the integer and float draws of Random: bounds, degenerate ranges, repeatability and
 * exact values. Each test seeds its generators with constants, so the checks on spread see the
 * same numbers in each run and cannot fail by chance.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace eng {
namespace {

TEST(RandomTest, RangeStaysInBoundsAndReachesEveryValue) {
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int r = random.range(-3, 4);
    ASSERT_GE(r, -3);
    ASSERT_LT(r, 4);
    seen.insert(r);
  }
  // The upper bound is exclusive, so -3 up to 3 gives 7 distinct values.
  EXPECT_EQ(seen.size(), 7u);
}

TEST(RandomTest, EmptyRangeGivesItsMinimum) {
  Random random(7);
  EXPECT_EQ(random.range(5, 5), 5);
  // A reversed range counts as empty and gives its first argument, not the smaller one.
  EXPECT_EQ(random.range(5, 2), 5);
  EXPECT_EQ(random.range(9, 10), 9);
}

TEST(RandomTest, FullIntRangeDoesNotOverflow) {
  Random random(7);
  bool sawNegative = false, sawPositive = false;
  for (int i = 0; i < 200; ++i) {
    // The span is 2^32 - 1, too large for an int, so a plain signed max - min would overflow.
    const int r = random.range(INT_MIN, INT_MAX);
    ASSERT_LT(r, INT_MAX);
    sawNegative |= r < 0;
    sawPositive |= r > 0;
  }
  EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(RandomTest, Value01StaysBelowOne) {
  Random random(7);
  float lowest = 1, highest = 0;
  for (int i = 0; i < 10000; ++i) {
    const float v = random.value01();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
  }
  EXPECT_LT(lowest, 0.01f);
  EXPECT_GT(highest, 0.99f);
}

TEST(RandomTest, SameSeedRepeatsTheSequence) {
  auto draw = [](Random& random) {
    std::vector<int> values;
    for (int i = 0; i < 50; ++i) values.push_back(random.range(0, 1000));
    return values;
  };
  Random a(12345), b(12345), c(54321);
  const std::vector<int> first = draw(a);
  EXPECT_EQ(draw(b), first);
  EXPECT_NE(draw(c), first);
  // Reseeding after 50 draws has to bring back the state of a newly built generator.
  a.seed(12345);
  EXPECT_EQ(draw(a), first);
}

TEST(RandomTest, SequenceIsTheSameOnEveryCompiler) {
  // std::mt19937 seeded 5489 starts 3499211612, 581869302, 3890346734, 3586334585, 545404204,
  // 4161255391 on every standard library; each draw maps to floor(output * span / 2^32).
  Random random(5489);
  std::vector<int> values;
  for (int i = 0; i < 6; ++i) values.push_back(random.range(0, 1000));
  // First value: 3499211612 * 1000 / 2^32 is 814.7, which floors to 814.
  EXPECT_EQ(values, (std::vector<int>{814, 135, 905, 835, 126, 968}));

  // A span of 2^31 + 1 redraws any output whose low product half is below 2^31 - 1: here the
  // second, fourth, fifth and sixth outputs.
  random.seed(5489);
  values.clear();
  for (int i = 0; i < 3; ++i) values.push_back(random.range(INT_MIN, 1));
  // Outputs one, three and seven are kept. The first gives floor(3499211612 * (2^31 + 1) / 2^32) =
  // 1749605806, and adding INT_MIN makes -397877842.
  EXPECT_EQ(values, (std::vector<int>{-397877842, -202310281, -1672816656}));
}

}  // namespace
}  // namespace eng
