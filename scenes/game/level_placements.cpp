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

  // The campaign grows harder: more enemies, tougher and better shots.
  int step = level - 1;
  int count = 3 + step / 5;
  for (int i = 0; i < count; ++i) {
    float angle = (360.f * i / count) * eng::kDegToRad;
    eng::Vec3 feet =
        group + eng::Vec3{kPostRadius * std::sin(angle), 0, kPostRadius * std::cos(angle)};
    placement.enemies.push_back({feet, yawTowards(feet, start)});
  }
  placement.enemyStats.hitPoints = 100 + 6.f * step;
  placement.enemyStats.damage = 5 + 0.15f * step;
  placement.enemyStats.accuracy = 0.4f + 0.008f * step;
  placement.enemyStats.fireInterval = 1.4f - 0.01f * step;
  return placement;
}

}  // namespace scenes::game
