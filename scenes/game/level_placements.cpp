#include "scenes/game/level_placements.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "game/mission/level_table.h"
#include "scenes/game/environment_layouts.h"

namespace scenes::game {

namespace {

// From this level on an enemy outlasts a head shot of the sniper rifle at its fourth damage
// level (500, doubled on the head), so the upgraded rifle too must hit each of them twice.
constexpr int kOutlastHeadShot = 25;
constexpr float kHeadShotOutlasted = 1000;
// The player's capsule centre stands this far above its feet, plus a hand's width to settle.
constexpr float kStartHeight = 1.0f;
// How far a squad's men stand from its post, and how far they walk from theirs: close in a room
// or on a roof, spread out and walking a beat on open ground.
struct Spread {
  float apart, beat;
};
Spread spreadOf(SquadPost::Kind kind) {
  switch (kind) {
    case SquadPost::Kind::Inside:
      return {1.0f, 1.5f};
    case SquadPost::Kind::High:
      return {1.0f, 1.0f};
    case SquadPost::Kind::Patrol:
      return {2.5f, 14};
    case SquadPost::Kind::Ground:
      break;
  }
  return {2.5f, 4};
}

// Who stands where, from one table: the first man on high ground is a marksman from level 3 on,
// the first of a patrol a rusher from level 6 on, and from level 20 the third man of every squad
// inside or on the ground a rusher too; everyone else carries a rifle. So the early squads are
// riflemen and the late ones a mix. Rushers are few: running in one by one, they are the
// quickest kills.
kit::EnemyRole roleOf(int level, SquadPost::Kind kind, int place) {
  using kit::EnemyRole;
  switch (kind) {
    case SquadPost::Kind::High:
      if (place == 0 && level >= 3) return EnemyRole::Marksman;
      break;
    case SquadPost::Kind::Patrol:
      if (place == 0 && level >= 6) return EnemyRole::Rusher;
      break;
    case SquadPost::Kind::Inside:
    case SquadPost::Kind::Ground:
      if (place == 2 && level >= 20) return EnemyRole::Rusher;
      break;
  }
  return EnemyRole::Rifleman;
}

// The last levels, each tuned with the bot over and above the curve: there the upgraded weapons
// kill so fast and from so far that riflemen opening fire at 30 m would rarely get a shot off.
// They open fire from farther (a scale on their reach), and a level's enemies may fire more or
// less often than the curve alone gives (a scale on the time between their bursts).
struct LateLevel {
  int level;
  float riflemanReach;  // on the 30 m a rifleman opens fire from
  float intervalScale;  // on the time between bursts
};
constexpr LateLevel kLateLevels[] = {
    {26, 1.6f, 0.7f},
    {27, 1.5f, 1},
    {28, 2, 1},
    {30, 1.6f, 1.1f},
};

// What each difficulty does to the enemies, by options::Difficulty: easier enemies miss more,
// answer later and hit softer.
struct DifficultyScales {
  float accuracy, reaction, damage;
};
constexpr DifficultyScales kDifficulties[] = {
    {0.7f, 1.5f, 0.7f},   // easy
    {1, 1, 1},            // normal
    {1.25f, 0.7f, 1.3f},  // hard
};
constexpr float kSurestAim = 0.95f;  // no soldier lands every shot

float yawTowards(eng::Vec3 from, eng::Vec3 to) {
  return std::atan2(to.x - from.x, to.z - from.z) * eng::kRadToDeg;
}

}  // namespace

int visitOfEnvironment(int level) {
  int visits = 0;
  for (int earlier = 1; earlier < level; ++earlier)
    if (environmentOfLevel(earlier) == environmentOfLevel(level)) ++visits;
  return visits;
}

// The campaign's difficulty curve, in one place, before each role's own scaling. The enemies'
// damage, accuracy, rate of fire and reactions rise fastest through the first half and keep
// rising to the end, their hit points slowly at first and faster later, so the middle of the
// campaign is a fight for the starting weapons and the last levels for upgraded ones. Level 1
// brings 3 enemies of 150 hit points that land 35% of their 5-point shots up close and take 0.8 s
// to react; level 30 brings 8 of 1120 that land 82% of 24 and react in 0.37 s. As a hit is heard
// by the enemies around it, they fight as a group (bench/autoplay_rates.sh measures how often the
// autoplay bot wins each level). The last levels add their own tuning (kLateLevels).
LevelEnemies levelEnemies(int level) {
  int step = level - 1;
  float along = step / float(kLevelCount - 1);
  // 0 on level 1, 1 on level 30: most of it eased out, the rest straight.
  float rise = 0.7f * (1 - std::pow(1 - along, 3.5f)) + 0.3f * along;
  LevelEnemies enemies;
  enemies.count = 3 + step / 5;
  // Hit points come up more slowly at first: an early enemy still drops to one good head shot.
  enemies.stats.hitPoints = 150 + 800 * rise * rise;
  if (level >= kOutlastHeadShot)
    enemies.stats.hitPoints = std::max(enemies.stats.hitPoints,
                                       kHeadShotOutlasted + 20.f * (level - kOutlastHeadShot + 1));
  enemies.stats.damage = 5 + 19 * rise;
  enemies.stats.accuracy = 0.35f + 0.47f * rise;
  enemies.stats.fireInterval = 1.4f - 0.3f * rise;
  enemies.stats.reactionSeconds = 0.8f - 0.43f * rise;
  for (const LateLevel& late : kLateLevels)
    if (late.level == level) {
      enemies.stats.riflemanReach = late.riflemanReach;
      enemies.stats.fireInterval *= late.intervalScale;
    }
  return enemies;
}

kit::EnemyStats atDifficulty(kit::EnemyStats stats, options::Difficulty difficulty) {
  const DifficultyScales& scales = kDifficulties[static_cast<int>(difficulty)];
  stats.accuracy = std::min(stats.accuracy * scales.accuracy, kSurestAim);
  stats.reactionSeconds *= scales.reaction;
  stats.damage *= scales.damage;
  return stats;
}

int environmentOfLevel(int level) {
  std::optional<mission::LevelSetup> setup = mission::levelSetup(level);
  return setup ? setup->environment : 0;
}

LevelPlacement levelPlacement(int level) {
  LevelPlacement placement;
  placement.environment = environmentOfLevel(level);
  const EnvironmentLayout& layout = environmentLayouts()[placement.environment];
  const Visit& visit = layout.visits.at(visitOfEnvironment(level) % layout.visits.size());
  placement.playerStart = visit.start + eng::Vec3{0, kStartHeight, 0};

  LevelEnemies enemies = levelEnemies(level);
  int squads = static_cast<int>(visit.squads.size());
  for (int i = 0; i < enemies.count; ++i) {
    // Dealt out in turn, so the nearest squad is the largest.
    const SquadPost& squad = visit.squads[i % squads];
    int place = i / squads;
    Spread spread = spreadOf(squad.kind);
    float angle = (90.f + 137.5f * place) * eng::kDegToRad;  // never two on one bearing
    eng::Vec3 offset =
        place == 0 ? eng::Vec3{} : eng::Vec3{std::sin(angle), 0, std::cos(angle)} * spread.apart;
    eng::Vec3 feet = squad.feet + offset;
    placement.enemies.push_back(
        {feet, yawTowards(feet, visit.start), spread.beat, roleOf(level, squad.kind, place)});
  }
  placement.enemyStats = enemies.stats;
  return placement;
}

}  // namespace scenes::game
