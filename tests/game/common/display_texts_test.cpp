#include "game/common/display_texts.h"

#include <gtest/gtest.h>

#include "game/campaign/briefing_objectives.h"
#include "game/mission/level_table.h"
#include "game/mission/objective_table.h"

namespace game {
namespace {

using enum Language;

TEST(DisplayTexts, EachStoredTextShowsInEitherLanguage) {
  struct Case {
    const char* stored;
    const char* english;
    const char* chinese;
  };
  const Case cases[] = {
      // The briefing's Chinese, the mission's English and the menus' captions.
      {"任务 12", "MISSION 12", "任务 12"},
      {"击败敌人", "Defeat the enemies", "击败敌人"},
      {"超过55％的生命值", "Over 55% health left", "超过55％的生命值"},
      {"Over 55% HP", "Over 55% health left", "超过55％的生命值"},
      {"4个爆头", "4 head shots", "4个爆头"},
      {"4 HeadShots", "4 head shots", "4个爆头"},
      {"MISSION FAILED", "MISSION FAILED", "任务失败"},
      {"+200 CASH", "+200 CASH", "+200 现金"},
      {"50 ENERGY FOR 15 GOLD", "50 ENERGY FOR 15 GOLD", "50 能量：15 金币"},
      {"PROGRESS CANNOT BE SAVED: DISK FULL", "PROGRESS CANNOT BE SAVED: DISK FULL",
       "无法保存进度：磁盘已满"},
      {"存档无法使用（not a regular file）。本次游戏的进度不会被保存。",
       "The profile cannot be used (not a regular file). Nothing of this session will be saved.",
       "存档无法使用（not a regular file）。本次游戏的进度不会被保存。"},
      // A varying part is looked up in turn: an action's name inside a prompt.
      {"PRESS A KEY FOR MOVE FORWARD", "PRESS A KEY FOR MOVE FORWARD", "请按下用于“前进”的键"},
      {"FREE TRIAL: MK16, FULLY UPGRADED", "FREE TRIAL: MK16, FULLY UPGRADED",
       "免费试用：MK16，满级"},
      // What the table does not hold shows as it is: numbers, names, keys.
      {"1500", "1500", "1500"},
      {"DragonOv", "DragonOv", "DragonOv"},
      {"L-SHIFT", "L-SHIFT", "L-SHIFT"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shownText(c.stored, English), c.english) << c.stored;
    EXPECT_EQ(shownText(c.stored, Chinese), c.chinese) << c.stored;
  }
  EXPECT_FALSE(inTable("1500"));
  EXPECT_TRUE(inTable("+1500 GOLD"));
}

// The time objective is written as a fixed target that differs from the limit the star is
// judged by (level 1 says 4:30 and allows 1:40): what shows is the limit that counts, on the
// briefing and in the mission alike.
TEST(DisplayTexts, TheTimeObjectiveShowsTheLevelsOwnLimit) {
  const float limit = mission::levelSetup(1)->timeLimit;
  EXPECT_EQ(minutesAndSeconds(limit), "1:40");
  for (const char* stored : {"Target Time: 4:30", "目标时间：4：30", "Target Time->02:30"}) {
    EXPECT_EQ(shownText(stored, English, limit), "Finish within 1:40") << stored;
    EXPECT_EQ(shownText(stored, Chinese, limit), "目标时间：1:40") << stored;
  }
  // Every level with a time objective, on both screens.
  for (int level = mission::kFirstLevel; level <= mission::kLastLevel; ++level) {
    const float seconds = mission::levelSetup(level)->timeLimit;
    const std::string time = minutesAndSeconds(seconds);
    const auto mission = mission::levelObjectives(level);
    const auto briefing = campaign::briefingObjectives(level);
    for (std::string_view stored :
         {std::string_view(mission->secondObjective), std::string_view(briefing->second)}) {
      if (stored.find("Time") == std::string_view::npos &&
          stored.find("时间") == std::string_view::npos)
        continue;
      EXPECT_EQ(shownText(stored, English, seconds), "Finish within " + time) << level;
      EXPECT_EQ(shownText(stored, Chinese, seconds), "目标时间：" + time) << level;
    }
  }
  EXPECT_EQ(minutesAndSeconds(59.2f), "1:00");
  EXPECT_EQ(minutesAndSeconds(185), "3:05");
}

TEST(DisplayLanguage, TheSystemLocaleChoosesTheFirstLanguage) {
  struct Case {
    const char *all, *messages, *lang;
    Language wanted;
  };
  const Case cases[] = {
      {nullptr, nullptr, "zh_CN.UTF-8", Chinese},
      {nullptr, nullptr, "zh_TW", Chinese},
      {nullptr, nullptr, "en_GB.UTF-8", English},
      {nullptr, nullptr, "C.UTF-8", English},
      {nullptr, nullptr, nullptr, English},
      {nullptr, "zh_CN.UTF-8", "en_US.UTF-8", Chinese},
      {"en_US.UTF-8", "zh_CN.UTF-8", "zh_CN.UTF-8", English},
      {"", "", "zh_CN", Chinese},  // set but empty counts as unset
  };
  for (const Case& c : cases)
    EXPECT_EQ(languageOfLocale(c.all, c.messages, c.lang), c.wanted)
        << (c.lang ? c.lang : "-") << " " << (c.messages ? c.messages : "-");
  EXPECT_EQ(languageNamed("zh"), Chinese);
  EXPECT_EQ(languageNamed("fr"), std::nullopt);
  EXPECT_EQ(languageCode(Chinese), "zh");
}

}  // namespace
}  // namespace game
