/*
 * Answers questions about the running scene: who the player is, which enemies live, how the squad
 * behaves and what the player's shots would strike. Each answer is worked out afresh from the
 * engine's components, and nothing is kept between calls. The enemy lists build on livingEnemies,
 * while the timing figures go through the EnemyAI components directly. Only lookAt changes
 * anything: it turns the player's view.
 */
#include "game/kit/queries.h"

#include <algorithm>
#include <limits>

#include "engine/physics.h"
#include "game/kit/enemy.h"
#include "game/kit/enemy_ai.h"
#include "game/kit/hit_part.h"
#include "game/kit/layers.h"
#include "game/kit/mission_link.h"
#include "game/kit/player.h"
#include "game/kit/player_controller.h"
#include "game/kit/player_weapons.h"

namespace kit {

Player* findPlayer(const eng::Engine& engine) {
  // The mission's own player comes first; the scene search serves when no mission is linked or it
  // has no player.
  if (MissionLink* mission = linkedMission())
    if (Player* player = mission->missionPlayer()) return player;
  return engine.findComponent<Player>();
}

std::vector<Enemy*> livingEnemies(const eng::Engine& engine) {
  std::vector<Enemy*> living;
  for (eng::Component* c : engine.componentsOfType(Enemy::kTypeName)) {
    auto* enemy = static_cast<Enemy*>(c);
    if (enemy->isActiveAndEnabled() && !enemy->dead()) living.push_back(enemy);
  }
  return living;
}

Enemy* nearestLivingEnemy(const eng::Engine& engine, eng::Vec3 from) {
  Enemy* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (Enemy* enemy : livingEnemies(engine)) {
    float d = eng::distance(from, enemy->object().transform().position());
    // Strictly less, so of two enemies equally far the first listed stays; with none living the
    // result is null.
    if (d < best) {
      best = d;
      nearest = enemy;
    }
  }
  return nearest;
}

std::vector<SquadMember> squadMembers(const eng::Engine& engine) {
  // Indexed by the number of the EnemyRole, so the names must keep the order of that enum, and a
  // new role needs its name here.
  static constexpr std::string_view kRoles[] = {"rifleman", "marksman", "rusher"};
  std::vector<SquadMember> members;
  for (Enemy* enemy : livingEnemies(engine))
    if (const auto* ai = enemy->sibling<EnemyAI>())
      members.push_back(
          {kRoles[static_cast<int>(ai->role())], tacticName(ai->tactic()), ai->inCover()});
  return members;
}

CoverTime riflemenCoverTime(const eng::Engine& engine) {
  CoverTime time;
  // Not limited to livingEnemies, so the seconds of riflemen who have since died still count.
  for (eng::Component* c : engine.componentsOfType(EnemyAI::kTypeName)) {
    const auto* ai = static_cast<const EnemyAI*>(c);
    if (ai->role() != EnemyRole::Rifleman) continue;
    time.alerted += ai->alertedSeconds();
    time.covered += ai->coveredSeconds();
  }
  return time;
}

double firstContactSeconds(const eng::Engine& engine) {
  double first = -1;
  for (eng::Component* c : engine.componentsOfType(EnemyAI::kTypeName)) {
    double after = static_cast<const EnemyAI*>(c)->secondsToFirstAlert();
    // A negative time means no alert yet and is skipped: -1, 7.5 and 3 give 3, and -1 alone leaves
    // the result at -1.
    if (after >= 0 && (first < 0 || after < first)) first = after;
  }
  return first;
}

HitPart* hitPartOf(const Enemy& enemy, bool head) {
  if (auto* part = enemy.sibling<HitPart>(); part && part->head == head) return part;
  // Looks at direct children only; a part sitting deeper is not found.
  for (eng::Object* child : enemy.object().children())
    if (auto* part = child->get<HitPart>(); part && part->head == head) return part;
  return nullptr;
}

const eng::Object& eyeObject(const Player& player) {
  const auto* controller = player.sibling<PlayerController>();
  const eng::Object* eye = controller ? controller->eye.get() : nullptr;
  return eye ? *eye : player.object();
}

void lookAt(Player& player, eng::Vec3 point) {
  auto* controller = player.sibling<PlayerController>();
  eng::Object* view = controller ? controller->view.get() : nullptr;
  eng::Object* eye = controller ? controller->eye.get() : nullptr;
  if (!view || !eye) return;
  const eng::Vec3 wanted = eng::eulerFacing(point - playerEye(player));  // pitch, yaw
  // The view's parent keeps the level's authored facing; the view turns from there.
  float parentYaw = view->parent() ? view->parent()->transform().eulerAngles().y : 0;
  eng::Vec3 yaw = view->transform().localEulerAngles();
  // The wanted yaw is in world degrees and the view's is local: facing 100 under a parent turned
  // to 90 sets 10.
  view->transform().setLocalEulerAngles({yaw.x, wanted.y - parentYaw, yaw.z});
  eng::Vec3 pitch = eye->transform().localEulerAngles();
  float limit = controller->maxPitch;
  // Pitch stops at the controller's limit, so with maxPitch 80 a point 85 degrees off level is met
  // at 80.
  eye->transform().setLocalEulerAngles({std::clamp(wanted.x, -limit, limit), pitch.y, pitch.z});
}

bool clearShot(const Player& player, eng::Vec3 eye, const HitPart& part) {
  // The line ends at the part's own position; the ray runs 0.5 further, to reach a collider lying
  // slightly beyond it.
  eng::Vec3 line = part.object().transform().position() - eye;
  auto hit = eng::raycast(player.engine(), eye, line, line.length() + 0.5f, layers::kShotMask,
                          eng::ObjectRef(player.object()));
  // The first thing struck must be this very part, so another part of the same enemy in the way
  // also counts as blocked.
  return hit && hit->object.get() == &part.object();
}

Enemy* enemyInSights(const Player& player) {
  const auto* inventory = player.sibling<PlayerWeapons>();
  const Weapon* hand = inventory ? inventory->inHand() : nullptr;
  if (!hand || hand->isGrenade()) return nullptr;
  const eng::Object* camera = hand->aimCamera.get();
  // The weapon's aim camera sets the line when it has one, otherwise the player's eye.
  const eng::Transform& sights = (camera ? *camera : eyeObject(player)).transform();
  auto hit = eng::raycast(player.engine(), sights.position(), sights.forward(), hand->range,
                          layers::kShotMask, eng::ObjectRef(player.object()));
  eng::Object* struck = hit ? hit->object.get() : nullptr;
  const HitPart* part = struck ? struck->get<HitPart>() : nullptr;
  Enemy* enemy = part ? part->enemy() : nullptr;
  // A dead enemy's part still stops the ray, so a living one behind it is not reported.
  return enemy && !enemy->dead() ? enemy : nullptr;
}

}  // namespace kit
