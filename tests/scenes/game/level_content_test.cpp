#include "scenes/game/level_content.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics.h"
#include "engine/render.h"
#include "game/kit/enemy.h"
#include "game/kit/enemy_ai.h"
#include "game/kit/enemy_spawner.h"
#include "game/kit/layers.h"
#include "game/kit/player.h"
#include "game/profile/keys.h"
#include "scenes/game/environment_layouts.h"
#include "scenes/game/level_placements.h"
#include "scenes/scenes.h"

namespace scenes::game {
namespace {

// Distance on the ground plan from a point to a block's footprint.
float planDistance(const Block& b, eng::Vec3 p) {
  float dx = std::max(std::fabs(p.x - b.centre.x) - b.size.x / 2, 0.f);
  float dz = std::max(std::fabs(p.z - b.centre.z) - b.size.z / 2, 0.f);
  return std::sqrt(dx * dx + dz * dz);
}

// Blocks a body walking on the ground runs into: not the ground, not what hangs overhead.
bool inTheWay(const Block& b) {
  return b.kind != "Ground" && b.centre.y - b.size.y / 2 < 2.5f;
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

TEST(LevelContent, EachEnvironmentIsWalledGroundWithItsOwnLook) {
  eng::Engine engine;
  LevelContent content = buildLevelContent(engine);
  const auto& layouts = environmentLayouts();
  ASSERT_EQ(layouts.size(), content.environments.size());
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
    EXPECT_GE(e.blocks.size(), 15u);  // more than bare ground: buildings and cover
    // Every box is solid level geometry and drawn in the environment's own colours.
    const auto& boxes = content.environments[i]->children();
    ASSERT_EQ(boxes.size(), e.blocks.size());
    for (const eng::Object* box : boxes) {
      EXPECT_EQ(box->layer(), kit::layers::kLevel);
      EXPECT_NE(box->get<eng::BoxCollider>(), nullptr);
      const auto* look = box->get<eng::MeshRenderer>();
      ASSERT_NE(look, nullptr) << box->name();
      EXPECT_FALSE(look->material.empty()) << box->name();
      if (box->name() == "Ground") grounds.push_back(look->colorText() + look->material);
    }
  }
  std::sort(grounds.begin(), grounds.end());
  EXPECT_EQ(std::unique(grounds.begin(), grounds.end()), grounds.end());  // no two grounds alike
}

TEST(LevelContent, StartsAndEnemiesStandOnOpenGroundInsideTheWalls) {
  for (int level = 1; level <= kLevelCount; ++level) {
    SCOPED_TRACE(level);
    LevelPlacement placement = levelPlacement(level);
    const EnvironmentLayout& layout = environmentLayouts()[placement.environment];
    auto standsClear = [&](eng::Vec3 p, float room) {
      bool inside =
          std::fabs(p.x) + room < kGroundHalfWidth && std::fabs(p.z) + room < kGroundHalfWidth;
      return inside &&
             std::none_of(layout.blocks.begin(), layout.blocks.end(),
                          [&](const Block& b) { return inTheWay(b) && planDistance(b, p) < room; });
    };
    EXPECT_TRUE(standsClear(placement.playerStart, 1));
    EXPECT_GT(placement.playerStart.y, 0.9f);
    for (const EnemyPost& post : placement.enemies) EXPECT_TRUE(standsClear(post.feet, 0.8f));
    // The fight starts at a distance: the enemies are ahead, not on top of the player.
    for (const EnemyPost& post : placement.enemies)
      EXPECT_GT(eng::distance(post.feet, placement.playerStart), 20);
  }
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
  for (eng::Component* c : enemies) {
    auto* enemy = static_cast<kit::Enemy*>(c);
    EXPECT_FLOAT_EQ(enemy->maxHitPoints, levelPlacement(kLevel).enemyStats.hitPoints);
    EXPECT_NEAR(enemy->object().transform().position().y, 0.75f, 0.01f);
  }
}

// Every level after the first (whose intro holds the player back) loaded as the menu loads it:
// the player lands on its start point and the level's enemies patrol their open ground.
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
      EXPECT_NEAR(p.y, 0.75f, 0.01f);
      EXPECT_LT(std::fabs(p.x), kGroundHalfWidth);
      EXPECT_LT(std::fabs(p.z), kGroundHalfWidth);
      for (const Block& b : layout.blocks)
        EXPECT_FALSE(inTheWay(b) && planDistance(b, p) < 0.2f) << "in a " << b.kind;
    }
  }
}

}  // namespace
}  // namespace scenes::game
