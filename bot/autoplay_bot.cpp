#include "bot/autoplay_bot.h"

#include <algorithm>
#include <cmath>

#include "engine/physics.h"
#include "engine/render.h"
#include "game/kit/enemy.h"
#include "game/kit/enemy_ai.h"
#include "game/kit/hit_part.h"
#include "game/kit/layers.h"
#include "game/kit/level_navigation.h"
#include "game/kit/nav_mesh.h"
#include "game/kit/player.h"
#include "game/kit/player_controller.h"
#include "game/kit/player_weapons.h"
#include "game/kit/queries.h"
#include "game/kit/weapon.h"
#include "game/kit/weapon_controls.h"
#include "game/profile/keys.h"

namespace bot {

namespace {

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
constexpr float kAspect = 16.f / 9;      // of the screen the camera fills
constexpr float kSeeFarthest = 200;      // a figure smaller than this is lost in the distance
constexpr float kFogSight = 1;           // in fog of density d a figure is lost beyond 1 / d
constexpr float kHeardFarthest = 90;     // enemy gunfire is placed from this near
constexpr double kHeardSeconds = 8;      // and gone after for this long
constexpr float kLookedAt = 2.5f;        // at a remembered spot with nobody there: forgotten
constexpr float kExploreSpacing = 16;    // the map is swept on a grid this coarse
constexpr float kExplored = 8;           // a sweep point this near is done
constexpr float kEyeAboveFeet = 1.6f;
constexpr float kPlayerHalfHeight = 0.9f;
constexpr float kGroupSpread = 5;  // enemies this close together are worth a grenade
constexpr float kGrenadeFrom = 10, kGrenadeTo = 28;
constexpr double kGrenadeSeconds = 6;  // between two grenades
constexpr double kFallBackSeconds = 3;
constexpr double kHitFelt = 1.5;  // seconds of its play a hit's arc on the HUD draws the eye
constexpr float kFallBackDistance = 7;
constexpr float kNightSight = 0.6f;  // share of its sight left at night
// Gunfire is heard as a player hears it, from its pan and loudness: its bearing off by up to this
// many degrees, its distance by up to this share. A hit's arc on the HUD gives only a bearing;
// the shooter is looked for about this far along it.
constexpr float kHeardBearing = 15, kHeardDistance = 0.3f;
constexpr float kHitGuess = 20;
// Fighting with an assault weapon it strafes, changing side every so often.
constexpr double kStrafeShortest = 0.7, kStrafeLongest = 1.5;

eng::Vec3 flat(eng::Vec3 v) {
  return {v.x, 0, v.z};
}

eng::Vec3 turned(eng::Vec3 v, float degrees) {
  float c = std::cos(degrees * eng::kDegToRad), s = std::sin(degrees * eng::kDegToRad);
  return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

}  // namespace

std::optional<BotSkill> botSkillNamed(std::string_view name) {
  struct NamedSkill {
    std::string_view name;
    BotSkill skill;
  };
  static const NamedSkill kSkills[] = {
      {"standard", {}},
      {"weaker",
       {.turnRate = 120, .aimWobble = 2.5f, .fireTolerance = 0.6f, .reactionSeconds = 0.55f}},
      {"stronger",
       {.turnRate = 260, .aimWobble = 0.9f, .fireTolerance = 0.3f, .reactionSeconds = 0.25f}},
  };
  for (const NamedSkill& named : kSkills)
    if (named.name == name) return named.skill;
  return std::nullopt;
}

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
  std::vector<Sight> visible = lookAround(player, hand && hand->canZoom());
  listen(player);
  Sight sight = chooseGoal(player, visible);
  if (sight.enemy) {
    if (int wanted = chooseWeapon(*inventory, sight); wanted != inventory->weaponInHand()) {
      input.weapon1 = wanted == inventory->primaryWeapon;
      input.weapon2 = wanted == inventory->secondaryWeapon;
    }
  }
  if (throwAtGroup(player, visible, input)) return;
  aimAndFire(player, sight, input);
  if (!skill_.standStill) walk(player, sight, input);
}

void AutoplayBot::heal(const kit::Player& player, controls::Actions& input) {
  if (player.hitPoints >= skill_.healBelow || clock_ < healReadyAt_) return;
  if (engine_.prefs().getInt(profile::keys::HealthKit) <= 0) return;
  healReadyAt_ = clock_ + kHealSeconds;
  input.healthKit = true;
}

// Inside the camera's view: not to the side beyond its width, nor above or below its height.
bool AutoplayBot::onScreen(const kit::Player& player, eng::Vec3 point) const {
  eng::Vec3 eye = kit::playerEye(player);
  eng::Vec3 ahead = kit::eyeObject(player).transform().forward();
  auto* controls = player.sibling<kit::WeaponControls>();
  const eng::Camera* camera = controls ? controls->mainCamera.get() : nullptr;
  float tall = (camera ? camera->fieldOfView : 60) * 0.5f * eng::kDegToRad;
  float wide = std::atan(std::tan(tall) * kAspect);
  eng::Vec3 way = (point - eye).normalized();
  eng::Vec3 side = ahead.cross({0, 1, 0}).normalized();
  eng::Vec3 up = side.cross(ahead);
  float forward = way.dot(ahead);
  return forward > 0 && std::atan2(std::fabs(way.dot(side)), forward) <= wide &&
         std::atan2(std::fabs(way.dot(up)), forward) <= tall;
}

// An enemy counts as seen when it is inside the camera's view, near enough not to be lost in
// the distance or the fog, and a shot from the eye would reach its head or body.
std::vector<AutoplayBot::Sight> AutoplayBot::lookAround(const kit::Player& player,
                                                        bool preferHead) {
  eng::Vec3 eye = kit::playerEye(player);
  const eng::RenderSettings& scene = engine_.render();
  float farthest = kSeeFarthest;
  if (scene.fog && scene.fogDensity > 0)
    farthest = std::min(farthest, kFogSight / scene.fogDensity);
  if (eng::activeLighting(engine_).night) farthest *= kNightSight;

  std::vector<Sight> seen;
  for (kit::Enemy* enemy : kit::livingEnemies(engine_)) {
    eng::Vec3 body = enemy->object().transform().position();
    eng::Vec3 line = body - eye;
    float distance = line.length();
    if (distance > farthest || distance < 1e-3f) continue;
    if (!onScreen(player, body)) continue;
    for (bool head : {preferHead, !preferHead}) {
      const kit::HitPart* part = kit::hitPartOf(*enemy, head);
      if (!part || !kit::clearShot(player, eye, *part)) continue;
      eng::Vec3 point =
          part->object().transform().position() + (head ? eng::Vec3{} : eng::Vec3{0, kChest, 0});
      seen.push_back({enemy, point, distance, true});
      break;
    }
  }
  std::sort(seen.begin(), seen.end(),
            [](const Sight& a, const Sight& b) { return a.distance < b.distance; });
  for (const Sight& s : seen) {
    eng::Vec3 at = s.enemy->object().transform().position();
    auto known = std::find_if(memory_.begin(), memory_.end(),
                              [&](const Memory& m) { return m.enemy.get() == s.enemy; });
    if (known == memory_.end())
      memory_.push_back({eng::ComponentRef<kit::Enemy>(s.enemy), at, clock_});
    else
      *known = {known->enemy, at, clock_};
  }
  // The dead and the long lost drop out of mind.
  std::erase_if(memory_, [&](const Memory& m) {
    const kit::Enemy* e = m.enemy.get();
    return !e || e->dead() || clock_ - m.when > skill_.memorySeconds;
  });
  return seen;
}

// Enemy gunfire is heard: the newest shot near enough tells roughly which way and how far off
// someone is shooting, never through a wall to the spot.
void AutoplayBot::listen(const kit::Player& player) {
  eng::Vec3 eye = kit::playerEye(player);
  for (const kit::Tracer& shot : kit::recentEnemyShots(engine_)) {
    if (shot.at <= lastShotHeard_) continue;
    lastShotHeard_ = shot.at;
    if (eng::distance(shot.from, eye) > kHeardFarthest) continue;
    float bearing = kHeardBearing * (2 * random_.value01() - 1);
    float reach = 1 + kHeardDistance * (2 * random_.value01() - 1);
    heard_ = eye + turned(shot.from - eye, bearing) * reach;
    heardWhen_ = clock_;
  }
}

// What to go after: the nearest enemy in sight (staying on the one being fought unless another
// shows much nearer); else the last place it saw someone; else where gunfire came from; else the
// nearest part of the map it has not swept yet.
AutoplayBot::Sight AutoplayBot::chooseGoal(const kit::Player& player,
                                           const std::vector<Sight>& visible) {
  eng::Vec3 eye = kit::playerEye(player);
  kit::Enemy* kept = target_.get();
  Sight chosen;
  if (!visible.empty()) {
    sweptDegrees_ = 0;
    sweptFrom_.reset();
    chosen = visible.front();
    for (const Sight& s : visible)
      if (s.enemy == kept && !(visible.front().distance < s.distance * kStickToTarget)) chosen = s;
  } else if (skill_.standStill) {
    chosen = lookRound(player);
  } else {
    // Nobody where it looked last: that memory is done with.
    std::erase_if(memory_, [&](const Memory& m) {
      return eng::distance(flat(m.seenAt), flat(eye)) < kLookedAt;
    });
    const Memory* latest = nullptr;
    for (const Memory& m : memory_)
      if (!latest || m.when > latest->when) latest = &m;
    if (heard_ && eng::distance(flat(*heard_), flat(eye)) < kLookedAt) heard_.reset();
    if (latest) {
      chosen = {latest->enemy.get(), latest->seenAt, eng::distance(eye, latest->seenAt), false};
    } else if (heard_ && clock_ - heardWhen_ < kHeardSeconds) {
      chosen = {nullptr, *heard_, eng::distance(eye, *heard_), false};
    } else {
      eng::Vec3 spot = explorePoint(player) + eng::Vec3{0, kEyeAboveFeet, 0};
      chosen = {nullptr, spot, eng::distance(eye, spot), false};
    }
  }
  // Shot from off screen and nearer than what it is fighting, it turns to where the HUD's arc
  // says the hit came from; the shooter, once on screen, is seen like any other.
  // The arc draws its eye for a while by its own clock, from the frame it feels the hit.
  const auto& hit = player.lastHitTaken;
  if (hit && hit->from && hit->at != hitTakenAt_) {
    hitTakenAt_ = hit->at;
    hitFeltUntil_ = clock_ + kHitFelt;
    hitArc_ = flat(*hit->from - eye).normalized();
  }
  eng::Vec3 along = eye + hitArc_ * kHitGuess;
  if (clock_ < hitFeltUntil_ && !onScreen(player, along) &&
      (!chosen.visible || kHitGuess < chosen.distance * kStickToTarget))
    chosen = {nullptr, along, kHitGuess, false};
  if (chosen.enemy != kept || !chosen.visible) seeing_ = false;
  if (chosen.visible && !seeing_) {
    seeing_ = true;
    seenSince_ = clock_;
  }
  target_ = eng::ComponentRef<kit::Enemy>(chosen.enemy);
  return chosen;
}

// On the spot, a steady turn to the right at eye level, counting how far it has come round.
AutoplayBot::Sight AutoplayBot::lookRound(const kit::Player& player) {
  ViewAngles now = anglesOf(kit::eyeObject(player).transform().forward());
  if (sweptFrom_) sweptDegrees_ += std::fabs(std::remainder(now.yaw - *sweptFrom_, 360.f));
  sweptFrom_ = now.yaw;
  eng::Vec3 eye = kit::playerEye(player);
  eng::Vec3 ahead = eng::forwardFromEuler({0, now.yaw + 60, 0});
  return {nullptr, eye + ahead * 50, 50, false};
}

// The sweep: points of the walkable ground on a coarse grid, taken nearest first.
eng::Vec3 AutoplayBot::explorePoint(const kit::Player& player) {
  eng::Vec3 feet = player.object().transform().position() - eng::Vec3{0, kPlayerHalfHeight, 0};
  const kit::NavMesh* mesh = navMesh();
  if (!mapped_ && mesh) {
    mapped_ = true;
    for (float x = -80; x <= 80; x += kExploreSpacing)
      for (float z = -80; z <= 80; z += kExploreSpacing)
        if (auto ground = mesh->nearest({x, 0, z}, kExploreSpacing / 2, 2))
          unexplored_.push_back(*ground);
  }
  std::erase_if(unexplored_,
                [&](eng::Vec3 p) { return eng::distance(flat(p), flat(feet)) < kExplored; });
  if (unexplored_.empty()) {
    mapped_ = false;  // swept it all: sweep again
    return feet;
  }
  return *std::min_element(unexplored_.begin(), unexplored_.end(), [&](eng::Vec3 a, eng::Vec3 b) {
    return eng::distance(a, feet) < eng::distance(b, feet);
  });
}

// Two or more enemies in sight bunched together, at a throwing distance: a grenade among them.
bool AutoplayBot::throwAtGroup(const kit::Player& player, const std::vector<Sight>& visible,
                               controls::Actions& input) {
  if (clock_ < grenadeReadyAt_ || engine_.prefs().getInt(profile::keys::Grenade) <= 0) return false;
  for (size_t i = 0; i < visible.size(); ++i) {
    const Sight& a = visible[i];
    if (a.distance < kGrenadeFrom || a.distance > kGrenadeTo) continue;
    for (size_t j = i + 1; j < visible.size(); ++j) {
      eng::Vec3 pa = a.enemy->object().transform().position();
      eng::Vec3 pb = visible[j].enemy->object().transform().position();
      if (eng::distance(pa, pb) > kGroupSpread) continue;
      // Lobbed: aimed above the group, higher the farther it is.
      eng::Vec3 eye = kit::playerEye(player);
      eng::Vec3 centre = (pa + pb) * 0.5f;
      eng::Vec3 lob = centre + eng::Vec3{0, a.distance * 0.3f, 0};
      ViewAngles wanted = anglesTowards(eye, lob);
      ViewAngles current = anglesOf(kit::eyeObject(player).transform().forward());
      ViewAngles turn =
          turnTowards(current, wanted, skill_.turnRate * static_cast<float>(frameSeconds_));
      input.lookX = turn.yaw;
      input.lookY = turn.pitch;
      if (angleBetween({current.yaw + turn.yaw, current.pitch + turn.pitch}, wanted) < 1) {
        input.grenade = true;
        grenadeReadyAt_ = clock_ + kGrenadeSeconds;
      }
      return true;
    }
  }
  return false;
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
  // Close by, a sniper rifle between two shots is no use, in hand or not: taking it up again
  // only to reload would never fire either.
  bool sniperEmpty = secondary->reloading() || secondary->bulletsLeft <= 0;
  bool closeWhileEmpty = sniperEmpty && sight.visible && sight.distance < skill_.assaultEngage;
  return far && !closeWhileEmpty ? inventory.secondaryWeapon : inventory.primaryWeapon;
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
  // Badly hurt with no kit left, it backs off the way it faces away from the enemy for a while.
  bool noKits = engine_.prefs().getInt(profile::keys::HealthKit) <= 0;
  if (sight.visible && noKits && player.hitPoints < skill_.fallBackBelow &&
      clock_ >= fallBackUntil_) {
    if (const kit::NavMesh* mesh = navMesh()) {
      eng::Vec3 feet = place - eng::Vec3{0, kPlayerHalfHeight, 0};
      eng::Vec3 away = flat(place - sight.aimPoint).normalized();
      fallBackTo_ = mesh->moveAlong(feet, feet + away * kFallBackDistance);
      fallBackUntil_ = clock_ + kFallBackSeconds;
    }
  }
  bool fallingBack = clock_ < fallBackUntil_;
  if (!fallingBack && sight.visible && sight.distance <= engage) {
    lastPlace_ = place;
    lastPlaceAt_ = clock_;
    // Unzoomed, it steps side to side as it fires, so the enemy's aim must follow it.
    if (hand && !hand->canZoom()) {
      if (clock_ >= strafeUntil_) {
        strafeSide_ = -strafeSide_;
        strafeUntil_ =
            clock_ + kStrafeShortest + (kStrafeLongest - kStrafeShortest) * random_.value01();
      }
      input.moveX = strafeSide_;
    }
    return;
  }

  eng::Vec3 goal = fallingBack ? fallBackTo_ + eng::Vec3{0, kPlayerHalfHeight, 0} : sight.aimPoint;
  eng::Vec3 way = clock_ < unstickUntil_ ? unstickWay_ : nextStep(player, goal);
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
  // It hurries to a fight it knows of; through ground it has not seen it goes at a walk.
  input.sprint = !sight.visible && (sight.enemy || heard_);
}

eng::Vec3 AutoplayBot::nextStep(const kit::Player& player, eng::Vec3 goal) {
  eng::Vec3 place = player.object().transform().position();
  bool stale = route_.empty() || clock_ - routeAt_ >= kRouteSeconds ||
               eng::distance(flat(goal), flat(routeGoal_)) > kGoalMoved;
  const kit::NavMesh* mesh = navMesh();
  if (stale && mesh) {
    eng::Vec3 down{0, kPlayerHalfHeight, 0};
    route_ = mesh->path(place - down, goal - eng::Vec3{0, kEyeAboveFeet, 0});
    routeGoal_ = goal;
    routeAt_ = clock_;
  }
  while (!route_.empty() && eng::distance(flat(place), flat(route_.front())) < kWaypointReached)
    route_.erase(route_.begin());
  eng::Vec3 toward = route_.empty() ? goal : route_.front();
  return flat(toward - place).normalized();
}

const kit::NavMesh* AutoplayBot::navMesh() const {
  kit::LevelNavigation* navigation = kit::activeNavigation(engine_);
  const kit::NavMesh* mesh = navigation ? &navigation->mesh() : nullptr;
  return mesh && !mesh->empty() ? mesh : nullptr;
}

}  // namespace bot
