#include "game/kit/enemy_role.h"

#include <gtest/gtest.h>

#include "game/kit/enemy_ai.h"
#include "kit_scene.h"

namespace {

using kit::EnemyRole;
using kit_test::KitScene;
using State = kit::EnemyAI::State;

struct Squad : KitScene {
  Squad() {
    loadout(1, 6);
    frames(1);
  }
  // A fighting enemy of role standing at feet facing the player, every shot on target.
  kit::EnemyAI& soldier(EnemyRole role, eng::Vec3 feet) {
    kit::EnemyAI& ai = *enemyAt(feet, 100, true).sibling<kit::EnemyAI>();
    ai.object().transform().setEulerAngles({0, 180, 0});
    ai.takeRole(role);
    ai.accuracy = 50;
    ai.patrolRadius = 0;
    return ai;
  }
  float away(const kit::EnemyAI& ai) {
    eng::Vec3 d = ai.object().transform().position() - player().object().transform().position();
    return std::hypot(d.x, d.z);
  }
  void seconds(float s) { frames(static_cast<int>(s * 60)); }
};

// The marksman sees the player at 80 m, where a rifleman does not.
TEST(EnemyRoles, TheMarksmanSeesFarthest) {
  for (EnemyRole role : {EnemyRole::Marksman, EnemyRole::Rifleman, EnemyRole::Rusher}) {
    SCOPED_TRACE(kit::traitsOf(role).name);
    Squad s;
    kit::EnemyAI& ai = s.soldier(role, {0, 0, 75});
    s.seconds(1);
    EXPECT_EQ(ai.state() == State::Attack, role == EnemyRole::Marksman);
  }
}

// Every marksman shot is given away by the scope's glint first, for as long as its traits say,
// and it comes one at a time; a rifleman fires bursts of three without a glint.
TEST(EnemyRoles, TheMarksmanGlintsBeforeEachShotAndTheRiflemanFiresBursts) {
  Squad s;
  kit::EnemyAI& marksman = s.soldier(EnemyRole::Marksman, {-3, 0, 40});
  kit::EnemyAI& rifleman = s.soldier(EnemyRole::Rifleman, {3, 0, 20});
  rifleman.holdsPosition = true;
  s.player().hitPoints = 1e6f;  // stays up for the whole run
  double glintFrom = -1;
  int glintsSeen = 0;
  double lastShotAt = -1;
  std::vector<double> rifleShots;
  for (int frame = 0; frame < 8 * 60; ++frame) {
    s.frames(1);
    double now = s.engine.time().gameTime();
    if (rifleman.glinting()) ADD_FAILURE() << "a rifleman's glint";
    if (marksman.glinting() && glintFrom < 0) glintFrom = now;
    const auto& shots = marksman.tracers();
    if (!shots.empty() && shots.back().at > lastShotAt) {
      ASSERT_GE(glintFrom, 0) << "a shot without a glint";
      EXPECT_GE(now - glintFrom, marksman.glintSeconds - 0.02);
      ++glintsSeen;
      glintFrom = -1;
      lastShotAt = shots.back().at;
    }
    for (const kit::Tracer& t : rifleman.tracers())
      if (rifleShots.empty() || t.at > rifleShots.back()) rifleShots.push_back(t.at);
  }
  EXPECT_GE(glintsSeen, 2);
  // The rifleman's shots come in threes: close together within a burst, apart between bursts.
  ASSERT_GE(rifleShots.size(), 6u);
  int inBurst = 1;
  for (size_t i = 1; i < rifleShots.size(); ++i) {
    double gap = rifleShots[i] - rifleShots[i - 1];
    if (gap < 0.2) {
      ++inBurst;
      continue;
    }
    EXPECT_EQ(inBurst, 3) << "a burst ending at " << rifleShots[i - 1];
    EXPECT_GT(gap, 0.5);
    inBurst = 1;
  }
}

// From 40 m the rusher runs in close and the marksman holds where he stands; from 45 m the
// rifleman closes in but stops at mid range to aim.
TEST(EnemyRoles, TheRusherClosesInTheOthersKeepTheirDistance) {
  Squad s;
  kit::EnemyAI& rusher = s.soldier(EnemyRole::Rusher, {-4, 0, 40});
  kit::EnemyAI& rifleman = s.soldier(EnemyRole::Rifleman, {0, 0, 45});
  kit::EnemyAI& marksman = s.soldier(EnemyRole::Marksman, {4, 0, 40});
  for (kit::EnemyAI* ai : {&rusher, &rifleman, &marksman}) ai->alert();
  s.player().hitPoints = 1e6f;  // stays up for the whole run
  s.seconds(12);
  EXPECT_LT(s.away(rusher), kit::traitsOf(EnemyRole::Rusher).closeRange + 1.5f);
  EXPECT_GT(s.away(rifleman), kit::traitsOf(EnemyRole::Rifleman).closeRange + 5);
  EXPECT_LT(s.away(rifleman), 30);
  EXPECT_NEAR(s.away(marksman), std::hypot(4.f, 40.f), 0.5f);
}

// The last levels lengthen a rifleman's reach: kept to his post 70 m from the player he knows
// of, he opens fire only with it.
TEST(EnemyRoles, ALevelsReachLetsARiflemanOpenFireFromFarther) {
  for (float reach : {1.f, 1.6f}) {
    SCOPED_TRACE(reach);
    Squad s;
    kit::EnemyAI& ai = s.soldier(EnemyRole::Rifleman, {0, 0, 70});
    ai.riflemanReach = reach;
    ai.takeRole(EnemyRole::Rifleman);
    ai.accuracy = 50;
    ai.guardRadius = 0;
    ai.coverRadius = 0;
    ai.forgetSeconds = 60;
    ai.alert();
    s.seconds(4);
    const bool fired = s.player().hitPoints < 100;
    EXPECT_EQ(fired, reach > 1);
  }
}

// Alerted to a player far off, a rifleman goes after him only to the edge of the ground he
// guards and waits there; a rusher runs all the way in to fight; a marksman holds his post.
TEST(EnemyRoles, ARiflemanKeepsToTheGroundHeGuardsWhereARusherRunsIn) {
  for (EnemyRole role : {EnemyRole::Rifleman, EnemyRole::Rusher, EnemyRole::Marksman}) {
    SCOPED_TRACE(kit::traitsOf(role).name);
    Squad s;
    s.player().hitPoints = 1e6f;
    kit::EnemyAI& ai = s.soldier(role, {0, 0, 78});
    ai.forgetSeconds = 60;
    s.frames(1);
    eng::Vec3 post = ai.object().transform().position();
    ai.alert();
    s.seconds(16);
    eng::Vec3 moved = ai.object().transform().position() - post;
    float fromPost = std::hypot(moved.x, moved.z);
    const kit::RoleTraits& traits = kit::traitsOf(role);
    if (traits.holdsPosition) {
      EXPECT_LT(fromPost, 0.5f);
    } else if (traits.guardRadius < 78) {
      EXPECT_NEAR(fromPost, traits.guardRadius, 1);
      EXPECT_EQ(ai.state(), State::Chase);  // waiting at the edge, out of its shooting range
    } else {
      EXPECT_LT(s.away(ai), traits.attackRange);
      EXPECT_EQ(ai.state(), State::Attack);
    }
  }
}

}  // namespace
