#include "bot/autoplay_bot.h"

#include <algorithm>
#include <cmath>

#include "engine/physics.h"
#include "game/kit/enemy.h"
#include "game/kit/enemy_ai.h"
#include "game/kit/hit_part.h"
#include "game/kit/layers.h"
#include "game/kit/player.h"
#include "game/kit/player_controller.h"
#include "game/kit/player_weapons.h"
#include "game/kit/queries.h"
#include "game/kit/weapon.h"
#include "game/kit/weapon_controls.h"
#include "game/profile/keys.h"

namespace bot {

namespace {

constexpr float kCellSize = 0.5f;
constexpr float kClearanceMargin = 0.2f;  // beyond the capsule's radius
constexpr float kStepHeight = 0.3f;       // anything lower is walked over
constexpr float kWaypointReached = 0.6f;
constexpr float kGoalMoved = 2;          // the enemy walked off: a new route
constexpr double kRouteSeconds = 2;      // routes are planned again this often
constexpr double kStuckSeconds = 1;      // walking this long without getting anywhere...
constexpr float kStuckDistance = 0.4f;   // ...farther than this is being stuck
constexpr double kUnstickSeconds = 0.7;  // then it sidesteps this long
constexpr double kHealSeconds = 1;       // between two health kits
constexpr float kChest = 0.2f;           // above the body's centre: where a spray is aimed
constexpr float kSwitchBack = 5;         // hysteresis of the weapon choice, scene units
constexpr float kStickToTarget = 0.6f;   // a new target must be this much nearer to win

eng::Vec3 flat(eng::Vec3 v) {
  return {v.x, 0, v.z};
}

struct GroundPlan {
  Footprint bounds;  // all the level's geometry, walls included
  std::vector<Footprint> obstacles;
};

// The ground plan of the level's geometry: boxes on the level layer, as world-aligned
// rectangles; those reaching above a step and below the head stand in a walker's way.
GroundPlan groundPlan(const eng::Engine& engine, float feet, float height) {
  GroundPlan plan;
  bool first = true;
  for (eng::Component* c : engine.componentsOfType(eng::BoxCollider::kTypeName)) {
    auto* box = static_cast<eng::BoxCollider*>(c);
    const eng::Object& object = box->object();
    if (!box->isActiveAndEnabled() || object.layer() != kit::layers::kLevel) continue;
    const eng::Transform& t = object.transform();
    eng::Basis turn = t.rotation();
    eng::Vec3 centre = t.position() + turn.apply(box->center());
    eng::Vec3 half = box->size() * 0.5f;
    auto reach = [&](float eng::Vec3::*axis) {
      return std::fabs(turn.right.*axis) * half.x + std::fabs(turn.up.*axis) * half.y +
             std::fabs(turn.forward.*axis) * half.z;
    };
    float rx = reach(&eng::Vec3::x), ry = reach(&eng::Vec3::y), rz = reach(&eng::Vec3::z);
    Footprint area{centre.x - rx, centre.z - rz, centre.x + rx, centre.z + rz};
    Footprint& b = plan.bounds;
    b = first ? area
              : Footprint{std::min(b.minX, area.minX), std::min(b.minZ, area.minZ),
                          std::max(b.maxX, area.maxX), std::max(b.maxZ, area.maxZ)};
    first = false;
    if (centre.y + ry > feet + kStepHeight && centre.y - ry < feet + height)
      plan.obstacles.push_back(area);
  }
  return plan;
}

}  // namespace

AutoplayBot::AutoplayBot(eng::Engine& engine, double frameSeconds, uint32_t seed, BotSkill skill)
    : engine_(engine), frameSeconds_(frameSeconds), skill_(skill), random_(seed) {}

void AutoplayBot::drive(controls::Actions& input) {
  clock_ += frameSeconds_;
  kit::Player* player = kit::findPlayer(engine_);
  // Nothing to do while the player is off the stage (the level-1 intro) or the game is frozen.
  if (player && player->alive() && player->object().activeInHierarchy() &&
      engine_.time().timeScale() > 0)
    play(*player, input);
}

void AutoplayBot::play(kit::Player& player, controls::Actions& input) {
  heal(player, input);
  auto* inventory = player.sibling<kit::PlayerWeapons>();
  if (!inventory) return;
  kit::Weapon* hand = inventory->inHand();
  Sight sight = chooseTarget(player, hand && hand->canZoom());
  if (!sight.enemy) return;
  if (int wanted = chooseWeapon(*inventory, sight); wanted != inventory->weaponInHand()) {
    input.weapon1 = wanted == inventory->primaryWeapon;
    input.weapon2 = wanted == inventory->secondaryWeapon;
  }
  aimAndFire(player, sight, input);
  walk(player, sight, input);
}

void AutoplayBot::heal(const kit::Player& player, controls::Actions& input) {
  if (player.hitPoints >= skill_.healBelow || clock_ < healReadyAt_) return;
  if (engine_.prefs().getInt(profile::keys::HealthKit) <= 0) return;
  healReadyAt_ = clock_ + kHealSeconds;
  input.healthKit = true;
}

AutoplayBot::Sight AutoplayBot::chooseTarget(const kit::Player& player, bool preferHead) {
  eng::Vec3 eye = kit::playerEye(player);
  kit::Enemy* kept = target_.get();
  Sight nearest, nearestVisible, keptVisible;
  for (kit::Enemy* enemy : kit::livingEnemies(engine_)) {
    eng::Vec3 body = enemy->object().transform().position();
    float distance = eng::distance(eye, body);
    if (!nearest.enemy || distance < nearest.distance) nearest = {enemy, body, distance, false};
    // The preferred part first; the other one if only it shows.
    for (bool head : {preferHead, !preferHead}) {
      const kit::HitPart* part = kit::hitPartOf(*enemy, head);
      if (!part || !kit::clearShot(player, eye, *part)) continue;
      eng::Vec3 point =
          part->object().transform().position() + (head ? eng::Vec3{} : eng::Vec3{0, kChest, 0});
      Sight seen{enemy, point, distance, true};
      if (!nearestVisible.enemy || distance < nearestVisible.distance) nearestVisible = seen;
      if (enemy == kept) keptVisible = seen;
      break;
    }
  }
  // Stay on the enemy being fought unless another shows much nearer.
  Sight chosen = nearest;
  if (nearestVisible.enemy) chosen = nearestVisible;
  if (keptVisible.enemy && !(nearestVisible.distance < keptVisible.distance * kStickToTarget))
    chosen = keptVisible;

  if (chosen.enemy != kept || !chosen.visible) seeing_ = false;
  if (chosen.visible && !seeing_) {
    seeing_ = true;
    seenSince_ = clock_;
  }
  target_ = eng::ComponentRef<kit::Enemy>(chosen.enemy);
  return chosen;
}

int AutoplayBot::chooseWeapon(const kit::PlayerWeapons& inventory, const Sight& sight) const {
  kit::Weapon* primary = inventory.weapon(inventory.primaryWeapon);
  kit::Weapon* secondary = inventory.weapon(inventory.secondaryWeapon);
  bool havePrimary = primary && primary->haveWeapon;
  bool haveSniper = secondary && secondary->haveWeapon && secondary->canZoom();
  if (!havePrimary && !haveSniper) return inventory.weaponInHand();
  if (!havePrimary) return inventory.secondaryWeapon;
  if (!haveSniper) return inventory.primaryWeapon;

  bool sniperInHand = inventory.inHand() == secondary;
  float from = skill_.sniperFrom - (sniperInHand ? kSwitchBack : 0);
  bool far = sight.distance >= from;
  // Close by, a sniper rifle between two shots is no use.
  bool closeWhileReloading = sniperInHand && secondary->reloading() && sight.visible &&
                             sight.distance < skill_.assaultEngage;
  return far && !closeWhileReloading ? inventory.secondaryWeapon : inventory.primaryWeapon;
}

void AutoplayBot::aimAndFire(const kit::Player& player, const Sight& sight,
                             controls::Actions& input) {
  auto* inventory = player.sibling<kit::PlayerWeapons>();
  auto* controls = player.sibling<kit::WeaponControls>();
  kit::Weapon* hand = inventory ? inventory->inHand() : nullptr;
  const eng::Camera* camera = controls ? controls->mainCamera.get() : nullptr;
  float zoom =
      camera && controls->fieldOfView > 0 ? camera->fieldOfView / controls->fieldOfView : 1;

  if (clock_ >= wobbleUntil_) {
    float radius = skill_.aimWobble * std::sqrt(random_.value01());
    float turn = 360 * random_.value01() * eng::kDegToRad;
    wobble_ = {radius * std::cos(turn), radius * std::sin(turn)};
    wobbleUntil_ = clock_ + skill_.wobbleSeconds;
  }
  eng::Vec3 eye = kit::playerEye(player);
  ViewAngles wanted = anglesTowards(eye, sight.aimPoint);
  if (sight.visible) {
    wanted.yaw += wobble_.yaw * zoom;
    wanted.pitch += wobble_.pitch * zoom;
  }
  ViewAngles current = anglesOf(kit::eyeObject(player).transform().forward());
  ViewAngles turn =
      turnTowards(current, wanted, skill_.turnRate * static_cast<float>(frameSeconds_));
  input.lookX = turn.yaw;
  input.lookY = turn.pitch;
  if (!hand || hand->isGrenade()) return;

  if (hand->bulletsLeft <= 0 || (!sight.visible && hand->bulletsLeft < hand->bulletsPerClip / 2))
    input.reload = !hand->reloading();
  if (!sight.visible || sight.distance > hand->range) return;
  input.aim = hand->canZoom();
  ViewAngles turned{current.yaw + turn.yaw, current.pitch + turn.pitch};
  bool steady = angleBetween(turned, wanted) <= skill_.fireTolerance * zoom;
  bool reacted = clock_ - seenSince_ >= skill_.reactionSeconds;
  bool scoped = !hand->canZoom() || inventory->zoomed;
  input.fire = steady && reacted && scoped && hand->readyToFire();
}

void AutoplayBot::walk(const kit::Player& player, const Sight& sight, controls::Actions& input) {
  auto* inventory = player.sibling<kit::PlayerWeapons>();
  kit::Weapon* hand = inventory ? inventory->inHand() : nullptr;
  float engage = 0;
  if (hand && !hand->isGrenade())
    engage = std::min(hand->range, hand->canZoom() ? skill_.sniperEngage : skill_.assaultEngage);
  eng::Vec3 place = player.object().transform().position();
  if (sight.visible && sight.distance <= engage) {
    lastPlace_ = place;
    lastPlaceAt_ = clock_;
    return;
  }

  eng::Vec3 way = clock_ < unstickUntil_ ? unstickWay_ : nextStep(player, sight.aimPoint);
  if (clock_ - lastPlaceAt_ >= kStuckSeconds) {
    if (eng::distance(flat(place), flat(lastPlace_)) < kStuckDistance && clock_ >= unstickUntil_) {
      // Something the plan does not know of (a body, another enemy) is in the way: step aside.
      float side = random_.value01() < 0.5f ? -1.f : 1.f;
      unstickWay_ = eng::Vec3{way.z * side, 0, -way.x * side}.normalized();
      unstickUntil_ = clock_ + kUnstickSeconds;
      routeAt_ = -1e9;
    }
    lastPlace_ = place;
    lastPlaceAt_ = clock_;
  }

  auto* controller = player.sibling<kit::PlayerController>();
  const eng::Object* view = controller ? controller->view.get() : nullptr;
  const eng::Transform& facing = view ? view->transform() : player.object().transform();
  input.moveY = way.dot(flat(facing.forward()).normalized());
  input.moveX = way.dot(flat(facing.right()).normalized());
  input.sprint = !sight.visible;
}

eng::Vec3 AutoplayBot::nextStep(const kit::Player& player, eng::Vec3 goal) {
  eng::Vec3 place = player.object().transform().position();
  bool stale = route_.empty() || clock_ - routeAt_ >= kRouteSeconds ||
               eng::distance(flat(goal), flat(routeGoal_)) > kGoalMoved;
  if (stale) {
    route_ = grid(player).route(place, goal);
    routeGoal_ = goal;
    routeAt_ = clock_;
  }
  while (!route_.empty() && eng::distance(flat(place), route_.front()) < kWaypointReached)
    route_.erase(route_.begin());
  eng::Vec3 toward = route_.empty() ? goal : route_.front();
  return flat(toward - place).normalized();
}

const WalkGrid& AutoplayBot::grid(const kit::Player& player) {
  if (grid_) return *grid_;
  const auto* capsule = player.sibling<eng::CapsuleCollider>();
  float height = capsule ? capsule->height() : 1.8f;
  float radius = capsule ? capsule->radius() : 0.4f;
  float feet = player.object().transform().position().y - height / 2;
  GroundPlan plan = groundPlan(engine_, feet, height);
  grid_.emplace(plan.bounds, kCellSize, plan.obstacles, radius + kClearanceMargin);
  return *grid_;
}

}  // namespace bot
