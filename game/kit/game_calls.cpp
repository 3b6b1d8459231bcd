#include "game/kit/game_calls.h"

#include "engine/engine.h"
#include "game/host/android_tool.h"
#include "game/mission/game_manager.h"
#include "game/shell/sound_effects.h"

namespace kit::calls {

namespace {
mission::GameManager* mission() {
  return mission::GameManager::Instance.get();
}
}  // namespace

void playerHealthChanged(float hitPoints) {
  if (auto* gm = mission()) gm->UpdatePlayerHealth(hitPoints);
}

void scopeShown(bool zoomed) {
  auto* gm = mission();
  if (!gm) return;
  if (zoomed)
    gm->EnableScopeImage();
  else
    gm->DiableScopeImage();
}

void enemyKilled() {
  if (auto* gm = mission()) gm->OnEnemyKilled();
}

bool bulletTimeActive() {
  auto* gm = mission();
  return gm && gm->activateBulletTime;
}

void headShotKill() {
  if (auto* gm = mission()) {
    gm->headShots += 1;
    gm->ShowHeadShotText();
  }
  shell::playHeadShotSound();
}

void grenadesChanged() {
  if (auto* gm = mission()) gm->UpdateText();
}

void playerDied(eng::Component& player) {
  host::AndroidTool::single().Ad2Func();
  player.engine().log().write("失败");
  if (auto* gm = mission()) player.startSequence(gm->ShowLevelFail());
}

}  // namespace kit::calls
