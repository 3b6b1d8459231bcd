#include "scenes/game/level_placements.h"

#include <cmath>
#include <optional>

#include "game/mission/level_table.h"
#include "scenes/game/environment_layouts.h"

namespace scenes::game {

namespace {

// The player's capsule centre stands this far above its feet, plus a hand's width to settle.
constexpr float kStartHeight = 1.0f;
constexpr float kPostRadius = 3.5f;  // enemies stand on a circle this wide around their group

// Which time this level is that its environment is played, 0 for the first.
int visitOfEnvironment(int level) {
  int visits = 0;
  for (int earlier = 1; earlier < level; ++earlier)
    if (environmentOfLevel(earlier) == environmentOfLevel(level)) ++visits;
  return visits;
}

float yawTowards(eng::Vec3 from, eng::Vec3 to) {
  return std::atan2(to.x - from.x, to.z - from.z) * eng::kRadToDeg;
}

}  // namespace

// The campaign's difficulty curve, in one place. Level 1 brings 3 enemies of 100 hit points that
// land 40% of their 5-point shots up close; level 30 brings 8 of 535 that land 75% of 16.6. As a
// hit is heard by the enemies around it, they fight as a group, so the starting weapons carry a
// player to about level 20 and the last levels call for upgraded ones (bench/autoplay_rates.sh
// measures how often the autoplay bot wins each level on either).
LevelEnemies levelEnemies(int level) {
  int step = level - 1;
  LevelEnemies enemies;
  enemies.count = 3 + step / 5;
  enemies.stats.hitPoints = 100 + 15.f * step;
  enemies.stats.damage = 5 + 0.4f * step;
  enemies.stats.accuracy = 0.4f + 0.012f * step;
  enemies.stats.fireInterval = 1.4f - 0.01f * step;
  return enemies;
}

int environmentOfLevel(int level) {
  std::optional<mission::LevelSetup> setup = mission::levelSetup(level);
  return setup ? setup->environment : 0;
}

LevelPlacement levelPlacement(int level) {
  LevelPlacement placement;
  placement.environment = environmentOfLevel(level);
  const EnvironmentLayout& layout = environmentLayouts()[placement.environment];
  int visit = visitOfEnvironment(level);
  eng::Vec3 start = layout.playerStarts[visit % layout.playerStarts.size()];
  eng::Vec3 group = layout.enemyGroups[visit % layout.enemyGroups.size()];
  placement.playerStart = start + eng::Vec3{0, kStartHeight, 0};

  LevelEnemies enemies = levelEnemies(level);
  for (int i = 0; i < enemies.count; ++i) {
    float angle = (360.f * i / enemies.count) * eng::kDegToRad;
    eng::Vec3 feet =
        group + eng::Vec3{kPostRadius * std::sin(angle), 0, kPostRadius * std::cos(angle)};
    placement.enemies.push_back({feet, yawTowards(feet, start)});
  }
  placement.enemyStats = enemies.stats;
  return placement;
}

}  // namespace scenes::game
