/*
 * Reads the fight's state from the loaded scenes and turns the player's view. Each call looks at
 * the engine afresh and keeps nothing, and a search that finds nothing returns null. The view is a
 * rig of two objects, one turned for heading and one for pitch; reading falls back to the player's
 * root without it, while turning needs both.
 */
#include "app/driver/kit_world.h"

#include <algorithm>
#include <limits>

#include "engine/physics.h"
#include "game/kit/enemy.h"
#include "game/kit/enemy_ai.h"
#include "game/kit/hit_part.h"
#include "game/kit/layers.h"
#include "game/kit/player.h"
#include "game/kit/player_controller.h"
#include "game/mission/game_manager.h"

namespace app::driver {

namespace {

// The object that carries the camera's pitch (the eye), or the player's root without a rig.
const eng::Object& eyeObject(const kit::Player& player) {
  const auto* controller = player.sibling<kit::PlayerController>();
  const eng::Object* eye = controller ? controller->eye.get() : nullptr;
  return eye ? *eye : player.object();
}

}  // namespace

// The mission's own player comes first; the engine-wide search serves when there is no game
// manager or it has no player set.
kit::Player* findPlayer(const eng::Engine& engine) {
  if (mission::GameManager* gm = mission::GameManager::Instance.get())
    if (kit::Player* player = gm->player.get()) return player;
  return engine.findComponent<kit::Player>();
}

std::vector<kit::Enemy*> livingEnemies(const eng::Engine& engine) {
  std::vector<kit::Enemy*> living;
  for (eng::Component* c : engine.componentsOfType(kit::Enemy::kTypeName)) {
    auto* enemy = static_cast<kit::Enemy*>(c);
    if (enemy->isActiveAndEnabled() && !enemy->dead()) living.push_back(enemy);
  }
  return living;
}

// Starting from infinity lets the first enemy win at once, and the strict comparison keeps the
// earlier of two equally near: distances 7, 4, 4 give the second.
kit::Enemy* nearestLivingEnemy(const eng::Engine& engine, eng::Vec3 from) {
  kit::Enemy* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (kit::Enemy* enemy : livingEnemies(engine)) {
    float d = eng::distance(from, enemy->object().transform().position());
    if (d < best) {
      best = d;
      nearest = enemy;
    }
  }
  return nearest;
}

// Looks on the enemy's own object, then on its direct children, no deeper. With head false, the
// first part not marked as a head is taken.
kit::HitPart* hitPartOf(const kit::Enemy& enemy, bool head) {
  if (auto* part = enemy.sibling<kit::HitPart>(); part && part->head == head) return part;
  for (eng::Object* child : enemy.object().children())
    if (auto* part = child->get<kit::HitPart>(); part && part->head == head) return part;
  return nullptr;
}

eng::Vec3 eyeOf(const kit::Player& player) {
  return kit::playerEye(player);
}

ViewAngles viewOf(const kit::Player& player) {
  return anglesOf(eyeObject(player).transform().forward());
}

void lookAt(kit::Player& player, eng::Vec3 point) {
  auto* controller = player.sibling<kit::PlayerController>();
  eng::Object* view = controller ? controller->view.get() : nullptr;
  eng::Object* eye = controller ? controller->eye.get() : nullptr;
  if (!view || !eye) return;
  ViewAngles wanted = anglesTowards(eyeOf(player), point);
  // The view's parent keeps the level's authored facing; the view turns from there.
  float parentYaw = view->parent() ? view->parent()->transform().eulerAngles().y : 0;
  eng::Vec3 yaw = view->transform().localEulerAngles();
  // The wanted yaw is in world terms, the one set is relative to the parent: wanting 120 under a
  // parent at 90 sets 30.
  view->transform().setLocalEulerAngles({yaw.x, wanted.yaw - parentYaw, yaw.z});
  eng::Vec3 pitch = eye->transform().localEulerAngles();
  float limit = controller->maxPitch;
  // Pitch stays within the controller's range, so a point too steep is only approached: with a
  // limit of 80, a wanted 95 becomes 80.
  eye->transform().setLocalEulerAngles({std::clamp(wanted.pitch, -limit, limit), pitch.y, pitch.z});
}

// True only when the first thing struck is the part's own object; a wall or another part in front
// makes it false. The eye is a parameter, so a spot other than the player's present one can be
// tested.
bool clearShot(const kit::Player& player, eng::Vec3 eye, const kit::HitPart& part) {
  eng::Vec3 line = part.object().transform().position() - eye;
  // The ray runs half a unit past the part's position, 10.5 for a part 10 away, so it does not
  // stop just short of it.
  auto hit = eng::raycast(player.engine(), eye, line, line.length() + 0.5f, kit::layers::kShotMask,
                          eng::ObjectRef(player.object()));
  return hit && hit->object.get() == &part.object();
}

}  // namespace app::driver
