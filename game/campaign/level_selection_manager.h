#pragma once
// The level list: thirty levels on three pages of ten, a lock over every level not yet won into,
// the stars earned on each, and the star total that opens the second and third page. Every
// activation of the panel reads the profile again; it is also the one place where the star total
// grows. A tap on an unlocked level opens its briefing.
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace campaign {

class LevelSelectionManager : public eng::Behaviour<LevelSelectionManager> {
 public:
  static constexpr std::string_view kTypeName = "LevelSelectionManager";
  static void describe(eng::TypeBuilder<LevelSelectionManager>& t);

  static constexpr int kLevelCount = 30;
  // Star totals that open page two (levels 11 to 20) and page three (21 to 30).
  static constexpr int kStarsForPageTwo = 22;
  static constexpr int kStarsForPageThree = 44;

  // Set by the scene.
  eng::ObjectRef levelSelectionPanel;
  eng::ObjectRef missionSelectionPanel;
  eng::ObjectRef level1_10Panel;
  eng::ObjectRef level11_20Panel;
  eng::ObjectRef level21_30Panel;
  eng::ObjectRef level11_20LockPanel;
  eng::ObjectRef level21_30LockPanel;
  eng::ObjectRef nextButton;
  eng::ObjectRef previousButton;
  eng::ComponentRef<eng::Text> totalStarsText;
  // Level buttons in level order (entry k - 1 is level k), each with the children "LockImage"
  // and "StarFilled-1" to "StarFilled-3", and calling _LevelButton with its level number.
  std::vector<eng::ObjectRef> levels;

  // The star result of the level the star pass is looking at.
  int totalStars = 0;

  void onEnable() override;

  // Hides the lock of every unlocked level; level 1 is always unlocked.
  void InitLevels();
  // Shows each level's stars and adds every star result not yet counted to the total.
  void InitStars();

  void _NextButton();
  void _PreviousButton();
  void _LevelButton(int index);
  void ShowPanel(eng::ObjectRef panel);

 private:
  // Level button n's child of that name, or null when the scene has none.
  eng::Object* levelChild(int n, std::string_view childName) const;
  // Shows a page together with its lock, then lifts the lock when the star total is high enough.
  void showLockedPage(eng::ObjectRef page, eng::ObjectRef lock, int starsNeeded);
};

}  // namespace campaign
