/*
 * Passes the kit's events on to the mission linked at that moment. The link is looked up afresh on
 * every call, so a controller that has gone is skipped.
 */
#include "game/kit/game_calls.h"

#include "engine/engine.h"
#include "game/host/android_tool.h"
#include "game/kit/mission_link.h"
#include "game/shell/sound_effects.h"

namespace kit::calls {

void playerHealthChanged(float hitPoints) {
  if (auto* mission = linkedMission()) mission->reportPlayerHealth(hitPoints);
}

void scopeShown(bool zoomed) {
  if (auto* mission = linkedMission()) mission->reportScope(zoomed);
}

void enemyKilled() {
  if (auto* mission = linkedMission()) mission->reportEnemyKilled();
}

bool bulletTimeActive() {
  auto* mission = linkedMission();
  return mission && mission->bulletTimeActive();
}

void headShotKill() {
  if (auto* mission = linkedMission()) mission->reportHeadShotKill();
  // Sits outside the mission check, so the sound plays in a scene without a mission too.
  shell::playHeadShotSound();
}

void grenadesChanged() {
  if (auto* mission = linkedMission()) mission->reportGrenadesChanged();
}

// Without a mission the ad call and the log line still run; only the failure sequence needs one.
void playerDied(eng::Component& player) {
  host::AndroidTool::single().Ad2Func();
  player.engine().log().write("失败");
  if (auto* mission = linkedMission()) player.startSequence(mission->failureSequence());
}

}  // namespace kit::calls
