#include "scenes/game/level_content.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "engine/physics.h"
#include "engine/render.h"
#include "game/kit/enemy.h"
#include "game/kit/enemy_ai.h"
#include "game/kit/enemy_spawner.h"
#include "game/kit/layers.h"
#include "game/kit/nav_mesh.h"
#include "game/kit/player.h"
#include "game/options/running_settings.h"
#include "game/profile/keys.h"
#include "scenes/game/environment_layouts.h"
#include "scenes/game/environments.h"
#include "scenes/game/level_placements.h"
#include "scenes/scenes.h"

namespace scenes::game {
namespace {

constexpr float kEye = 1.6f;    // the player's eye above his feet
constexpr float kChest = 1.2f;  // an enemy's chest above its feet

// Each environment's navigation mesh baked from its blocks' colliders, as the mission scene
// bakes it: open water kept out.
const kit::NavMesh& meshOf(int environment) {
  static std::map<int, std::unique_ptr<kit::NavMesh>> baked;
  auto& mesh = baked[environment];
  if (!mesh) {
    const EnvironmentLayout& layout = environmentLayouts()[environment];
    std::vector<kit::NavBox> boxes;
    for (const Block& b : layout.blocks) {
      const BlockCollider solid = colliderOf(layout, b);
      boxes.push_back({solid.centre, solid.size, solid.layer == kit::layers::kWater});
    }
    mesh = std::make_unique<kit::NavMesh>(boxes);
  }
  return *mesh;
}

// Whether the segment from a to b passes through block (the slab test).
bool pierces(const Block& block, eng::Vec3 a, eng::Vec3 b) {
  float enter = 0, leave = 1;
  const float from[3] = {a.x, a.y, a.z}, to[3] = {b.x, b.y, b.z};
  const float centre[3] = {block.centre.x, block.centre.y, block.centre.z};
  const float half[3] = {block.size.x / 2, block.size.y / 2, block.size.z / 2};
  for (int axis = 0; axis < 3; ++axis) {
    float d = to[axis] - from[axis], low = centre[axis] - half[axis];
    float high = centre[axis] + half[axis];
    if (std::fabs(d) < 1e-6f) {
      if (from[axis] < low || from[axis] > high) return false;
      continue;
    }
    float t0 = (low - from[axis]) / d, t1 = (high - from[axis]) / d;
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  return true;
}

// The first block the segment from a to b passes through, if any.
const Block* blockBetween(const EnvironmentLayout& layout, eng::Vec3 a, eng::Vec3 b) {
  for (const Block& block : layout.blocks)
    if (pierces(block, a, b)) return &block;
  return nullptr;
}

bool clearLine(const EnvironmentLayout& layout, eng::Vec3 a, eng::Vec3 b) {
  return !blockBetween(layout, a, b);
}

// Whether a walk from a to b stays on walkable ground with the body clear of every box: sampled
// every quarter metre, the ground under it, and knee and head above that ground in the open.
bool walkedInTheOpen(const EnvironmentLayout& layout, const kit::NavMesh& mesh, eng::Vec3 a,
                     eng::Vec3 b) {
  int samples = static_cast<int>(eng::distance(a, b) / 0.25f) + 1;
  for (int i = 0; i <= samples; ++i) {
    eng::Vec3 p = a + (b - a) * (static_cast<float>(i) / samples);
    auto ground = mesh.nearest(p, 0.1f, 4);
    if (!ground) {
      ADD_FAILURE() << "off the walkable ground at " << p.x << "," << p.y << "," << p.z;
      return false;
    }
    for (float up : {0.5f, 1.7f}) {
      eng::Vec3 body = *ground + eng::Vec3{0, up, 0};
      if (const Block* wall = blockBetween(layout, body, body + eng::Vec3{0, 0.01f, 0})) {
        ADD_FAILURE() << "inside a " << wall->kind << " at " << body.x << "," << body.y << ","
                      << body.z;
        return false;
      }
    }
  }
  return true;
}

// The enemies a player on the start point sees from his eye, standing still.
int seenFromStart(const LevelPlacement& placement) {
  const EnvironmentLayout& layout = environmentLayouts()[placement.environment];
  eng::Vec3 eye = placement.playerStart + eng::Vec3{0, kEye - 1, 0};
  return static_cast<int>(
      std::count_if(placement.enemies.begin(), placement.enemies.end(), [&](const EnemyPost& post) {
        return clearLine(layout, eye, post.feet + eng::Vec3{0, kChest, 0});
      }));
}

TEST(LevelContent, HoldsEverythingLevelSetupPicksFrom) {
  eng::Engine engine;
  LevelContent content = buildLevelContent(engine);
  ASSERT_TRUE(content.player);
  EXPECT_EQ(content.environments.size(), 7u);
  EXPECT_EQ(content.playerSpawnPoints.size(), 30u);
  EXPECT_EQ(content.enemySpawners.size(), 30u);
  EXPECT_EQ(content.skyboxMaterials.size(), 3u);
  for (const auto& e : content.environments) EXPECT_FALSE(e->activeSelf());
  for (const auto& s : content.enemySpawners) {
    EXPECT_FALSE(s->activeSelf());
    EXPECT_NE(s->get<kit::EnemySpawner>(), nullptr);
  }
  for (const auto& p : content.playerSpawnPoints) EXPECT_TRUE(p);
  ASSERT_TRUE(content.killCam);
  EXPECT_FALSE(content.killCam->activeSelf());
  EXPECT_TRUE(content.crossHair);
  EXPECT_NE(engine.findWithTag("WeaponCam"), nullptr);
}

// Every map is its own: walled ground of its size, drawn in the renderer's materials, with high
// ground a soldier can walk up to.
TEST(LevelContent, EachEnvironmentIsADesignedMapWithItsOwnLook) {
  eng::Engine engine;
  LevelContent content = buildLevelContent(engine);
  const auto& layouts = environmentLayouts();
  ASSERT_EQ(layouts.size(), content.environments.size());
  const std::set<std::string> materials = {"Concrete", "Brick",  "Metal", "Rust",   "Wood",
                                           "Sand",     "Snow",   "Grass", "Mud",    "Water",
                                           "Foliage",  "Canvas", "Glass", "Asphalt"};
  std::vector<std::string> grounds;
  for (size_t i = 0; i < layouts.size(); ++i) {
    const EnvironmentLayout& e = layouts[i];
    SCOPED_TRACE(e.name);
    auto count = [&](std::string_view kind) {
      return std::count_if(e.blocks.begin(), e.blocks.end(),
                           [&](auto& b) { return b.kind == kind; });
    };
    EXPECT_EQ(count("Ground"), 1);
    EXPECT_EQ(count("Wall"), 4);
    EXPECT_GE(2 * e.halfWidth, 60);
    EXPECT_LE(2 * e.halfWidth, 160);
    EXPECT_GE(e.blocks.size(), 60u);  // buildings, steps and cover, not a box of boxes
    const auto& boxes = content.environments[i]->children();
    ASSERT_EQ(boxes.size(), e.blocks.size());
    for (const eng::Object* box : boxes) {
      const int layer = box->name() == "Water"   ? kit::layers::kWater
                        : box->name() == "Reeds" ? kit::layers::kFoliage
                                                 : kit::layers::kLevel;
      EXPECT_EQ(box->layer(), layer) << box->name();
      EXPECT_NE(box->get<eng::BoxCollider>(), nullptr);
      const auto* look = box->get<eng::MeshRenderer>();
      ASSERT_NE(look, nullptr) << box->name();
      EXPECT_TRUE(materials.count(look->material)) << box->name() << " in " << look->material;
      if (box->name() == "Ground") grounds.push_back(look->colorText() + look->material);
    }
    // High ground on the map, reached on foot from its first start.
    const kit::NavMesh& mesh = meshOf(static_cast<int>(i));
    bool highReached = false;
    for (const Visit& v : e.visits)
      for (const SquadPost& squad : v.squads)
        if (squad.feet.y > 2.5f && !mesh.path(e.visits[0].start, squad.feet).empty())
          highReached = true;
    EXPECT_TRUE(highReached);
  }
  std::sort(grounds.begin(), grounds.end());
  EXPECT_EQ(std::unique(grounds.begin(), grounds.end()), grounds.end());  // no two grounds alike
}

// Each level its own start and its own squads, every enemy reached on foot from the start along
// a route that never passes through a wall, and most of them out of the start's sight.
TEST(LevelContent, EveryLevelHasItsOwnStartAndSquadsReachedOnFoot) {
  std::set<std::tuple<int, float, float>> starts;
  int nearestHidden = 0, winnableStandingStill = 0;
  std::string inSight;  // level: how many enemies its start sees
  float earlyDistance = 0, lateDistance = 0;
  for (int level = 1; level <= kLevelCount; ++level) {
    SCOPED_TRACE(level);
    LevelPlacement placement = levelPlacement(level);
    const EnvironmentLayout& layout = environmentLayouts()[placement.environment];
    const kit::NavMesh& mesh = meshOf(placement.environment);
    const Visit& visit = layout.visits[visitOfEnvironment(level)];
    EXPECT_GE(visit.squads.size(), 2u);
    EXPECT_LE(visit.squads.size(), 3u);
    starts.insert({placement.environment, placement.playerStart.x, placement.playerStart.z});
    eng::Vec3 start = placement.playerStart - eng::Vec3{0, 1, 0};
    auto ground = mesh.nearest(start, 0.5f, 0.5f);
    ASSERT_TRUE(ground) << "the start is not on walkable ground";
    for (const EnemyPost& post : placement.enemies) {
      auto stand = mesh.nearest(post.feet, 1.5f, 1.5f);
      ASSERT_TRUE(stand) << "no ground near the post at " << post.feet.x << "," << post.feet.z;
      EXPECT_LT(std::fabs(stand->y - post.feet.y), 0.5f) << post.feet.x << "," << post.feet.z;
      auto route = mesh.path(*ground, *stand);
      ASSERT_FALSE(route.empty()) << "no way to " << post.feet.x << "," << post.feet.z;
      EXPECT_LT(eng::distance(route.back(), *stand), 0.3f);
      for (size_t i = 1; i < route.size(); ++i)
        EXPECT_TRUE(walkedInTheOpen(layout, mesh, route[i - 1], route[i]))
            << "leg " << i << " to " << post.feet.x << "," << post.feet.z;
      float away = eng::distance(start, post.feet);
      EXPECT_GT(away, 20);
      if (level <= 10) earlyDistance += away / placement.enemies.size();
      if (level > 20) lateDistance += away / placement.enemies.size();
    }
    int seen = seenFromStart(placement);
    if (seen) inSight += " " + std::to_string(level) + ":" + std::to_string(seen);
    if (seen == 0) ++nearestHidden;
    if (seen >= 2) ++winnableStandingStill;  // the kill target is two
  }
  EXPECT_EQ(starts.size(), 30u);
  EXPECT_GE(nearestHidden, 20) << "levels whose enemies are all out of the start's sight;"
                               << " seen:" << inSight;
  EXPECT_LE(winnableStandingStill, 3) << "levels with two enemies in the start's sight";
  EXPECT_GT(lateDistance, earlyDistance) << "the fights start farther off late in the campaign";
}

TEST(LevelContent, TheEnemiesGrowInNumberAndStrengthOverTheCampaign) {
  EXPECT_GE(levelPlacement(1).enemies.size(), 3u);
  for (int level = 2; level <= kLevelCount; ++level) {
    LevelPlacement now = levelPlacement(level), before = levelPlacement(level - 1);
    EXPECT_GE(now.enemies.size(), before.enemies.size()) << level;
    EXPECT_GT(now.enemyStats.hitPoints, before.enemyStats.hitPoints) << level;
    EXPECT_GT(now.enemyStats.damage, before.enemyStats.damage) << level;
    EXPECT_GT(now.enemyStats.accuracy, before.enemyStats.accuracy) << level;
  }
  EXPECT_GT(levelPlacement(30).enemies.size(), levelPlacement(1).enemies.size());
  // Men, not tanks: toughness and damage stay in a human range over the whole campaign.
  const kit::EnemyStats first = levelPlacement(1).enemyStats, last = levelPlacement(30).enemyStats;
  EXPECT_LE(last.hitPoints, 3 * first.hitPoints);
  EXPECT_LE(last.damage, 2 * first.damage);
  // The first squads are riflemen; the last are a mix of every role.
  auto rolesOf = [](int level) {
    std::set<kit::EnemyRole> roles;
    for (const EnemyPost& post : levelPlacement(level).enemies) roles.insert(post.role);
    return roles;
  };
  EXPECT_EQ(rolesOf(1), std::set<kit::EnemyRole>{kit::EnemyRole::Rifleman});
  EXPECT_EQ(rolesOf(30).size(), 3u);
}

// The difficulty setting makes the enemies aim, answer and hit worse or better, never changes how
// many hit points they have, how often they fire or how far they reach, and the mission scene
// built under a setting brings its enemies in with it.
TEST(LevelContent, TheDifficultySettingChangesTheEnemiesAimReactionAndDamageOnly) {
  using options::Difficulty;
  for (int level : {1, 15, 30}) {
    SCOPED_TRACE(level);
    const kit::EnemyStats normal = levelEnemies(level).stats;
    const kit::EnemyStats easy = atDifficulty(normal, Difficulty::Easy);
    const kit::EnemyStats hard = atDifficulty(normal, Difficulty::Hard);
    const kit::EnemyStats same = atDifficulty(normal, Difficulty::Normal);
    EXPECT_EQ(std::tie(same.accuracy, same.reactionSeconds, same.damage),
              std::tie(normal.accuracy, normal.reactionSeconds, normal.damage));
    EXPECT_LT(easy.accuracy, normal.accuracy);
    EXPECT_GT(hard.accuracy, normal.accuracy);
    EXPECT_GT(easy.reactionSeconds, normal.reactionSeconds);
    EXPECT_LT(hard.reactionSeconds, normal.reactionSeconds);
    EXPECT_LT(easy.damage, normal.damage);
    EXPECT_GT(hard.damage, normal.damage);
    for (const kit::EnemyStats& s : {easy, hard})
      EXPECT_EQ(std::tie(s.hitPoints, s.fireInterval, s.riflemanReach),
                std::tie(normal.hitPoints, normal.fireInterval, normal.riflemanReach));
  }
  options::Settings hard;
  hard.gameplay.difficulty = Difficulty::Hard;
  options::install(hard, nullptr);
  eng::Engine engine;
  LevelContent content = buildLevelContent(engine);
  options::install({}, nullptr);
  const auto* spawner = content.enemySpawners[19]->get<kit::EnemySpawner>();
  const kit::EnemyStats level20 = atDifficulty(levelEnemies(20).stats, Difficulty::Hard);
  EXPECT_FLOAT_EQ(spawner->enemyDamage, level20.damage);
  EXPECT_FLOAT_EQ(spawner->enemyAccuracy, level20.accuracy);
  EXPECT_FLOAT_EQ(spawner->enemyReactionSeconds, level20.reactionSeconds);
  EXPECT_FLOAT_EQ(spawner->enemyHitPoints, level20.hitPoints);
}

// Level 9 played for real: its environment and spawner switched on as level setup does, the
// player on its start point.
TEST(LevelContent, APlayedLevelHoldsThePlayerOnItsGroundAndBringsInItsEnemies) {
  eng::Engine engine;
  LevelContent content = buildLevelContent(engine);
  constexpr int kLevel = 9;
  eng::Object& player = content.player->object();
  player.transform().setPosition(content.playerSpawnPoints[kLevel - 1]->transform().position());
  content.environments[environmentOfLevel(kLevel)]->setActive(true);
  content.enemySpawners[kLevel - 1]->setActive(true);
  for (int i = 0; i < 120; ++i) engine.runFrame(1.0 / 60);

  EXPECT_NEAR(player.transform().position().y, 0.9f, 0.05f);  // standing on the ground
  auto enemies = engine.componentsOfType(kit::Enemy::kTypeName);
  EXPECT_EQ(enemies.size(), levelPlacement(kLevel).enemies.size());
  const kit::NavMesh& mesh = meshOf(environmentOfLevel(kLevel));
  for (eng::Component* c : enemies) {
    auto* enemy = static_cast<kit::Enemy*>(c);
    EXPECT_FLOAT_EQ(enemy->maxHitPoints, levelPlacement(kLevel).enemyStats.hitPoints);
    // On its feet on walkable ground, wherever its post is: a yard, a roof, a room.
    eng::Vec3 feet = enemy->object().transform().position() - eng::Vec3{0, 0.75f, 0};
    auto ground = mesh.nearest(feet, 0.3f, 0.3f);
    ASSERT_TRUE(ground);
    EXPECT_NEAR(ground->y, feet.y, 0.15f);
  }
}

// Every level after the first (whose intro holds the player back) loaded as the menu loads it:
// the player lands on its start point and the level's enemies walk their beats on the walkable
// ground, never inside a wall.
TEST(LevelContent, EveryLevelOfTheMissionSceneStartsOnSolidOpenGround) {
  for (int level = 2; level <= kLevelCount; ++level) {
    SCOPED_TRACE(level);
    eng::Engine engine;
    scenes::registerAll(engine.scenes());
    engine.prefs().setInt(profile::keys::SelectedLevelIndex, level);
    engine.scenes().load(scenes::kGame);
    engine.applySceneLoad();
    LevelPlacement placement = levelPlacement(level);
    const EnvironmentLayout& layout = environmentLayouts()[placement.environment];
    const kit::NavMesh& mesh = meshOf(placement.environment);
    engine.runFrame(1.0 / 60);
    for (eng::Component* c : engine.componentsOfType(kit::EnemyAI::kTypeName))
      static_cast<kit::EnemyAI*>(c)->sightRange = 0;  // patrolling, not hunting the player
    for (int i = 0; i < 5 * 60; ++i) engine.runFrame(1.0 / 60);

    eng::Object* player = engine.find("Player");
    ASSERT_NE(player, nullptr);
    eng::Vec3 at = player->transform().position();
    EXPECT_NEAR(at.y, 0.9f, 0.05f);
    EXPECT_NEAR(at.x, placement.playerStart.x, 0.05f);
    EXPECT_NEAR(at.z, placement.playerStart.z, 0.05f);
    auto enemies = engine.componentsOfType(kit::Enemy::kTypeName);
    EXPECT_EQ(enemies.size(), placement.enemies.size());
    for (eng::Component* c : enemies) {
      eng::Vec3 p = c->object().transform().position();
      auto ground = mesh.nearest(p - eng::Vec3{0, 0.75f, 0}, 0.3f, 0.3f);
      ASSERT_TRUE(ground) << p.x << "," << p.y << "," << p.z;
      EXPECT_NEAR(ground->y + 0.75f, p.y, 0.15f);
      EXPECT_LT(std::fabs(p.x), layout.halfWidth);
      EXPECT_LT(std::fabs(p.z), layout.halfWidth);
      // Its body's middle is in the clear: no box of the level holds it.
      for (const Block& b : layout.blocks)
        EXPECT_FALSE(pierces(b, p, p + eng::Vec3{0, 0.01f, 0})) << "in a " << b.kind;
    }
  }
}

}  // namespace
}  // namespace scenes::game
