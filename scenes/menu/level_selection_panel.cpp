// The level list: three pages of ten level buttons, the locks over pages two and three, the page
// buttons and the star total. The scene's first look is page one with every level locked and no
// star shown; the controller only ever lifts locks and shows stars from the profile.
#include <string>

#include "game/campaign/level_selection_manager.h"
#include "game/common/swipe_pages.h"
#include "scenes/menu/menu_panels.h"
#include "scenes/menu/menu_widgets.h"

namespace scenes::menu {

namespace {

using campaign::LevelSelectionManager;

constexpr const char* kController = "LevelSelectionManager";
constexpr int kLevelsPerPage = 10;
constexpr int kColumns = 5;
// Two rows of five within the middle 960 units, the page buttons beside them.
constexpr float kButtonSize = 130;
constexpr float kSpacing = 160;
constexpr float kStarSize = 36;

// A level button: its number, the lock over it and the three filled stars beneath.
eng::ObjectRef addLevelButton(eng::Object& page, eng::ObjectRef controller, int level,
                              int placeOnPage) {
  const float x = (placeOnPage % kColumns - (kColumns - 1) / 2.0f) * kSpacing;
  const float y = (placeOnPage / kColumns - 0.5f) * kSpacing;
  eng::Button& button =
      addButton(page, "LevelButton" + std::to_string(level), std::to_string(level),
                {x, y, kButtonSize, kButtonSize}, controller, kController, "_LevelButton", level);
  eng::Object& object = button.object();

  // An empty star under each filled one, so a level shows what it still lacks; the lock covers
  // them on a locked level.
  for (int star = 1; star <= 3; ++star) {
    addPicture(object, "StarEmpty-" + std::to_string(star), "star_empty",
               {(star - 2) * kStarSize, kButtonSize / 2 - kStarSize / 2, kStarSize, kStarSize});
  }

  eng::Image& lock =
      addPicture(object, "LockImage", "level_lock", {0, 0, kButtonSize, kButtonSize});
  // Level 1 is open from the start; the controller never has to lift its lock.
  lock.object().setActive(level != 1);
  for (int star = 1; star <= 3; ++star) {
    eng::Image& filled =
        addPicture(object, "StarFilled-" + std::to_string(star), "star_filled",
                   {(star - 2) * kStarSize, kButtonSize / 2 - kStarSize / 2, kStarSize, kStarSize});
    filled.object().setActive(false);
  }
  return object;
}

eng::ObjectRef addPage(eng::Object& panel, const char* name, int firstLevel,
                       LevelSelectionManager& manager) {
  eng::Object& page = panel.engine().createObject(name, &panel);
  place(page, {0, 20, 840, 320});
  eng::Image& card = page.add<eng::Image>();
  card.sprite = "panel";
  card.raycastTarget = false;  // its level buttons take the taps
  for (int i = 0; i < kLevelsPerPage; ++i)
    manager.levels.push_back(addLevelButton(page, panel, firstLevel + i, i));
  return page;
}

// Drawn over its page until the star total reaches what the page needs.
eng::ObjectRef addLockPanel(eng::Object& panel, const char* name, int starsNeeded) {
  eng::Image& lock = blocking(addPicture(panel, name, "page_lock", {0, 20, 840, 320}));
  addLabel(lock.object(), "Text", "COLLECT " + std::to_string(starsNeeded) + " STARS TO UNLOCK",
           {0, 0, 700, 60}, 36);
  lock.object().setActive(false);
  return lock.object();
}

}  // namespace

void buildLevelSelectionPanel(eng::Engine&, const MenuLayout& layout) {
  eng::Object* panel = layout.menu().levelSelectionPanel.get();
  if (!panel) return;
  auto& manager = panel->add<LevelSelectionManager>();
  manager.levelSelectionPanel = layout.menu().levelSelectionPanel;
  manager.missionSelectionPanel = layout.menu().missionSelectionPanel;

  addLabel(*panel, "Title", "SELECT MISSION", {0, -230, 600, 70}, 48);
  addPicture(*panel, "TotalStarsIcon", "star_filled", {330, -230, 50, 50});
  manager.totalStarsText = addLabel(*panel, "TotalStarsText", "0", {400, -230, 80, 50}, 36);

  manager.level1_10Panel = addPage(*panel, "Level1_10Panel", 1, manager);
  manager.level11_20Panel = addPage(*panel, "Level11_20Panel", 11, manager);
  manager.level21_30Panel = addPage(*panel, "Level21_30Panel", 21, manager);
  manager.level11_20Panel->setActive(false);
  manager.level21_30Panel->setActive(false);
  manager.level11_20LockPanel =
      addLockPanel(*panel, "Level11_20LockPanel", LevelSelectionManager::kStarsForPageTwo);
  manager.level21_30LockPanel =
      addLockPanel(*panel, "Level21_30LockPanel", LevelSelectionManager::kStarsForPageThree);

  manager.nextButton = addArrowButton(*panel, "NextButton", true, {440, 20, 72, 120}, *panel,
                                      kController, "_NextButton")
                           .object();
  manager.previousButton = addArrowButton(*panel, "PreviousButton", false, {-440, 20, 72, 120},
                                          *panel, kController, "_PreviousButton")
                               .object();
  manager.previousButton->setActive(false);

  // A finger's swipe turns the pages as the arrows do.
  auto& swipe = panel->add<game::SwipePages>();
  swipe.pages = {manager.level1_10Panel, manager.level11_20Panel, manager.level21_30Panel};
  const eng::ButtonBinding next{*panel, kController, "_NextButton", {}};
  const eng::ButtonBinding previous{*panel, kController, "_PreviousButton", {}};
  swipe.toNext = {next, next, {}};
  swipe.toPrevious = {{}, previous, previous};

  addBackButton(*panel, layout.menuController, "MainMenuManager", "_BackToMainMenu");
}

}  // namespace scenes::menu
