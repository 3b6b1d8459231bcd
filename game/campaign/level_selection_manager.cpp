/*
 * Runs the paged level list from the stored profile. Each activation hides the locks of levels
 * stored as unlocked, lights the earned stars and adds results not yet counted to the stored star
 * total. The page buttons find the current page by asking which panel is on screen, and compare
 * that total with the page's threshold whenever page two or three opens. A level button stores the
 * chosen level first and then, if it is unlocked, switches to the briefing panel, which reads that
 * choice as it is enabled.
 */
#include "game/campaign/level_selection_manager.h"

#include <string>

#include "game/common/panel_switch.h"
#include "game/common/scene_refs.h"
#include "game/profile/balance.h"
#include "game/profile/keys.h"
#include "game/shell/sound_effects.h"

namespace campaign {

namespace keys = profile::keys;

namespace {

bool shown(eng::ObjectRef ref) {
  const eng::Object* o = ref.get();
  return o && o->activeInHierarchy();
}

}  // namespace

void LevelSelectionManager::describe(eng::TypeBuilder<LevelSelectionManager>& t) {
  t.field("levelSelectionPanel", &LevelSelectionManager::levelSelectionPanel)
      .field("missionSelectionPanel", &LevelSelectionManager::missionSelectionPanel)
      .field("level1_10Panel", &LevelSelectionManager::level1_10Panel)
      .field("level11_20Panel", &LevelSelectionManager::level11_20Panel)
      .field("level21_30Panel", &LevelSelectionManager::level21_30Panel)
      .field("level11_20LockPanel", &LevelSelectionManager::level11_20LockPanel)
      .field("level21_30LockPanel", &LevelSelectionManager::level21_30LockPanel)
      .field("nextButton", &LevelSelectionManager::nextButton)
      .field("previousButton", &LevelSelectionManager::previousButton)
      .field("totalStarsText", &LevelSelectionManager::totalStarsText)
      .field("levels", &LevelSelectionManager::levels)
      .field("totalStars", &LevelSelectionManager::totalStars);
  t.handler("InitLevels", &LevelSelectionManager::InitLevels)
      .handler("InitStars", &LevelSelectionManager::InitStars)
      .handler("_NextButton", &LevelSelectionManager::_NextButton)
      .handler("_PreviousButton", &LevelSelectionManager::_PreviousButton)
      .handler("_LevelButton", &LevelSelectionManager::_LevelButton);
}

void LevelSelectionManager::onEnable() {
  InitLevels();
  InitStars();
}

eng::Object* LevelSelectionManager::levelChild(int n, std::string_view childName) const {
  // Levels count from 1 and the list from 0. A scene that lists fewer than thirty buttons gets
  // null for the rest, and the callers skip those levels' images.
  if (n < 1 || n > static_cast<int>(levels.size())) return nullptr;
  eng::Object* button = levels[n - 1].get();
  return button ? button->child(childName) : nullptr;
}

// Only ever hides locks: a lock hidden once stays hidden while the menu scene lives. Level 1's
// lock is never shown by the scene, so the pass starts at level 2.
void LevelSelectionManager::InitLevels() {
  eng::PrefStore& prefs = engine().prefs();
  for (int n = 2; n <= kLevelCount; ++n)
    if (prefs.getInt(keys::level(n)) == 1)
      if (eng::Object* lock = levelChild(n, "LockImage")) lock->setActive(false);
  // _LevelButton makes no exception for level 1: it too needs a stored 1 to open, and this write
  // supplies it even on a new profile.
  prefs.setInt(keys::level(1), 1);
}

// A star result joins the total the first time this panel sees it, and never again: a level seen
// with 1 star and later with 3 adds 1 + 3. Results outside 1 to 3 show one star and add nothing.
void LevelSelectionManager::InitStars() {
  eng::PrefStore& prefs = engine().prefs();
  for (int n = 1; n <= kLevelCount; ++n) {
    const int stars = prefs.getInt(keys::levelStar(n));
    if (stars != 0) {
      const int filled = stars == 2 || stars == 3 ? stars : 1;
      for (int s = 1; s <= filled; ++s)
        if (eng::Object* star = levelChild(n, "StarFilled-" + std::to_string(s)))
          star->setActive(true);
    }

    // Despite its name this holds one level's result, overwritten on each pass, so it ends as
    // level 30's. The running total lives in the profile under BigStar.
    totalStars = stars;
    if (totalStars >= 1 && totalStars <= 3) {
      const std::string awarded = keys::levelStarAwarded(n, totalStars);
      // The marker belongs to this level and this star count together, so a later, different
      // result has a marker of its own and is still counted.
      if (prefs.getInt(awarded) == 0) {
        profile::addToBalance(prefs, keys::BigStar, totalStars);
        prefs.setInt(awarded, 1);
      }
    }
  }
  // Read back after the loop so that the label includes stars added just now.
  game::setText(totalStarsText, std::to_string(prefs.getInt(keys::BigStar)));
}

void LevelSelectionManager::showLockedPage(eng::ObjectRef page, eng::ObjectRef lock,
                                           int starsNeeded) {
  game::setShown(page, true);
  game::setShown(lock, true);
  // Reaching the threshold exactly is enough: for page two, 22 stars lift the lock and 21 leave it
  // showing.
  if (engine().prefs().getInt(keys::BigStar) >= starsNeeded) game::setShown(lock, false);
}

void LevelSelectionManager::_NextButton() {
  shell::playButtonSound();
  // The branches must exclude each other: this one puts page two on screen, so a separate second
  // test would then pass and one press would run on to page three. On page three neither matches
  // and the press only clicks. A page's lock does not stop paging past it.
  if (shown(level1_10Panel)) {
    game::setShown(level1_10Panel, false);
    showLockedPage(level11_20Panel, level11_20LockPanel, kStarsForPageTwo);
    game::setShown(nextButton, true);
    game::setShown(previousButton, true);
  } else if (shown(level11_20Panel)) {
    game::setShown(level11_20Panel, false);
    game::setShown(level11_20LockPanel, false);
    showLockedPage(level21_30Panel, level21_30LockPanel, kStarsForPageThree);
    game::setShown(nextButton, false);
    game::setShown(previousButton, true);
  }
}

void LevelSelectionManager::_PreviousButton() {
  shell::playButtonSound();
  if (shown(level11_20Panel)) {
    game::setShown(level11_20Panel, false);
    game::setShown(level11_20LockPanel, false);
    game::setShown(level1_10Panel, true);
    game::setShown(nextButton, true);
    game::setShown(previousButton, false);
  } else if (shown(level21_30Panel)) {
    game::setShown(level21_30Panel, false);
    game::setShown(level21_30LockPanel, false);
    // Leaving page two hid its lock, so coming back has to go through the star check again; page
    // one has no lock and is shown directly.
    showLockedPage(level11_20Panel, level11_20LockPanel, kStarsForPageTwo);
    game::setShown(nextButton, true);
    game::setShown(previousButton, true);
  }
}

// The pick is written even for a locked level; only an unlocked one opens its briefing.
void LevelSelectionManager::_LevelButton(int index) {
  shell::playButtonSound();
  eng::PrefStore& prefs = engine().prefs();
  // The index is the level number itself, from 1. It must be stored before ShowPanel, because
  // enabling the briefing reads it to choose the objectives and any loan offer.
  prefs.setInt(keys::SelectedLevelIndex, index);
  if (prefs.getInt(keys::level(index)) == 1) ShowPanel(missionSelectionPanel);
}

void LevelSelectionManager::ShowPanel(eng::ObjectRef panel) {
  game::switchPanel({levelSelectionPanel, missionSelectionPanel}, panel);
}

}  // namespace campaign
