// Paying for a mission and starting it: 5 energy, the energy animation while an interstitial is
// requested, then the loading panel, which loads the mission.
#include "game/campaign/mission_selection_manager.h"
#include "game/common/scene_refs.h"
#include "game/host/android_tool.h"
#include "game/menu/spending.h"
#include "game/profile/keys.h"
#include "game/shell/sound_effects.h"

namespace campaign {

// A press while a start is under way (a quick second tap during the animation, or a call while
// the loading panel shows) is ignored, so one mission is never paid twice. So is a press while
// the briefing is not on screen: its start sequence could not run, and the energy would be lost.
void MissionSelectionManager::_StartButton() {
  shell::playButtonSound();  // an ignored press clicks like any other
  if (startUnderway() || !object().activeInHierarchy()) return;
  if (!menu::spend(engine().prefs(), profile::keys::Energy, kEnergyPerMission, nullptr)) return;
  startSequence(LoadLoadingPanel());
  host::AndroidTool::single().Ad2Func();
}

bool MissionSelectionManager::startUnderway() const {
  const eng::Object* loading = loadingPanel.get();
  return energyAnimRunning_ || (loading && loading->activeInHierarchy());
}

// Waits in game time: the menu runs at time scale 1.
eng::Sequence MissionSelectionManager::LoadLoadingPanel() {
  energyAnimRunning_ = true;
  game::setShown(energyAnim, true);
  co_await eng::WaitSeconds{kEnergyAnimSeconds};
  energyAnimRunning_ = false;
  game::setShown(energyAnim, false);
  ShowPanel(loadingPanel);
}

}  // namespace campaign
