#pragma once
// An enemy's behaviour: it patrols around where it was brought in and notices the player it can
// see: in front of it within its sight (shortened by fog and night), or close by in any
// direction, with nothing in the line, walls and other soldiers alike. It hears gunfire and
// blasts within their reach as a bearing and a rough distance and searches about there; it
// remembers where the player was last seen or heard, and a soldier who sees him calls it out to
// the mates near him. It fights as its role fights: after a reaction time its shots fly along its
// aim, which strays less the longer it keeps the player in sight and more while he moves, while it
// moves, with distance and while his shots land near it; cover and other soldiers stop them,
// each one left behind as a tracer. It reloads when its magazine is spent; a rifleman lobs a
// grenade at a player who camps, and works round the side of one who holds a spot out of its
// sight. A hit from the player on it or on a mate nearby tells it where the player is. A grenade
// come down beside it sends it running. It walks on the level's navigation mesh, round walls and
// up steps; without walkable ground under it, it holds its place.
// A soldier whose role takes cover fights from behind a tall box near its post that hides it from
// the player: it ducks there (and reloads there), steps out past the box's edge to fire a burst
// and steps back, ducks back at once when shot at, and when the player gets a line past the box,
// it moves to another that hides it from him; badly hurt, it falls back once to a cover behind.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "game/kit/cover_points.h"
#include "game/kit/enemy_role.h"

namespace kit {

class LevelNavigation;
class NavMesh;
class Player;

// One enemy shot's path, for the window to draw as a tracer.
struct Tracer {
  eng::Vec3 from, to;
  double at = 0;  // game time of the shot
  bool hitPlayer = false;
};

class EnemyAI : public eng::Behaviour<EnemyAI> {
 public:
  static constexpr std::string_view kTypeName = "EnemyAI";
  static void describe(eng::TypeBuilder<EnemyAI>& t);

  enum class State { Patrol, Chase, Attack };
  // What its body is doing, for the window to pose the figure.
  enum class Pose { Idle, Walk, Run, Aim, Fire };
  // What it is about in the fight, for the window and the driver to read: unaware of the player,
  // alerted and fighting or searching in the open, down behind cover, out past its edge to fire,
  // on its way to a cover, working round the player's side, falling back.
  enum class Tactic { Idle, Alert, Cover, Peek, Move, Flank, Retreat };

  float sightRange = 60;         // scene units, in clear daylight
  float viewAngle = 75;          // degrees either side of its facing
  float hearingRange = 10;       // the player is noticed within this, whatever its facing
  float reactionSeconds = 0.8f;  // from noticing to the first shot
  float forgetSeconds = 6;       // out of sight this long, it gives up the hunt
  float walkSpeed = 1.8f;
  float runSpeed = 3.8f;
  float turnSpeed = 240;  // degrees per second
  float patrolRadius = 6;
  float attackRange = 30;     // shoots from here on
  float riflemanReach = 1;    // the level's scale on a rifleman's attack range
  float closeRange = 8;       // stops closing in here
  float fireInterval = 1.2f;  // game seconds between bursts, roughly
  float damage = 6;           // per hit on the player
  float accuracy = 0.55f;     // how steady its aim is: 0 wild, 1 a marksman's, above 1 steadier
  int burst = 1;              // shots per trigger pull
  int magazine = 30;          // rounds between reloads
  float reloadSeconds = 2.5f;
  float glintSeconds = 0;  // a scope glint shows this long before each shot
  bool holdsPosition = false;
  float guardRadius = 1e6f;  // it goes after the player no farther than this from its post
  float coverRadius = 0;     // it takes cover within this of its post; 0 fights in the open
  int grenades = 0;          // lobbed at a player who stays put
  float campSeconds = 8;     // staying within a couple of metres this long is camping

  State state() const { return state_; }
  Pose pose() const { return pose_; }
  EnemyRole role() const { return role_; }
  // The scope's glint shows: a marksman is about to fire.
  bool glinting() const;
  // Takes on a role's traits, its damage, accuracy and rhythm scaled from the level's.
  void takeRole(EnemyRole role);
  // The player hit it or a mate nearby: it knows where the player is now.
  void alert();
  // Gunfire or a blast at where: it knows roughly which way it came from and how far, and
  // searches there.
  void hear(eng::Vec3 where);
  // A mate's call: the player was seen at where.
  void toldOf(eng::Vec3 where);
  // How far its shots stray now at distance from it: one standard deviation, in degrees. It
  // settles while it keeps the player in sight and widens with his movement, its own, the
  // distance and the shots landing near it.
  float aimError(float distance) const;
  // A shot of the player's struck or passed close by (strength 0 to 1): its aim is shaken for a
  // moment, and out peeking from cover it ducks back.
  void suppress(float strength);
  bool reloading() const;
  // How far it sees now: its sight, shortened by the scene's fog and by night, lengthened once it
  // knows where the player is.
  float sight() const;
  // Behind its cover, out of the player's sight, between peeks.
  bool ducked() const { return cover_ >= 0 && coverStep_ == CoverStep::Ducked; }
  // The cover it holds or is on its way to; null for none.
  const CoverPoint* cover() const;
  Tactic tactic() const;
  // Where it believes the player is (or was): where it saw him, or about where it heard him.
  eng::Vec3 lastKnown() const { return lastKnown_; }
  // Down behind a cover that hides it from the player.
  bool inCover() const { return ducked(); }
  // Game seconds it has spent alerted so far, and how many of them in cover.
  double alertedSeconds() const { return alertedSeconds_; }
  double coveredSeconds() const { return coveredSeconds_; }
  // Game seconds from its coming in to the first time it knew of the player; -1 while it never has.
  double secondsToFirstAlert() const;
  // Its shots of the last second, oldest first.
  const std::vector<Tracer>& tracers() const { return tracers_; }

  void onStart() override;
  void onUpdate() override;

 private:
  Player* target();
  // It knows the player is at (or came from) where: alerted, its first shot a reaction away.
  void learn(eng::Vec3 where);
  eng::Vec3 eye() const;
  // Whether the player is in its view with nothing in the line. The line is cast only every few
  // frames (the enemies taking turns); in between, the last cast's verdict stands.
  bool sees(const Player& player);
  // This frame's move: player is the one it may fight, null when there is none alive.
  void act(Player* player, bool seen, float distance, float dt);
  // Follows the player's motion and how long it has had him in sight, for its aim.
  void watch(const Player* player, bool seen, float dt);
  // Tells the mates near it where it sees the player, now and then.
  void callOut(eng::Vec3 where);
  // Runs from a live grenade come down within its blast; whether it is running.
  bool dodgeGrenade(float dt);
  // Works round the side of a player who holds one spot out of its sight; whether it is on its
  // way.
  bool flank(bool seen, float dt);
  // Badly hurt, it falls back to a cover farther from the player, once.
  bool shouldFallBack() const;
  void patrol(float dt);
  void attack(Player& player, float distance, float dt);
  // Aims and fires as its role does, aimed offAim degrees off him; whether the burst under way (or
  // a grenade) has just ended the trigger pull.
  bool pullTrigger(Player& player, float distance, float offAim);
  // Its fight from cover: taking one, ducked behind it, peeking out to fire. False when it has no
  // cover to fight from and fights in the open.
  bool fightFromCover(Player& player, bool seen, float distance, float dt);
  // Chooses a cover that hides it from an eye at threat, other than leaving; whether it found one.
  // Falling back, it looks for one behind it, away from the threat.
  bool takeCover(eng::Vec3 threat, int leaving = -1, bool fallingBack = false);
  void leaveCover(double againAt);
  void duck(double now);
  // A step of at most step straight towards to, between a cover and its peek (the mesh was found
  // clear along that line when the cover was); whether it is there.
  bool sideStep(eng::Vec3 to, float step);
  const std::vector<CoverPoint>* covers() const;
  void hunt(float dt);
  void fire(Player& player, float distance);
  // Lobs a grenade at a camping player within throwing reach; whether it did.
  bool throwAtCamper(Player& player, float distance);
  // The walkable ground it is on: the switched-on level set's, kept while that stays on.
  LevelNavigation* navigation() const;
  const NavMesh* navMesh() const;
  eng::Vec3 feet() const;
  // goal, or the nearest point to it within its guard radius of its post.
  eng::Vec3 guarded(eng::Vec3 goal) const;
  void placeFeet(eng::Vec3 ground);
  // Walks up to step along its route to goal (a body centre); false when it finds no way.
  bool walkTo(eng::Vec3 goal, float step, float dt);
  // Turns towards point; returns the angle still left, in degrees.
  float turnTowards(eng::Vec3 point, float dt);

  eng::ComponentRef<Player> player_;
  mutable eng::ComponentRef<LevelNavigation> navigation_;
  EnemyRole role_ = EnemyRole::Rifleman;
  State state_ = State::Patrol;
  Pose pose_ = Pose::Idle;
  bool alerted_ = false;
  bool seen_ = false;  // the hunt began with a sighting, not a noise
  eng::Vec3 home_, patrolTarget_, lastKnown_;
  double lastSeenAt_ = 0;
  double nextShotAt_ = 0;
  double glintFrom_ = -1;  // game time the glint before the next shot began; -1 for none
  int shotsLeft_ = 0;      // of the burst under way
  double patrolWaitUntil_ = 0;
  std::vector<eng::Vec3> route_;  // corners still ahead, feet on the mesh
  eng::Vec3 routeGoal_;
  double repathAt_ = 0;
  std::vector<Tracer> tracers_;
  eng::Vec3 campPlace_;  // where the player was when he last moved off
  double campSince_ = 0;
  int sightTurn_ = 0;                   // which of the frames of a sight round it casts its line on
  bool lineLooked_ = false;             // whether the last verdict still stands
  bool lineClear_ = false;              // that verdict: the player in the open
  mutable bool steppedOnMesh_ = false;  // forgotten when its ground changes
  eng::Vec3 steppedTo_;                 // where its last step along the mesh put its body
  std::uint64_t standingOn_ = 0;        // the mesh's polygon that step ended on
  enum class CoverStep { Taking, Ducked, Peeking, Returning };
  int cover_ = -1;  // in the level's cover points
  CoverStep coverStep_ = CoverStep::Taking;
  double coverStepUntil_ = 0;
  double duckedAt_ = 0;
  double coverAgainAt_ = 0;  // having found none, it looks again from then on
  double alertedSeconds_ = 0, coveredSeconds_ = 0;
  // Its aim: the player's smoothed motion, the seconds it has had him in sight, how shaken it is,
  // whether it moved on its last frame; its rounds.
  eng::Vec3 playerWas_, playerVelocity_;
  bool playerWatched_ = false;
  float inSight_ = 0, suppression_ = 0;
  bool moved_ = false;
  int roundsLeft_ = -1;  // -1: a full magazine
  double reloadUntil_ = 0;
  double calledOutAt_ = -1e9;
  // Running from a grenade, to there until then; falling back once badly hurt.
  eng::Vec3 dodgeTo_;
  double dodgeUntil_ = 0;
  bool fellBack_ = false, fallingBack_ = false;
  int emptyPeeks_ = 0;  // peeks in a row that found nobody
  // Where the player has stood since when, and the flank it is working round to.
  eng::Vec3 heldPlace_, flankTo_;
  double heldSince_ = 0, flankUntil_ = 0;
  bool flanking_ = false;
  double broughtInAt_ = 0, firstAlertedAt_ = -1;
};

// The tactic's name as the driver prints it: "idle", "alert", "cover", "peek", "move", "flank",
// "retreat".
std::string_view tacticName(EnemyAI::Tactic tactic);

// Where an enemy aims at and looks for the player: the player's eye.
eng::Vec3 playerEye(const Player& player);

// Every enemy's shots of the last second.
std::vector<Tracer> recentEnemyShots(const eng::Engine& engine);

// A shot of the player's from from to to: every enemy it passes close by is shaken.
void suppressAlong(eng::Engine& engine, eng::Vec3 from, eng::Vec3 to);

// Gunfire or a blast at where, heard by every fighting enemy within radius.
void makeNoise(eng::Engine& engine, eng::Vec3 where, float radius);

}  // namespace kit
