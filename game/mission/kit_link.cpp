// The mission's side of the kit's link: what the kit reports lands on the HUD and in the
// mission's counts, and the kill cam's bullet is aimed here.
#include "game/mission/bullet.h"
#include "game/mission/game_manager.h"

namespace mission {

void GameManager::reportScope(bool zoomed) {
  if (zoomed)
    EnableScopeImage();
  else
    DiableScopeImage();
}

void GameManager::reportHeadShotKill() {
  headShots += 1;
  ShowHeadShotText();
}

bool GameManager::aimKillCamBullet(eng::Object& bullet, eng::Object& struckPart,
                                   eng::Object& hitObject) {
  auto* flight = bullet.get<Bullet>();
  if (!flight) return false;
  flight->hitTransfrom = struckPart;
  flight->hitObject = hitObject;
  return true;
}

}  // namespace mission
