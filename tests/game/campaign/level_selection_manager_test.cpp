#include "game/campaign/level_selection_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/profile/keys.h"
#include "menu_scene_fixture.h"

namespace {

namespace keys = profile::keys;
using campaign::LevelSelectionManager;

struct LevelSelectionTest : campaign_test::MenuSceneFixture {
  void SetUp() override { startMenu(); }

  // Shows the panel again, as the main menu's play button does, which refreshes it.
  void openLevelSelection() {
    menu().ShowPanel(menu().mainMenuPanel);
    menu()._PlayButton();
  }
  eng::Object& levelButton(int level) { return *levels().levels.at(level - 1).get(); }
  bool lockShown(int level) { return levelButton(level).child("LockImage")->activeSelf(); }
  int starsShown(int level) {
    int count = 0;
    for (int s = 1; s <= 3; ++s)
      count += levelButton(level).child("StarFilled-" + std::to_string(s))->activeSelf();
    return count;
  }
};

TEST_F(LevelSelectionTest, SceneHasThirtyLevelButtonsEachOpeningItsOwnLevel) {
  for (int level = 1; level <= LevelSelectionManager::kLevelCount; ++level)
    prefs().setInt(keys::level(level), 1);
  openLevelSelection();
  ASSERT_EQ(levels().levels.size(), 30u);
  for (int level = 1; level <= 30; ++level) {
    SCOPED_TRACE(level);
    eng::Object& button = levelButton(level);
    for (const char* child : {"LockImage", "StarFilled-1", "StarFilled-2", "StarFilled-3"})
      EXPECT_NE(button.child(child), nullptr) << child;
    // Each page is shown in turn so the button can be tapped.
    for (eng::ObjectRef page :
         {levels().level1_10Panel, levels().level11_20Panel, levels().level21_30Panel})
      page->setActive(page.get() == button.parent());
    button.get<eng::Button>()->press();
    EXPECT_EQ(prefs().getInt(keys::SelectedLevelIndex), level);
    EXPECT_TRUE(shown(menu().missionSelectionPanel));
    briefing()._BackToLevelSelection();
  }
}

TEST_F(LevelSelectionTest, ActivationLiftsTheLocksOfUnlockedLevelsOnly) {
  EXPECT_FALSE(lockShown(1));  // level 1 is open from the first look
  for (int level : {2, 7, 30}) prefs().setInt(keys::level(level), 1);
  prefs().setInt(keys::level(3), 2);  // only 1 means unlocked
  openLevelSelection();

  EXPECT_EQ(prefs().getInt(keys::level(1)), 1);
  for (int level = 1; level <= 30; ++level) {
    const bool unlocked = level == 1 || level == 2 || level == 7 || level == 30;
    EXPECT_EQ(lockShown(level), !unlocked) << "level " << level;
  }
}

// Each case is a level's stored star result as the panel sees it at successive activations.
struct StarCase {
  std::vector<int> seen;
  std::vector<int> totals;  // the star total after each activation
  int starsShownAtEnd;
};

TEST_F(LevelSelectionTest, EachStarResultJoinsTheTotalOnceAndStarsAreShown) {
  const std::vector<StarCase> cases = {
      {{2, 2}, {2, 2}, 2},        // the same result is not counted twice
      {{1, 3}, {1, 4}, 3},        // a better result adds its own count
      {{1, 2, 3}, {1, 3, 6}, 3},  // every distinct result once
      {{3}, {3}, 3},
      {{3, 1, 3}, {3, 4, 4}, 3},  // a result that went down and came back is not counted again
      {{5}, {0}, 1},              // not a result the game makes: one star, nothing counted
      {{0}, {0}, 0},
  };
  int level = 4;
  int totalBefore = 0;
  for (const StarCase& c : cases) {
    SCOPED_TRACE("level " + std::to_string(level));
    for (size_t i = 0; i < c.seen.size(); ++i) {
      prefs().setInt(keys::levelStar(level), c.seen[i]);
      openLevelSelection();
      EXPECT_EQ(prefs().getInt(keys::BigStar), totalBefore + c.totals[i]) << "activation " << i;
      EXPECT_EQ(text(levels().totalStarsText), std::to_string(totalBefore + c.totals[i]));
    }
    EXPECT_EQ(starsShown(level), c.starsShownAtEnd);
    totalBefore += c.totals.back();
    ++level;
  }
}

// Page two opens at 22 stars, page three at 44.
struct PageCase {
  int bigStar;
  bool pageTwoLocked;
  bool pageThreeLocked;
};

TEST_F(LevelSelectionTest, PageButtonsWalkThePagesAndLockThemByTheStarTotal) {
  for (const PageCase& c : std::vector<PageCase>{
           {21, true, true}, {22, false, true}, {43, false, true}, {44, false, false}}) {
    SCOPED_TRACE("BIGSTAR " + std::to_string(c.bigStar));
    startMenu();  // a fresh scene starts on page one
    prefs().setInt(keys::BigStar, c.bigStar);
    openLevelSelection();
    LevelSelectionManager& l = levels();
    EXPECT_TRUE(shown(l.level1_10Panel));
    EXPECT_TRUE(shown(l.nextButton));
    EXPECT_FALSE(shown(l.previousButton));

    newSounds();
    l._PreviousButton();  // already on page one: only the click
    EXPECT_TRUE(shown(l.level1_10Panel));
    EXPECT_EQ(newSounds(), std::vector<std::string>{"button"});

    l._NextButton();
    EXPECT_FALSE(shown(l.level1_10Panel));
    EXPECT_TRUE(shown(l.level11_20Panel));
    EXPECT_EQ(shown(l.level11_20LockPanel), c.pageTwoLocked);
    EXPECT_TRUE(shown(l.nextButton));
    EXPECT_TRUE(shown(l.previousButton));

    l._NextButton();
    EXPECT_FALSE(shown(l.level11_20Panel));
    EXPECT_FALSE(shown(l.level11_20LockPanel));
    EXPECT_TRUE(shown(l.level21_30Panel));
    EXPECT_EQ(shown(l.level21_30LockPanel), c.pageThreeLocked);
    EXPECT_FALSE(shown(l.nextButton));
    EXPECT_TRUE(shown(l.previousButton));

    newSounds();
    l._NextButton();  // already on page three: only the click
    EXPECT_TRUE(shown(l.level21_30Panel));
    EXPECT_EQ(newSounds(), std::vector<std::string>{"button"});

    l._PreviousButton();
    EXPECT_FALSE(shown(l.level21_30Panel));
    EXPECT_FALSE(shown(l.level21_30LockPanel));
    EXPECT_TRUE(shown(l.level11_20Panel));
    EXPECT_EQ(shown(l.level11_20LockPanel), c.pageTwoLocked);

    l._PreviousButton();
    EXPECT_TRUE(shown(l.level1_10Panel));
    EXPECT_FALSE(shown(l.level11_20Panel));
    EXPECT_FALSE(shown(l.level11_20LockPanel));
    EXPECT_TRUE(shown(l.nextButton));
    EXPECT_FALSE(shown(l.previousButton));
  }
}

TEST_F(LevelSelectionTest, TapOnALockedLevelRecordsThePickButStaysOnTheList) {
  openLevelSelection();
  newSounds();
  levels()._LevelButton(2);
  EXPECT_EQ(prefs().getInt(keys::SelectedLevelIndex), 2);
  EXPECT_TRUE(shown(menu().levelSelectionPanel));
  EXPECT_FALSE(shown(menu().missionSelectionPanel));
  EXPECT_EQ(newSounds(), std::vector<std::string>{"button"});
}

TEST_F(LevelSelectionTest, BackFromTheBriefingKeepsThePageAndRecomputesTheList) {
  prefs().setInt(keys::BigStar, 30);
  prefs().setInt(keys::level(11), 1);
  openLevelSelection();
  levels()._NextButton();
  levels()._LevelButton(11);
  ASSERT_TRUE(shown(menu().missionSelectionPanel));

  prefs().setInt(keys::level(12), 1);
  prefs().setInt(keys::levelStar(11), 2);
  briefing()._BackToLevelSelection();
  EXPECT_TRUE(shown(levels().level11_20Panel));
  EXPECT_FALSE(shown(levels().level1_10Panel));
  EXPECT_FALSE(lockShown(12));
  EXPECT_EQ(starsShown(11), 2);
  EXPECT_EQ(prefs().getInt(keys::BigStar), 32);
}

}  // namespace
