/*
 * Pins the wording of the campaign's mission objectives by comparing what briefingObjectives
 * returns for each level with a fixed table, and checks that levels outside 1 to 30 return
 * nothing. The table mixes full-width and ASCII colons, so tidying the punctuation on either side
 * makes the comparison fail.
 */
#include "game/campaign/briefing_objectives.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Holds the two lines that vary by level. Entry 0 belongs to level 1, so the order of the table is
// its key.
struct Lines {
  const char* second;
  const char* third;
};

// The briefing's lines for levels 1 to 30, exactly as players have always read them.
constexpr std::array<Lines, 30> kExpected = {{
    {"目标时间：4：30", "超过60％的生命值"}, {"超过60％的生命值", "3个爆头"},
    {"目标时间: 3:30", "4个爆头"},           {"目标时间: 3:00", "超过55％的生命值"},
    {"超过50％的生命值", "4个爆头"},         {"超过60％的生命值", "4个爆头"},
    {"目标时间: 2:30", "超过60％的生命值"},  {"超过60％的生命值", "5个爆头"},
    {"目标时间: 2:30", "5个爆头"},           {"超过60％的生命值", "5个爆头"},
    {"目标时间：3:30", "超过40％的生命值"},  {"目标时间：2:30", "5个爆头"},
    {"目标时间：3:30", "超过40％的生命值"},  {"目标时间：4:00", "超过40％的生命值"},
    {"目标时间：3:30", "5个爆头"},           {"目标时间：3:00", "超过40％的生命值"},
    {"5个爆头", "超过35％的生命值"},         {"目标时间：02:30", "5个爆头"},
    {"目标时间：02:00", "超过30％的生命值"}, {"目标时间：2:00", "4个爆头"},
    {"目标时间：2:30", "5个爆头"},           {"目标时间：2:00", "超过30％的生命值"},
    {"目标时间：2:30", "6个爆头"},           {"目标时间：2:00", "超过30％的生命值"},
    {"目标时间：2:00", "6个爆头"},           {"目标时间：2:30", "超过30％的生命值"},
    {"目标时间：2:30", "7个爆头"},           {"目标时间：2:30", "超过20％的生命值"},
    {"目标时间：3:30", "8个爆头"},           {"目标时间：3:30", "超过20％的生命值"},
}};

TEST(BriefingObjectivesTest, EveryLevelReadsAsTheBriefingHasAlwaysWordedIt) {
  for (int level = 1; level <= 30; ++level) {
    SCOPED_TRACE(level);
    const auto lines = campaign::briefingObjectives(level);
    // Stops at the first level without lines, because the checks below dereference the result.
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(lines->second, kExpected[level - 1].second);
    EXPECT_EQ(lines->third, kExpected[level - 1].third);
  }
}

TEST(BriefingObjectivesTest, LevelsOutsideTheCampaignHaveNone) {
  // 0 and 31 sit just outside each end of the range, so an off-by-one in the lookup shows here.
  for (int level : {0, 31, -1}) EXPECT_FALSE(campaign::briefingObjectives(level)) << level;
}

}  // namespace
