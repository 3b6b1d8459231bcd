#include "game/kit/enemy_ai.h"

#include <algorithm>
#include <cmath>

#include "engine/physics.h"
#include "engine/render.h"
#include "game/kit/enemy.h"
#include "game/kit/enemy_body.h"
#include "game/kit/explosion.h"
#include "game/kit/grenade.h"
#include "game/kit/hierarchy.h"
#include "game/kit/layers.h"
#include "game/kit/level_navigation.h"
#include "game/kit/player.h"
#include "game/kit/player_controller.h"
#include "game/sound/clip_names.h"
#include "game/sound/world_sounds.h"

namespace kit {

namespace {

constexpr float kBodyCentre = kEnemyBodyHeight / 2;                   // above the feet
constexpr eng::Vec3 kEyeHeight{0, kEnemyEyeHeight - kBodyCentre, 0};  // above the body's centre
constexpr eng::Vec3 kPlayerEyeHeight{0, 0.7f, 0};  // a player without a camera rig
constexpr float kArrived = 0.6f;                   // close enough to a point walked to
constexpr float kOffMesh = 0.6f;                   // farther than this from walkable ground
constexpr double kRepathSeconds = 0.5;             // a route is planned again this often
constexpr float kRepathMoved = 1;                  // ... or when its goal has moved this far
constexpr float kAimTolerance = 12;                // degrees off the player it still shoots
constexpr double kBurstGap = 0.12;                 // between the shots of one burst
constexpr double kTracerSeconds = 1;               // how long a shot's tracer is kept
constexpr float kClearOfHead = 0.3f;               // sight and shots start this far out of the head
constexpr eng::Vec3 kPlayerChest{0, 0.3f, 0};      // above the player's capsule centre
constexpr float kSearchRadius = 8;                 // it looks round where the player was lost
constexpr float kCampRadius = 2;                   // moving less than this is staying put
constexpr float kThrowFrom = 8, kThrowTo = 30;
constexpr float kLobSeconds = 1.2f;  // a thrown grenade's flight
constexpr float kFuseAfterLanding = 0.6f;
constexpr eng::Vec3 kGravity{0, -9.81f, 0};
// An enemy's grenade: smaller than the player's, its falloff the same.
constexpr float kEnemyBlastRadius = 6, kEnemyBlastDamage = 70, kEnemyBlastForce = 30;
constexpr float kAlertedSight = 1.5f;  // its sight once it knows where to look
constexpr float kNightSight = 0.8f;    // share of its sight left at night
constexpr float kFogThickness = 15;    // fog of density d leaves 1 / (1 + 15 d)
// An enemy casts its line of sight on one frame in this many (at 60 frames a second, a twentieth
// of a second between looks, well inside its reaction time); the enemies take turns.
constexpr long long kSightRound = 3;
// Its rhythm behind cover: ducked for about this long between peeks, out for at most this long
// (the player's moment to hit it), and its first shot no sooner than this after stepping out.
constexpr double kDuckSeconds = 1.8, kLongestPeek = 2.0, kPeekAim = 0.6;
constexpr double kCoverAgain = 2;     // having found no cover, it looks again after this
constexpr float kOnSpot = 0.1f;       // at a cover's spot
constexpr double kLookSettles = 0.1;  // longer than a sight round
constexpr double kCoverRunSlack = 1;
constexpr float kCloseQuarters = 6;  // nearer than this, no box between them is cover
// Its aim, in degrees of one standard deviation. A steady soldier's settled spread, and what a
// wild one adds to it; on a first look it is wider by this share, settling over seconds (a
// marksman settles slowly); it widens by so much for each m/s the player moves (a marksman is
// deadly on a player who keeps still and far less on one who moves), by this share when it moved
// itself, by one more spread over this distance, and by this share fully suppressed.
constexpr float kSteadiest = 0.35f, kWildest = 2.2f;
constexpr float kFirstLook = 1.0f;
constexpr float kSettleSeconds = 1.2f, kMarksmanSettleSeconds = 2.5f;
constexpr float kPerPlayerSpeed = 0.12f, kMarksmanPerPlayerSpeed = 0.35f;
constexpr float kOwnMotion = 0.8f;
constexpr float kFarSpread = 120;
constexpr float kSuppressedSpread = 1.5f;
constexpr float kSuppressionFade = 0.6f;  // a second
constexpr float kDuckUnderFire = 0.6f;    // suppressed this much, a peeking soldier ducks back
constexpr float kNearMiss = 2.5f;         // a shot passing this close to its head shakes it
constexpr double kAimLag = 0.08;          // it aims where the player was this long ago
constexpr float kFastestPlayer = 15;      // faster than this he was moved, not running
// Heard, a shot's bearing is off by up to this many degrees and its distance by this share.
constexpr float kHeardBearing = 20, kHeardDistance = 0.3f;
// A soldier who sees the player tells his mates this near, this often.
constexpr float kCallOutReach = 30;
constexpr double kCallOutEvery = 1.5;
// Below this share of its hit points it falls back this far, to a cover behind it.
constexpr float kFallBackBelow = 0.35f, kFallBackDistance = 12;
// A grenade come down within its blast radius and this much more sends it running, for so long.
constexpr float kGrenadeFear = 1.5f, kGrenadeLanded = 1.5f;
constexpr double kDodgeSeconds = 2.5;
constexpr int kEmptyPeeks = 3;
constexpr float kStandToFire = 0.5f;
// A rifleman in the open whose man has held one spot this long out of his sight, seen lately,
// works round his side, one man at a time, to a point this far out beside him; he gives it up after
// so long.
constexpr double kFlankAfter = 5, kFlankSeconds = 8, kFlankSeenWithin = 6;
constexpr float kFlankOut = 12;  // of its reach: nearer, it stops to aim  // peeks in a row that
                                 // find nobody, and it goes looking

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
      .field("accuracy", &EnemyAI::accuracy)
      .field("burst", &EnemyAI::burst)
      .field("glintSeconds", &EnemyAI::glintSeconds)
      .field("holdsPosition", &EnemyAI::holdsPosition)
      .field("guardRadius", &EnemyAI::guardRadius)
      .field("coverRadius", &EnemyAI::coverRadius);
  t.property("state", &EnemyAI::state)
      .property("pose", &EnemyAI::pose)
      .property("role", &EnemyAI::role)
      .property("glinting", &EnemyAI::glinting)
      .property("ducked", &EnemyAI::ducked)
      .property("tactic", &EnemyAI::tactic)
      .property("inCover", &EnemyAI::inCover)
      .property("reloading", &EnemyAI::reloading);
}

EnemyAI::Tactic EnemyAI::tactic() const {
  if (!alerted_) return Tactic::Idle;
  if (engine().time().gameTime() < dodgeUntil_) return Tactic::Move;
  if (cover_ < 0) return flanking_ ? Tactic::Flank : Tactic::Alert;
  switch (coverStep_) {
    case CoverStep::Taking:
      return fallingBack_ ? Tactic::Retreat : Tactic::Move;
    case CoverStep::Peeking:
      return Tactic::Peek;
    case CoverStep::Ducked:
    case CoverStep::Returning:
      break;
  }
  return Tactic::Cover;
}

std::string_view tacticName(EnemyAI::Tactic tactic) {
  static constexpr std::string_view kNames[] = {"idle", "alert", "cover",  "peek",
                                                "move", "flank", "retreat"};
  return kNames[static_cast<int>(tactic)];
}

void EnemyAI::learn(eng::Vec3 where) {
  double now = engine().time().gameTime();
  if (!alerted_) nextShotAt_ = now + reactionSeconds;
  if (firstAlertedAt_ < 0) firstAlertedAt_ = now;
  alerted_ = true;
  lastSeenAt_ = now;
  lastKnown_ = where;
}

void EnemyAI::alert() {
  if (Player* player = target()) learn(player->object().transform().position());
}

void EnemyAI::hear(eng::Vec3 where) {
  // Which way and how far, roughly: it searches about there.
  eng::Random& random = engine().random();
  eng::Vec3 from = object().transform().position();
  float bearing = kHeardBearing * (2 * random.value01() - 1);
  float reach = 1 + kHeardDistance * (2 * random.value01() - 1);
  learn(from + turned(where - from, bearing) * reach + eng::Vec3{0, where.y - from.y, 0});
}

void EnemyAI::toldOf(eng::Vec3 where) {
  learn(where);
}

void EnemyAI::suppress(float strength) {
  suppression_ = std::min(1.f, suppression_ + strength);
}

bool EnemyAI::reloading() const {
  return engine().time().gameTime() < reloadUntil_;
}

float EnemyAI::aimError(float distance) const {
  float steadiness = std::max(accuracy, 0.f);
  float settled =
      (kSteadiest + kWildest * std::max(0.f, 1 - steadiness)) / std::max(steadiness, 1.f);
  bool marksman = role_ == EnemyRole::Marksman;
  float looking =
      1 + kFirstLook * std::exp(-inSight_ / (marksman ? kMarksmanSettleSeconds : kSettleSeconds));
  float spread =
      settled * looking * (1 + distance / kFarSpread) +
      (marksman ? kMarksmanPerPlayerSpeed : kPerPlayerSpeed) * flat(playerVelocity_).length();
  if (moved_) spread *= 1 + kOwnMotion;
  return spread * (1 + kSuppressedSpread * suppression_);
}

double EnemyAI::secondsToFirstAlert() const {
  return firstAlertedAt_ < 0 ? -1 : firstAlertedAt_ - broughtInAt_;
}

void EnemyAI::takeRole(EnemyRole role) {
  const RoleTraits& t = traitsOf(role);
  role_ = role;
  sightRange = t.sightRange;
  viewAngle = t.viewAngle;
  // A marksman already fires from as far as he sees and a rusher is meant to close in: the
  // level lengthens the riflemen's reach alone.
  attackRange = t.attackRange * (role == EnemyRole::Rifleman ? riflemanReach : 1);
  closeRange = t.closeRange;
  runSpeed = t.runSpeed;
  accuracy *= t.accuracyScale;
  damage *= t.damageScale;
  fireInterval *= t.intervalScale;
  burst = t.burst;
  glintSeconds = t.glintSeconds;
  holdsPosition = t.holdsPosition;
  guardRadius = t.guardRadius;
  coverRadius = t.coverRadius;
  grenades = t.grenades;
  magazine = t.magazine;
  roundsLeft_ = -1;
}

bool EnemyAI::glinting() const {
  return glintFrom_ >= 0 && engine().time().gameTime() < glintFrom_ + glintSeconds;
}

float EnemyAI::sight() const {
  const eng::RenderSettings& scene = engine().render();
  float range = sightRange;
  if (scene.fog) range /= 1 + kFogThickness * scene.fogDensity;
  if (eng::activeLighting(engine()).night) range *= kNightSight;
  // Told where the player is, it picks him out farther off.
  return alerted_ ? range * kAlertedSight : range;
}

void EnemyAI::onStart() {
  // Brought in on a designed post, it steps onto the walkable ground nearest it, unless a wall
  // stands between.
  if (const NavMesh* mesh = navMesh())
    if (auto ground = mesh->nearest(feet(), 1.5f, 1.5f)) {
      eng::Vec3 body = object().transform().position();
      eng::Vec3 step = *ground + eng::Vec3{0, kBodyCentre, 0} - body;
      if (step.length() < 0.05f ||
          !eng::raycast(engine(), body, step, step.length(), layers::bit(layers::kLevel),
                        eng::ObjectRef(object())))
        placeFeet(*ground);
    }
  home_ = patrolTarget_ = object().transform().position();
  broughtInAt_ = engine().time().gameTime();
  player_ = engine().findComponent<Player>();
  // Its turn among the scene's enemies, by the order they were brought in.
  auto enemies = engine().componentsOfType(kTypeName);
  auto mine = std::find(enemies.begin(), enemies.end(), this);
  sightTurn_ = static_cast<int>((mine - enemies.begin()) % kSightRound);
}

LevelNavigation* EnemyAI::navigation() const {
  LevelNavigation* known = navigation_.get();
  if (known && known->object().activeInHierarchy()) return known;
  known = activeNavigation(engine());
  navigation_ = known;
  steppedOnMesh_ = false;  // on other ground now
  return known;
}

const NavMesh* EnemyAI::navMesh() const {
  LevelNavigation* navigation = this->navigation();
  const NavMesh* mesh = navigation ? &navigation->mesh() : nullptr;
  return mesh && !mesh->empty() ? mesh : nullptr;
}

eng::Vec3 EnemyAI::feet() const {
  return object().transform().position() - eng::Vec3{0, kBodyCentre, 0};
}

void EnemyAI::placeFeet(eng::Vec3 ground) {
  object().transform().setPosition(ground + eng::Vec3{0, kBodyCentre, 0});
}

Player* EnemyAI::target() {
  if (!player_) player_ = engine().findComponent<Player>();
  return player_.get();
}

eng::Vec3 EnemyAI::eye() const {
  return object().transform().position() + kEyeHeight;
}

bool EnemyAI::sees(const Player& player) {
  eng::Vec3 line = playerEye(player) - eye();
  float distance = line.length();
  bool inView = distance <= sight() && distance >= 1e-3f;
  if (inView && !alerted_ && distance > hearingRange) {
    eng::Vec3 facing = flat(object().transform().forward()).normalized();
    inView = facing.dot(flat(line).normalized()) >= std::cos(viewAngle * eng::kDegToRad);
  }
  // Out of view, the next time he is in it the line is cast at once.
  if (!inView) {
    lineLooked_ = false;
    return false;
  }
  if (lineLooked_ && (engine().time().frameCount() + sightTurn_) % kSightRound != 0)
    return lineClear_;
  // Walls and other soldiers stand in the way alike; the line ends just past him.
  eng::Vec3 way = line * (1 / distance);
  auto ray = eng::raycast(engine(), eye() + way * kClearOfHead, way, distance + 0.5f,
                          layers::kSightMask, eng::ObjectRef(object()));
  eng::Object* seen = ray ? ray->object.get() : nullptr;
  lineLooked_ = true;
  lineClear_ = seen && inSelfOrParents<Player>(*seen) == &player;
  return lineClear_;
}

void EnemyAI::onUpdate() {
  float dt = engine().time().deltaTime();
  if (dt <= 0) return;
  double now = engine().time().gameTime();
  Player* player = target();
  bool huntable = player && player->alive();
  bool seen = huntable && sees(*player);
  float distance = 0;
  if (seen) {
    learn(player->object().transform().position());
    distance = eng::distance(eye(), playerEye(*player));
    callOut(lastKnown_);
  }
  watch(huntable ? player : nullptr, seen, dt);
  if (alerted_ && (!huntable || now - lastSeenAt_ > forgetSeconds)) alerted_ = false;
  if (!alerted_ && cover_ >= 0) leaveCover(now);
  const eng::Vec3 before = object().transform().position();
  act(huntable ? player : nullptr, seen, distance, dt);
  moved_ = flat(object().transform().position() - before).length() > 1e-3f;
  if (alerted_) {
    alertedSeconds_ += dt;
    if (inCover()) coveredSeconds_ += dt;
  }
}

void EnemyAI::watch(const Player* player, bool seen, float dt) {
  suppression_ = std::max(0.f, suppression_ - kSuppressionFade * dt);
  inSight_ = seen ? inSight_ + dt : std::max(0.f, inSight_ - 2 * dt);
  if (!player) {
    playerWatched_ = false;
    return;
  }
  eng::Vec3 at = player->object().transform().position();
  if (playerWatched_) {
    eng::Vec3 velocity = (at - playerWas_) * (1 / dt);
    if (velocity.length() > kFastestPlayer) velocity = {};
    playerVelocity_ = playerVelocity_ + (velocity - playerVelocity_) * std::min(1.f, 6 * dt);
  }
  playerWas_ = at;
  playerWatched_ = true;
  if (flat(at - heldPlace_).length() > kCampRadius) {
    heldPlace_ = at;
    heldSince_ = engine().time().gameTime();
  }
}

bool EnemyAI::flank(bool seen, float dt) {
  double now = engine().time().gameTime();
  eng::Vec3 here = object().transform().position();
  if (!flanking_) {
    if (seen || role_ != EnemyRole::Rifleman || !alerted_ || cover_ >= 0 ||
        now - heldSince_ < kFlankAfter || now - lastSeenAt_ > kFlankSeenWithin)
      return false;
    for (eng::Component* c : engine().componentsOfType(kTypeName))
      if (static_cast<EnemyAI*>(c)->flanking_) return false;
    eng::Vec3 line = flat(lastKnown_ - here);
    if (line.length() < kCloseQuarters) return false;
    eng::Vec3 across = eng::Vec3{line.z, 0, -line.x}.normalized() * (sightTurn_ % 2 ? 1.f : -1.f);
    flankTo_ = guarded(lastKnown_ + across * kFlankOut);
    flanking_ = true;
    flankUntil_ = now + kFlankSeconds;
  }
  if (now >= flankUntil_ || flat(flankTo_ - here).length() < kArrived ||
      !walkTo(flankTo_, runSpeed * dt, dt)) {
    flanking_ = false;
    heldSince_ = now;  // it tries again only if he holds on there
    return false;
  }
  state_ = State::Chase;
  pose_ = Pose::Run;
  return true;
}

void EnemyAI::callOut(eng::Vec3 where) {
  double now = engine().time().gameTime();
  if (now < calledOutAt_ + kCallOutEvery) return;
  calledOutAt_ = now;
  eng::Vec3 here = object().transform().position();
  for (eng::Component* c : engine().componentsOfType(kTypeName)) {
    auto* mate = static_cast<EnemyAI*>(c);
    if (mate != this && mate->isActiveAndEnabled() &&
        eng::distance(mate->object().transform().position(), here) <= kCallOutReach)
      mate->toldOf(where);
  }
}

bool EnemyAI::dodgeGrenade(float dt) {
  double now = engine().time().gameTime();
  if (now < dodgeUntil_) {
    state_ = State::Chase;
    pose_ = Pose::Run;
    if (flat(dodgeTo_ - object().transform().position()).length() > kArrived &&
        walkTo(dodgeTo_, runSpeed * dt, dt))
      return true;
    dodgeUntil_ = 0;
    return false;
  }
  if ((engine().time().frameCount() + sightTurn_) % kSightRound != 0) return false;
  for (eng::Component* c : engine().componentsOfType(Grenade::kTypeName)) {
    const auto* grenade = static_cast<Grenade*>(c);
    if (grenade->blast.hurtsPlayer) continue;  // a mate's
    eng::Vec3 at = grenade->object().transform().position();
    eng::Vec3 away = flat(feet() - at);
    float reach = grenade->blast.radius + kGrenadeFear;
    if (away.length() >= reach || at.y - feet().y > kGrenadeLanded) continue;
    eng::Vec3 way =
        away.length() > 0.1f ? away.normalized() : flat(object().transform().forward()) * -1.f;
    dodgeTo_ = object().transform().position() + way * (reach - away.length() + 1);
    dodgeUntil_ = now + kDodgeSeconds;
    if (cover_ >= 0) leaveCover(dodgeUntil_);
    route_.clear();
    return true;
  }
  return false;
}

bool EnemyAI::shouldFallBack() const {
  const auto* body = sibling<Enemy>();
  return !fellBack_ && body && body->hitPoints < kFallBackBelow * body->maxHitPoints;
}

void EnemyAI::act(Player* player, bool seen, float distance, float dt) {
  if (dodgeGrenade(dt)) return;
  if (alerted_ && player && fightFromCover(*player, seen, distance, dt)) return;
  if (flank(seen, dt)) return;
  if (seen && distance <= attackRange) return attack(*player, distance, dt);
  if (alerted_)
    hunt(dt);
  else
    patrol(dt);
}

void EnemyAI::attack(Player& player, float distance, float dt) {
  state_ = State::Attack;
  pose_ = Pose::Aim;
  float offAim = turnTowards(player.object().transform().position(), dt);
  // A rusher fires on the run; anyone else closes in only from far, and stands to aim nearer.
  bool closing = role_ == EnemyRole::Rusher || distance > attackRange * kStandToFire;
  if (!holdsPosition && closing && distance > closeRange &&
      walkTo(guarded(lastKnown_), runSpeed * dt, dt))
    pose_ = Pose::Run;
  pullTrigger(player, distance, offAim);
}

bool EnemyAI::pullTrigger(Player& player, float distance, float offAim) {
  double now = engine().time().gameTime();
  if (roundsLeft_ < 0) roundsLeft_ = magazine;
  if (offAim > kAimTolerance || now < nextShotAt_ || now < reloadUntil_) return false;
  if (shotsLeft_ == 0 && throwAtCamper(player, distance)) {
    nextShotAt_ = now + fireInterval;
    return true;
  }
  // A marksman's scope glints for a moment before each shot: the player's warning.
  if (shotsLeft_ == 0 && glintSeconds > 0) {
    if (glintFrom_ < 0) glintFrom_ = now;
    if (now < glintFrom_ + glintSeconds) return false;
  }
  if (shotsLeft_ == 0) shotsLeft_ = burst;
  fire(player, distance);
  pose_ = Pose::Fire;
  if (--shotsLeft_ > 0 && roundsLeft_ > 0) {
    nextShotAt_ = now + kBurstGap;
    return false;
  }
  shotsLeft_ = 0;
  glintFrom_ = -1;
  // A little unevenness keeps a group of enemies from firing in step.
  nextShotAt_ = now + fireInterval * (0.8f + 0.4f * engine().random().value01());
  if (roundsLeft_ <= 0) {
    roundsLeft_ = magazine;
    reloadUntil_ = now + reloadSeconds;
  }
  return true;
}

const std::vector<CoverPoint>* EnemyAI::covers() const {
  LevelNavigation* navigation = this->navigation();
  if (!navigation || navigation->mesh().empty() || navigation->covers().empty()) return nullptr;
  return &navigation->covers();
}

const CoverPoint* EnemyAI::cover() const {
  const std::vector<CoverPoint>* all = cover_ >= 0 ? covers() : nullptr;
  return all && cover_ < static_cast<int>(all->size()) ? &(*all)[cover_] : nullptr;
}

bool EnemyAI::takeCover(eng::Vec3 threat, int leaving, bool fallingBack) {
  // A player it sees out of its rifle's reach is still worth hiding from.
  CoverSearch search{
      home_, coverRadius, feet(), threat, kCloseQuarters, std::max(attackRange, sight()), {}};
  if (fallingBack) {
    eng::Vec3 away = flat(feet() - threat);
    float far = away.length();
    search.post = feet() + (far > 0.1f ? away * (kFallBackDistance / far) : eng::Vec3{});
    search.radius = kFallBackDistance;
    search.nearest = far + 2;  // behind him, not in front
  }
  if (leaving >= 0) search.unavailable.push_back(leaving);
  // A mate's cover is his.
  for (eng::Component* c : engine().componentsOfType(kTypeName)) {
    auto* mate = static_cast<EnemyAI*>(c);
    if (mate != this && mate->cover_ >= 0 && mate->isActiveAndEnabled())
      search.unavailable.push_back(mate->cover_);
  }
  cover_ = chooseCover(engine(), *covers(), search);
  coverStep_ = CoverStep::Taking;
  fallingBack_ = fallingBack && cover_ >= 0;
  emptyPeeks_ = 0;
  // Time enough to run there twice over, round what stands in the way.
  if (cover_ >= 0)
    coverStepUntil_ = engine().time().gameTime() + kCoverRunSlack +
                      2 * flat((*covers())[cover_].feet - feet()).length() / runSpeed;
  route_.clear();
  return cover_ >= 0;
}

void EnemyAI::leaveCover(double againAt) {
  cover_ = -1;
  coverStep_ = CoverStep::Taking;
  fallingBack_ = false;
  coverAgainAt_ = againAt;
  route_.clear();
}

bool EnemyAI::fightFromCover(Player& player, bool seen, float distance, float dt) {
  const std::vector<CoverPoint>* all = coverRadius > 0 ? covers() : nullptr;
  if (!all) return false;
  double now = engine().time().gameTime();
  // Where it looks for the player: his eye where it last saw or heard him.
  eng::Vec3 threat = lastKnown_ + playerEye(player) - player.object().transform().position();
  if (cover_ >= static_cast<int>(all->size())) leaveCover(now);  // the level was baked again
  // Come this close, he is met in the open: no box between them is cover any more.
  if (seen && distance < kCloseQuarters) {
    leaveCover(now + kCoverAgain);
    return false;
  }
  // Badly hurt, it falls back behind its mates, once.
  if (shouldFallBack()) {
    fellBack_ = true;
    if (takeCover(threat, cover_, true)) return true;
  }
  if (cover_ < 0) {
    if (now < coverAgainAt_) return false;
    if (!takeCover(threat)) {
      leaveCover(now + kCoverAgain);
      return false;
    }
  }
  const CoverPoint spot = (*all)[cover_];
  const eng::Vec3 body{0, kBodyCentre, 0};
  auto at = [&](eng::Vec3 point) { return flat(point - feet()).length() < kOnSpot; };
  switch (coverStep_) {
    case CoverStep::Taking:
      state_ = State::Chase;
      pose_ = Pose::Run;
      // On its way while it gets on: stuck on the way, it gives the cover up.
      if (!at(spot.feet) && now < coverStepUntil_ && walkTo(spot.feet + body, runSpeed * dt, dt))
        return true;
      if (flat(spot.feet - feet()).length() > kArrived) {  // no way there
        leaveCover(now + kCoverAgain);
        return false;
      }
      duck(now);
      return true;
    case CoverStep::Ducked:
      state_ = State::Attack;
      pose_ = Pose::Idle;  // the rifle down, clear of the box
      // He has a line to it past the box: flanked, it runs for a cover that hides it from him.
      // (Its last look from the peek may stand for a frame or two after it ducks.)
      if (seen && now >= duckedAt_ + kLookSettles) {
        if (takeCover(threat, cover_)) return true;
        leaveCover(now + kCoverAgain);
        return false;
      }
      // Its shoulder to the box, it looks along it to the edge it will step out past; it reloads
      // down here.
      turnTowards(spot.peek, dt);
      if (now >= coverStepUntil_ && !reloading()) {
        coverStep_ = CoverStep::Peeking;
        coverStepUntil_ = now + kLongestPeek;
        nextShotAt_ = std::max(nextShotAt_, now + kPeekAim);
      }
      return true;
    case CoverStep::Peeking: {
      state_ = State::Attack;
      pose_ = Pose::Aim;
      if (!sideStep(spot.peek, runSpeed * dt)) pose_ = Pose::Walk;
      if (seen) emptyPeeks_ = 0;
      // Hit or shot at, or out of rounds, it goes back down.
      if (suppression_ >= kDuckUnderFire || reloading()) {
        shotsLeft_ = 0;
        coverStep_ = CoverStep::Returning;
        return true;
      }
      if (!seen) {
        turnTowards(lastKnown_, dt);
      } else if (float offAim = turnTowards(player.object().transform().position(), dt);
                 distance <= attackRange && pullTrigger(player, distance, offAim)) {
        coverStep_ = CoverStep::Returning;
        return true;
      }
      if (now < coverStepUntil_ || shotsLeft_ > 0) return true;
      // He is not where it peeked for him, time after time: it goes after him. Seen out of its
      // reach, it waits for him behind its cover.
      if (!seen && ++emptyPeeks_ >= kEmptyPeeks) {
        leaveCover(now + kCoverAgain);
        return false;
      }
      coverStep_ = CoverStep::Returning;
      return true;
    }
    case CoverStep::Returning:
      state_ = State::Attack;
      pose_ = Pose::Walk;
      if (sideStep(spot.feet, runSpeed * dt)) duck(now);
      return true;
  }
  return false;
}

void EnemyAI::duck(double now) {
  coverStep_ = CoverStep::Ducked;
  fallingBack_ = false;
  duckedAt_ = now;
  coverStepUntil_ = now + kDuckSeconds * (0.7 + 0.6 * engine().random().value01());
}

bool EnemyAI::sideStep(eng::Vec3 to, float step) {
  eng::Vec3 from = feet(), way = to - from;
  float length = flat(way).length();
  if (length <= step) {
    placeFeet(to);
    return true;
  }
  placeFeet(from + way * (step / length));
  return false;
}

bool EnemyAI::throwAtCamper(Player& player, float distance) {
  double now = engine().time().gameTime();
  eng::Vec3 at = player.object().transform().position();
  if (eng::distance(flat(at), flat(campPlace_)) > kCampRadius) {
    campPlace_ = at;
    campSince_ = now;
  }
  if (grenades <= 0 || now - campSince_ < campSeconds || distance < kThrowFrom ||
      distance > kThrowTo)
    return false;
  --grenades;
  campSince_ = now;
  // A lob that comes down on him after a fixed flight time.
  eng::Vec3 from = eye() + eng::Vec3{0, 0.3f, 0};
  eng::Vec3 target = at - eng::Vec3{0, 0.8f, 0};
  eng::Vec3 velocity = (target - from) * (1 / kLobSeconds) - kGravity * (0.5f * kLobSeconds);
  Blast blast{kEnemyBlastRadius, kEnemyBlastDamage, kEnemyBlastForce, true};
  spawnGrenade(engine(), from, velocity, kLobSeconds + kFuseAfterLanding, blast);
  return true;
}

// A shot along a real line: aimed at the player's chest where it saw him a moment ago, strayed
// as its aim strays now; whatever the line meets first takes it, so cover and other soldiers
// stop shots.
void EnemyAI::fire(Player& player, float distance) {
  eng::Random& random = engine().random();
  eng::Vec3 chest = player.object().transform().position() + kPlayerChest -
                    playerVelocity_ * static_cast<float>(kAimLag);
  eng::Vec3 toward = (chest - eye()).normalized();
  eng::Vec3 side = toward.cross({0, 1, 0}).normalized();
  eng::Vec3 up = side.cross(toward);
  // Two independent normal strays (Box-Muller), across and up.
  float spread = std::tan(aimError(distance) * eng::kDegToRad);
  float radius = spread * std::sqrt(-2 * std::log(std::max(random.value01(), 1e-6f)));
  float turn = 2 * 3.14159265f * random.value01();
  eng::Vec3 aim =
      eye() + toward + side * (radius * std::cos(turn)) + up * (radius * std::sin(turn));
  --roundsLeft_;
  eng::Vec3 way = (aim - eye()).normalized();
  eng::Vec3 from = eye() + way * kClearOfHead;
  float reach = distance + attackRange;
  auto ray = eng::raycast(engine(), from, way, reach, layers::kSightMask, eng::ObjectRef(object()));
  eng::Object* struck = ray ? ray->object.get() : nullptr;
  bool hitPlayer = struck && inSelfOrParents<Player>(*struck) == &player;
  double now = engine().time().gameTime();
  tracers_.push_back({from, ray ? ray->point : from + way * reach, now, hitPlayer});
  while (!tracers_.empty() && tracers_.front().at < now - kTracerSeconds)
    tracers_.erase(tracers_.begin());
  sound::playOn(object(), std::string(sound::clips::kEnemyShot));
  if (hitPlayer) player.takeHit(damage, from);
}

eng::Vec3 EnemyAI::guarded(eng::Vec3 goal) const {
  eng::Vec3 out = flat(goal - home_);
  float reach = out.length();
  if (reach <= guardRadius) return goal;
  return goal - out * (1 - guardRadius / reach);
}

void EnemyAI::hunt(float dt) {
  state_ = State::Chase;
  pose_ = Pose::Run;
  eng::Vec3 goal = guarded(lastKnown_);
  bool arrived = flat(goal - object().transform().position()).length() < kArrived;
  if (arrived && flat(goal - lastKnown_).length() > kArrived) {
    // As far from its post as it goes: it waits there, facing the player's way, for him to show.
    pose_ = Pose::Aim;
    turnTowards(lastKnown_, dt);
    return;
  }
  if (arrived) {
    // Not where it was last seen or heard: it searches round about until it forgets him.
    eng::Random& random = engine().random();
    float reach = kSearchRadius * std::sqrt(random.value01());
    lastKnown_ = lastKnown_ + turned({0, 0, reach}, 360 * random.value01());
    return;
  }
  // Boxed in, it stays on its guard facing the player's way until it forgets him, rather than
  // strolling off on patrol: whoever comes round the corner is met at once.
  if (!walkTo(goal, runSpeed * dt, dt)) {
    pose_ = Pose::Aim;
    turnTowards(lastKnown_, dt);
  }
}

void EnemyAI::patrol(float dt) {
  state_ = State::Patrol;
  pose_ = Pose::Idle;
  double now = engine().time().gameTime();
  if (now < patrolWaitUntil_) return;
  eng::Vec3 toward = flat(patrolTarget_ - object().transform().position());
  if (toward.length() >= kArrived && walkTo(patrolTarget_, walkSpeed * dt, dt)) {
    pose_ = Pose::Walk;
    return;
  }
  // Arrived or boxed in: stand a moment, then pick the next point around home.
  eng::Random& random = engine().random();
  patrolWaitUntil_ = now + 1 + 2 * random.value01();
  float angle = 360 * random.value01();
  float reach = patrolRadius * std::sqrt(random.value01());
  patrolTarget_ = home_ + turned({0, 0, reach}, angle);
}

bool EnemyAI::walkTo(eng::Vec3 goal, float step, float dt) {
  const NavMesh* mesh = navMesh();
  if (!mesh) return false;
  eng::Vec3 from = feet();
  // Walled in where no walkable ground is under it, it cannot take a step. Where its last step
  // left it, it is on the mesh without asking.
  if (!steppedOnMesh_ || object().transform().position() != steppedTo_) {
    auto ground = mesh->nearest(from, 1, 1);
    if (!ground || flat(*ground - from).length() > kOffMesh) return false;
    standingOn_ = 0;
  }
  double now = engine().time().gameTime();
  if (route_.empty() || now >= repathAt_ || eng::distance(goal, routeGoal_) > kRepathMoved) {
    route_ = mesh->path(from, goal - eng::Vec3{0, kBodyCentre, 0});
    routeGoal_ = goal;
    repathAt_ = now + kRepathSeconds;
    if (!route_.empty()) route_.erase(route_.begin());  // where it stands
  }
  while (!route_.empty() && flat(route_.front() - from).length() < 0.05f)
    route_.erase(route_.begin());
  if (route_.empty()) return false;
  eng::Vec3 way = flat(route_.front() - from);
  float length = way.length();
  eng::Vec3 target = from + way * (std::min(step, length) / length);
  placeFeet(mesh->moveAlong(from, target, &standingOn_));
  steppedOnMesh_ = true;
  steppedTo_ = object().transform().position();
  if (state_ != State::Attack) turnTowards(object().transform().position() + way, dt);
  return true;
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

std::vector<Tracer> recentEnemyShots(const eng::Engine& engine) {
  std::vector<Tracer> shots;
  double since = engine.time().gameTime() - kTracerSeconds;
  for (eng::Component* c : engine.componentsOfType(EnemyAI::kTypeName))
    for (const Tracer& t : static_cast<EnemyAI*>(c)->tracers())
      if (t.at >= since) shots.push_back(t);
  return shots;
}

void suppressAlong(eng::Engine& engine, eng::Vec3 from, eng::Vec3 to) {
  eng::Vec3 line = to - from;
  float length = line.length();
  if (length < 1e-3f) return;
  eng::Vec3 way = line * (1 / length);
  for (eng::Component* c : engine.componentsOfType(EnemyAI::kTypeName)) {
    auto* ai = static_cast<EnemyAI*>(c);
    if (!ai->isActiveAndEnabled()) continue;
    eng::Vec3 head = ai->object().transform().position() + kEyeHeight;
    float along = std::clamp((head - from).dot(way), 0.f, length);
    float miss = eng::distance(head, from + way * along);
    if (miss < kNearMiss) ai->suppress(1 - miss / kNearMiss);
  }
}

void makeNoise(eng::Engine& engine, eng::Vec3 where, float radius) {
  for (eng::Component* c : engine.componentsOfType(EnemyAI::kTypeName)) {
    auto* ai = static_cast<EnemyAI*>(c);
    if (ai->isActiveAndEnabled() &&
        eng::distance(ai->object().transform().position(), where) <= radius)
      ai->hear(where);
  }
}

}  // namespace kit
