#pragma once
// The one way the kit reaches the mission it plays in: a small interface the mission's
// controller implements and links when it wakes. Without a linked mission (kit tests, a scene
// with no mission) the kit plays on its own and tells no one.
#include "engine/engine.h"

namespace kit {

class Player;

class MissionLink {
 public:
  virtual ~MissionLink() = default;

  // The mission's player; null when it has none.
  virtual Player* missionPlayer() const = 0;
  // The player's hit points changed by a hit.
  virtual void reportPlayerHealth(float hitPoints) = 0;
  // Each frame with a sniper weapon in hand: the scope overlay follows the zoom.
  virtual void reportScope(bool zoomed) = 0;
  // An enemy's hit points first dropped to 0 or below.
  virtual void reportEnemyKilled() = 0;
  // The mission has counted the kill that reaches its kill target.
  virtual bool bulletTimeActive() const = 0;
  // A head-shot kill: counted and announced on the HUD.
  virtual void reportHeadShotKill() = 0;
  // The stored grenade count changed.
  virtual void reportGrenadesChanged() = 0;
  // The mission's failure sequence, which the kit runs on the player's object once he died.
  virtual eng::Sequence failureSequence() = 0;
  // Aims the mission's slow-motion bullet carried by bullet at struckPart of hitObject; false
  // when that object carries none.
  virtual bool aimKillCamBullet(eng::Object& bullet, eng::Object& struckPart,
                                eng::Object& hitObject) = 0;
};

// Links the mission whose controller is component (which implements MissionLink); the link
// lasts as long as the component.
void linkMission(eng::Component& component);
// The linked mission, or null once its controller is gone.
MissionLink* linkedMission();

}  // namespace kit
