#include "game/kit/enemy_ai.h"

#include <algorithm>
#include <cmath>

#include "engine/physics.h"
#include "game/kit/hierarchy.h"
#include "game/kit/layers.h"
#include "game/kit/player.h"
#include "game/kit/player_controller.h"

namespace kit {

namespace {

constexpr eng::Vec3 kEyeHeight{0, 0.95f, 0};       // the head, above the body's centre
constexpr eng::Vec3 kPlayerEyeHeight{0, 0.7f, 0};  // a player without a camera rig
constexpr float kArrived = 0.6f;                   // close enough to a point walked to
constexpr float kWallMargin = 0.5f;                // keeps the body off the walls
constexpr float kShoulder = 0.4f;                  // half the body's width, turned any way
constexpr float kAimTolerance = 12;                // degrees off the player it still shoots
constexpr float kFarChance = 0.2f;                 // share of its accuracy left at sight range
// Ways around a wall, tried in turn: straight on, then ever wider off to a side.
constexpr float kDetours[] = {0, 30, 60, 90, 135};

eng::Vec3 flat(eng::Vec3 v) {
  return eng::Vec3{v.x, 0, v.z};
}

eng::Vec3 turned(eng::Vec3 v, float degrees) {
  float c = std::cos(degrees * eng::kDegToRad), s = std::sin(degrees * eng::kDegToRad);
  return {v.x * c + v.z * s, 0, -v.x * s + v.z * c};
}

}  // namespace

eng::Vec3 playerEye(const Player& player) {
  const auto* controller = player.sibling<PlayerController>();
  if (const eng::Object* eye = controller ? controller->eye.get() : nullptr)
    return eye->transform().position();
  return player.object().transform().position() + kPlayerEyeHeight;
}

void EnemyAI::describe(eng::TypeBuilder<EnemyAI>& t) {
  t.field("sightRange", &EnemyAI::sightRange)
      .field("viewAngle", &EnemyAI::viewAngle)
      .field("hearingRange", &EnemyAI::hearingRange)
      .field("reactionSeconds", &EnemyAI::reactionSeconds)
      .field("forgetSeconds", &EnemyAI::forgetSeconds)
      .field("walkSpeed", &EnemyAI::walkSpeed)
      .field("runSpeed", &EnemyAI::runSpeed)
      .field("turnSpeed", &EnemyAI::turnSpeed)
      .field("patrolRadius", &EnemyAI::patrolRadius)
      .field("attackRange", &EnemyAI::attackRange)
      .field("closeRange", &EnemyAI::closeRange)
      .field("fireInterval", &EnemyAI::fireInterval)
      .field("damage", &EnemyAI::damage)
      .field("accuracy", &EnemyAI::accuracy);
  t.property("state", &EnemyAI::state);
}

void EnemyAI::alert() {
  Player* player = target();
  if (!player) return;
  if (!alerted_) nextShotAt_ = engine().time().gameTime() + reactionSeconds;
  alerted_ = true;
  lastSeenAt_ = engine().time().gameTime();
  lastKnown_ = player->object().transform().position();
}

float EnemyAI::hitChance(float distance) const {
  float nearness = std::clamp(1 - distance / sightRange, kFarChance, 1.f);
  return accuracy * nearness;
}

void EnemyAI::onStart() {
  home_ = patrolTarget_ = object().transform().position();
  player_ = engine().findComponent<Player>();
}

Player* EnemyAI::target() {
  if (!player_) player_ = engine().findComponent<Player>();
  return player_.get();
}

eng::Vec3 EnemyAI::eye() const {
  return object().transform().position() + kEyeHeight;
}

bool EnemyAI::sees(const Player& player) const {
  eng::Vec3 from = eye();
  eng::Vec3 line = playerEye(player) - from;
  float distance = line.length();
  if (distance > sightRange) return false;
  if (!alerted_ && distance > hearingRange) {
    eng::Vec3 facing = flat(object().transform().forward()).normalized();
    if (facing.dot(flat(line).normalized()) < std::cos(viewAngle * eng::kDegToRad)) return false;
  }
  auto ray = eng::raycast(engine(), from, line, distance + 0.5f, layers::kSightMask,
                          eng::ObjectRef(object()));
  eng::Object* seen = ray ? ray->object.get() : nullptr;
  return seen && inSelfOrParents<Player>(*seen) == &player;
}

void EnemyAI::onUpdate() {
  float dt = engine().time().deltaTime();
  if (dt <= 0) return;
  double now = engine().time().gameTime();
  Player* player = target();
  bool huntable = player && player->alive();
  if (huntable && sees(*player)) {
    if (!alerted_) nextShotAt_ = now + reactionSeconds;
    alerted_ = true;
    lastSeenAt_ = now;
    lastKnown_ = player->object().transform().position();
    float distance = eng::distance(eye(), playerEye(*player));
    if (distance <= attackRange) return attack(*player, distance, dt);
  }
  if (alerted_ && (!huntable || now - lastSeenAt_ > forgetSeconds)) alerted_ = false;
  if (alerted_)
    hunt(dt);
  else
    patrol(dt);
}

void EnemyAI::attack(Player& player, float distance, float dt) {
  state_ = State::Attack;
  float offAim = turnTowards(player.object().transform().position(), dt);
  if (distance > closeRange)
    walk(flat(lastKnown_ - object().transform().position()), walkSpeed * dt, dt);
  double now = engine().time().gameTime();
  if (offAim > kAimTolerance || now < nextShotAt_) return;
  eng::Random& random = engine().random();
  // A little unevenness keeps a group of enemies from firing in step.
  nextShotAt_ = now + fireInterval * (0.8f + 0.4f * random.value01());
  if (random.value01() < hitChance(distance)) player.takeHit(damage);
}

void EnemyAI::hunt(float dt) {
  state_ = State::Chase;
  eng::Vec3 toward = flat(lastKnown_ - object().transform().position());
  if (toward.length() < kArrived) {
    alerted_ = false;
    return;
  }
  // Boxed in, it stays on its guard facing the player's way until it forgets him, rather than
  // strolling off on patrol: whoever comes round the corner is met at once.
  if (!walk(toward, runSpeed * dt, dt)) turnTowards(lastKnown_, dt);
}

void EnemyAI::patrol(float dt) {
  state_ = State::Patrol;
  double now = engine().time().gameTime();
  if (now < patrolWaitUntil_) return;
  eng::Vec3 toward = flat(patrolTarget_ - object().transform().position());
  if (toward.length() >= kArrived && walk(toward, walkSpeed * dt, dt)) return;
  // Arrived or boxed in: stand a moment, then pick the next point around home.
  eng::Random& random = engine().random();
  patrolWaitUntil_ = now + 1 + 2 * random.value01();
  float angle = 360 * random.value01();
  float reach = patrolRadius * std::sqrt(random.value01());
  patrolTarget_ = home_ + turned({0, 0, reach}, angle);
}

bool EnemyAI::walk(eng::Vec3 direction, float step, float dt) {
  eng::Vec3 ahead = direction.normalized();
  if (ahead.length() == 0) return false;
  eng::Vec3 body = object().transform().position();
  // Keeps going round the side it chose, or it would dither in front of the wall.
  for (float side : {detourSide_, -detourSide_}) {
    for (float detour : kDetours) {
      eng::Vec3 way = turned(ahead, detour * side);
      if (blocked(body, way, step)) continue;
      if (detour != 0) detourSide_ = side;
      object().transform().setPosition(body + way * step);
      if (state_ != State::Attack) turnTowards(body + way, dt);
      return true;
    }
  }
  return false;
}

// Rays from the middle and both shoulders, so walking along a wall does not graze it.
bool EnemyAI::blocked(eng::Vec3 body, eng::Vec3 way, float step) const {
  eng::Vec3 side = eng::Vec3{way.z, 0, -way.x} * kShoulder;
  for (eng::Vec3 from : {body, body + side, body - side}) {
    if (eng::raycast(engine(), from, way, step + kWallMargin, layers::bit(layers::kLevel),
                     eng::ObjectRef(object())))
      return true;
  }
  return false;
}

float EnemyAI::turnTowards(eng::Vec3 point, float dt) {
  eng::Vec3 line = flat(point - object().transform().position());
  if (line.length() < 1e-4f) return 0;
  eng::Vec3 euler = object().transform().eulerAngles();
  float wanted = std::atan2(line.x, line.z) * eng::kRadToDeg;
  float left = std::remainder(wanted - euler.y, 360.f);
  float turn = std::clamp(left, -turnSpeed * dt, turnSpeed * dt);
  object().transform().setEulerAngles({0, euler.y + turn, 0});
  return std::fabs(left - turn);
}

}  // namespace kit
