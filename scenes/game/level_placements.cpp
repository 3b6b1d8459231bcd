#include "scenes/game/level_placements.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "game/mission/level_table.h"
#include "scenes/game/environment_layouts.h"

namespace scenes::game {

namespace {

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

// Who stands where, from one table: the first man on high ground is a marksman from level 3 on and
// the second from level 14, the first of a patrol a rusher from level 6 on and the second from
// level 18, and in every squad inside or on the ground the third man a rusher from level 20 and
// the second a marksman from level 24; everyone else carries a rifle. So the early squads are
// riflemen and the late ones a mix.
kit::EnemyRole roleOf(int level, SquadPost::Kind kind, int place) {
  using kit::EnemyRole;
  switch (kind) {
    case SquadPost::Kind::High:
      if ((place == 0 && level >= 3) || (place == 1 && level >= 14)) return EnemyRole::Marksman;
      break;
    case SquadPost::Kind::Patrol:
      if ((place == 0 && level >= 6) || (place == 1 && level >= 18)) return EnemyRole::Rusher;
      break;
    case SquadPost::Kind::Inside:
    case SquadPost::Kind::Ground:
      if (place == 2 && level >= 20) return EnemyRole::Rusher;
      if (place == 1 && level >= 24) return EnemyRole::Marksman;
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

// The campaign's difficulty curve, in one place, before each role's own scaling. The enemies are
// men, not tanks: their hit points and damage stay in a human range (a head shot kills at every
// level), and what makes a late level hard is how many come, in which roles, how steadily they
// aim, how quickly they answer and how they use cover. Everything rises nearly straight from
// level 1 to 30. Level 1 brings 3 enemies of 150 hit points doing 5 a hit (before the role's
// scale) with a wild aim, 1 s to react; level 30 brings 8 of 400 doing 10 with a steady aim
// who react in 0.2 s. A soldier who sees the player tells his mates, and a hit is heard by the men
// around it, so they fight as a group (bench/autoplay_rates.sh measures how often the autoplay
// bot wins each level). The last levels add their own tuning (kLateLevels).
LevelEnemies levelEnemies(int level) {
  int step = level - 1;
  float along = step / float(kLevelCount - 1);
  // 0 on level 1, 1 on level 30: mostly straight, a little eased out.
  float rise = 0.3f * (1 - std::pow(1 - along, 3.5f)) + 0.7f * along;
  LevelEnemies enemies;
  enemies.count = 3 + step / 5;
  enemies.stats.hitPoints = 150 + 250 * rise;
  enemies.stats.damage = 5 + 5 * rise;
  enemies.stats.accuracy = 0.05f + 1.95f * rise;
  enemies.stats.fireInterval = 1.3f - 0.7f * rise;
  enemies.stats.reactionSeconds = 1.0f - 0.8f * rise;
  for (const LateLevel& late : kLateLevels)
    if (late.level == level) {
      enemies.stats.riflemanReach = late.riflemanReach;
      enemies.stats.fireInterval *= late.intervalScale;
    }
  return enemies;
}

kit::EnemyStats atDifficulty(kit::EnemyStats stats, options::Difficulty difficulty) {
  const DifficultyScales& scales = kDifficulties[static_cast<int>(difficulty)];
  stats.accuracy *= scales.accuracy;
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
