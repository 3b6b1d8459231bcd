#include "game/kit/enemy_ai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "game/kit/grenade.h"
#include "game/kit/queries.h"
#include "game/kit/ragdoll.h"
#include "kit_scene.h"

namespace {

using kit_test::KitScene;
using State = kit::EnemyAI::State;

struct Fight : KitScene {
  Fight() {
    loadout(1, 6);
    frames(1);
  }
  // A fighting enemy standing at feet, facing yaw, that hits with every shot.
  kit::EnemyAI& enemy(eng::Vec3 feet, float yaw) {
    kit::Enemy& e = enemyAt(feet, 100, true);
    e.object().transform().setEulerAngles({0, yaw, 0});
    auto& ai = *e.sibling<kit::EnemyAI>();
    ai.accuracy = 50;  // steady beyond any soldier, whatever the distance
    return ai;
  }
  void seconds(float s) { frames(static_cast<int>(s * 60)); }
};

TEST(EnemyAI, AnEnemyThatSeesThePlayerTurnsOnHimAndShoots) {
  Fight s;
  kit::EnemyAI& ai = s.enemy({0, 0, 15}, 180);
  s.seconds(3);
  EXPECT_EQ(ai.state(), State::Attack);
  EXPECT_LT(s.player().hitPoints, 100);
  // Roughly one shot per interval after reacting.
  EXPECT_GE(s.player().hitPoints, 100 - ai.damage * 3);
}

TEST(EnemyAI, WhatItCannotSeeItDoesNotShoot) {
  struct Case {
    const char* what;
    eng::Vec3 feet;
    float yaw;
    bool wall;
  };
  const Case cases[] = {
      {"behind a wall", {0, 0, 15}, 180, true},
      {"facing away, out of earshot", {0, 0, 20}, 0, false},
      {"beyond its sight", {0, 0, 70}, 180, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fight s;
    if (c.wall) s.wall({0, 2, 7}, {8, 4, 0.5f});
    kit::EnemyAI& ai = s.enemy(c.feet, c.yaw);
    ai.patrolRadius = 0;
    s.seconds(4);
    EXPECT_EQ(ai.state(), State::Patrol);
    EXPECT_FLOAT_EQ(s.player().hitPoints, 100);
  }
}

// Another soldier in the line of sight hides the player as a wall does; once he steps aside the
// enemy behind him opens fire.
TEST(EnemyAI, ASoldierInTheLineHidesThePlayer) {
  Fight s;
  kit::EnemyAI& ai = s.enemy({0, 0, 15}, 180);
  ai.patrolRadius = 0;
  kit::Enemy& blocker = s.enemyAt({0, 0, 8});
  s.seconds(2);
  EXPECT_EQ(ai.state(), State::Patrol);
  EXPECT_FLOAT_EQ(s.player().hitPoints, 100);
  blocker.object().transform().setPosition({4, 0.75f, 8});
  s.seconds(2);
  EXPECT_EQ(ai.state(), State::Attack);
  EXPECT_LT(s.player().hitPoints, 100);
}

// Fog and night shorten how far it sees; close by it sees the player in any weather. Night is
// the environment's light, not the sky: the clear sky is also the desert's by day.
TEST(EnemyAI, FogAndNightShortenItsSight) {
  struct Case {
    const char* what;
    bool fog;
    const char* sky;
    bool night;
    bool seenAt50;
  };
  const Case cases[] = {
      {"bright day", false, "BrightSky", false, true},
      {"clear day", false, "ClearSky", false, true},
      {"fog", true, "BrightSky", false, false},
      {"night", false, "ClearSky", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (float distance : {50.f, 20.f}) {
      Fight s;
      s.engine.render().fog = c.fog;
      s.engine.render().fogDensity = 0.02f;
      s.engine.render().skybox = c.sky;
      s.engine.render().lighting.night = c.night;
      kit::EnemyAI& ai = s.enemy({0, 0, distance}, 180);
      ai.patrolRadius = 0;
      s.seconds(1);
      bool seen = ai.state() != State::Patrol;
      EXPECT_EQ(seen, distance < 30 || c.seenAt50) << distance << " away";
    }
  }
}

// A shot of the player's is heard by enemies within earshot whatever their facing; they turn to
// search where it came from. Farther off, nobody hears it.
TEST(EnemyAI, GunfireIsHeardWithinEarshot) {
  for (float distance : {30.f, 45.f}) {
    SCOPED_TRACE(distance);
    Fight s;
    kit::EnemyAI& ai = s.enemy({0, 0, distance}, 0);  // facing away
    ai.patrolRadius = 0;
    s.seconds(1);
    s.aimAt(s.eyePosition() + eng::Vec3{0, 10, -1});  // into the sky, behind
    s.fireOnce();
    s.seconds(0.5f);
    EXPECT_EQ(ai.state() != State::Patrol, distance < 35);
  }
}

// Its shots fly along real lines: with the player's chest behind a low wall, every shot (all
// aimed true) ends in the wall as a tracer and none hurts him.
TEST(EnemyAI, CoverStopsItsShotsAndEachLeavesATracer) {
  Fight s;
  s.wall({0, 0.725f, 2}, {4, 1.45f, 0.3f});
  kit::EnemyAI& ai = s.enemy({0, 0, 15}, 180);
  ai.patrolRadius = 0;
  ai.holdsPosition = true;
  std::vector<kit::Tracer> shots;
  for (int frame = 0; frame < 4 * 60; ++frame) {
    s.frames(1);
    for (const kit::Tracer& t : kit::recentEnemyShots(s.engine))
      if (shots.empty() || t.at > shots.back().at) shots.push_back(t);
  }
  EXPECT_EQ(ai.state(), State::Attack);  // it sees his head over the wall
  EXPECT_FLOAT_EQ(s.player().hitPoints, 100);
  ASSERT_GE(shots.size(), 2u);
  for (const kit::Tracer& t : shots) {
    EXPECT_FALSE(t.hitPlayer);
    EXPECT_NEAR(t.to.z, 2.15f, 0.05f);  // the wall's face towards it
    EXPECT_GT(t.from.z, 14);
  }
  s.engine.find("Level")->children().back()->setActive(false);  // the wall goes
  s.seconds(3);
  EXPECT_LT(s.player().hitPoints, 100);
}

// Its line of sight is cast only every few frames, and the last verdict stands in between: while
// the line stays clear it fights on every frame, and a wall that comes between ends the fight
// within a sight round, not later.
TEST(EnemyAI, ItKeepsFightingBetweenLooksAndLosesThePlayerWithinARound) {
  Fight s;
  eng::Object& wall = s.wall({0, 2, 7}, {8, 4, 0.5f});
  wall.setActive(false);
  kit::EnemyAI& ai = s.enemy({0, 0, 15}, 180);
  ai.holdsPosition = true;
  s.seconds(1);
  for (int frame = 0; frame < 30; ++frame) {
    s.frames(1);
    ASSERT_EQ(ai.state(), State::Attack) << "frame " << frame;
  }
  wall.setActive(true);
  int framesStillFighting = 0;
  for (int frame = 0; frame < 10 && ai.state() == State::Attack; ++frame) {
    s.frames(1);
    framesStillFighting += ai.state() == State::Attack;
  }
  EXPECT_NE(ai.state(), State::Attack);
  EXPECT_LT(framesStillFighting, 3);
}

// A rifleman lobs his one grenade at a player who stays put; its blast hurts the player through
// his usual hit, by the same falloff as the player's grenades hurt enemies.
TEST(EnemyAI, ARiflemanGrenadesAPlayerWhoCamps) {
  Fight s;
  kit::EnemyAI& ai = s.enemy({0, 0, 15}, 180);
  ai.takeRole(kit::EnemyRole::Rifleman);
  ai.damage = 0;  // only the grenade hurts
  ai.holdsPosition = true;
  int thrown = 0;
  for (int frame = 0; frame < 14 * 60; ++frame) {
    s.frames(1);
    thrown = std::max(thrown,
                      static_cast<int>(s.engine.componentsOfType(kit::Grenade::kTypeName).size()));
  }
  EXPECT_EQ(thrown, 1);
  EXPECT_EQ(ai.grenades, 0);
  EXPECT_LT(s.player().hitPoints, 100);
  EXPECT_GE(s.player().hitPoints, 100 - 70);
}

TEST(EnemyAI, ItHearsAPlayerCloseBehindIt) {
  Fight s;
  kit::EnemyAI& ai = s.enemy({0, 0, 6}, 0);
  s.seconds(2);
  EXPECT_EQ(ai.state(), State::Attack);
}

TEST(EnemyAI, FromFarItClosesInToShootingRange) {
  Fight s;
  kit::EnemyAI& ai = s.enemy({0, 0, 45}, 180);
  s.seconds(0.5f);
  EXPECT_EQ(ai.state(), State::Chase);
  s.seconds(6);
  float distance =
      eng::distance(ai.object().transform().position(), s.player().object().transform().position());
  EXPECT_LE(distance, ai.attackRange + 1);
  EXPECT_EQ(ai.state(), State::Attack);
}

TEST(EnemyAI, AHitFromBehindTellsItWhereThePlayerIs) {
  Fight s;
  kit::EnemyAI& ai = s.enemy({0, 0, 25}, 0);
  ai.patrolRadius = 0;
  s.seconds(1);
  EXPECT_EQ(ai.state(), State::Patrol);
  s.aimAt(ai.object().transform().position());
  s.fireOnce();
  s.seconds(1.5f);
  EXPECT_EQ(ai.state(), State::Attack);
}

// A shot that wounds or kills one enemy is heard by its mates close by, even facing away; an
// enemy farther off keeps patrolling.
TEST(EnemyAI, AHitIsHeardByTheMatesAroundTheOneHit) {
  for (bool fatal : {false, true}) {
    SCOPED_TRACE(fatal ? "a kill" : "a wound");
    Fight s;
    kit::EnemyAI& hit = s.enemy({0, 0, 25}, 0);
    kit::EnemyAI& mate = s.enemy({5, 0, 27}, 0);
    kit::EnemyAI& distant = s.enemy({0, 0, 75}, 0);
    for (kit::EnemyAI* ai : {&hit, &mate, &distant}) ai->patrolRadius = 0;
    s.seconds(1);
    if (fatal) hit.sibling<kit::Enemy>()->hitPoints = 1;
    s.aimAt(hit.object().transform().position());
    s.fireOnce();
    ASSERT_EQ(hit.sibling<kit::Enemy>()->dead(), fatal);
    s.seconds(1.5f);
    EXPECT_EQ(mate.state(), State::Attack);
    EXPECT_EQ(distant.state(), State::Patrol);
  }
}

// Walled in, an alerted enemy finds no way to the player; it stays on its guard, turned his way,
// until it forgets him.
TEST(EnemyAI, BoxedInItKeepsTheHuntUntilItForgets) {
  Fight s;
  // A cell just big enough to stand in: no step in any direction is free.
  s.wall({0, 2, 8.45f}, {1.3f, 4, 0.2f});
  s.wall({0, 2, 9.55f}, {1.3f, 4, 0.2f});
  s.wall({-0.55f, 2, 9}, {0.2f, 4, 1.3f});
  s.wall({0.55f, 2, 9}, {0.2f, 4, 1.3f});
  kit::EnemyAI& ai = s.enemy({0, 0, 9}, 0);
  s.frames(1);
  ai.alert();
  s.seconds(ai.forgetSeconds - 1);
  EXPECT_EQ(ai.state(), State::Chase);
  eng::Vec3 towardsPlayer =
      s.player().object().transform().position() - ai.object().transform().position();
  towardsPlayer.y = 0;
  EXPECT_GT(ai.object().transform().forward().dot(towardsPlayer.normalized()), 0.95f);
  s.seconds(2);
  EXPECT_EQ(ai.state(), State::Patrol);
}

TEST(EnemyAI, ItWalksAroundWallsNotThroughThem) {
  Fight s;
  // The player stands behind a wall; the enemy knows where (as after a hit) and hunts him.
  s.wall({0, 2, 5}, {6, 4, 0.5f});
  kit::EnemyAI& ai = s.enemy({0, 0, 9}, 180);
  ai.forgetSeconds = 60;
  s.frames(1);
  ai.alert();
  for (int i = 0; i < 6 * 60; ++i) {
    s.frames(1);
    eng::Vec3 p = ai.object().transform().position();
    ASSERT_FALSE(std::fabs(p.x) < 3.3f && std::fabs(p.z - 5) < 0.45f)
        << "inside the wall at frame " << i << " at " << p.x << "," << p.z;
  }
  // Round the end of the wall, from where it sees the player and opens fire.
  EXPECT_GT(std::fabs(ai.object().transform().position().x), 3);
  EXPECT_EQ(ai.state(), State::Attack);
}

TEST(EnemyAI, ADeadEnemyStopsFightingAndItsBodyIsThrown) {
  Fight s;
  kit::EnemyAI& ai = s.enemy({0, 0, 12}, 180);
  s.seconds(1.5f);
  kit::Enemy& enemy = *ai.sibling<kit::Enemy>();
  enemy.hitPoints = 1;
  eng::Vec3 before = enemy.object().transform().position();
  s.aimAt(before);
  s.fireOnce();
  EXPECT_TRUE(enemy.dead());
  EXPECT_FALSE(ai.enabled());
  float hitPoints = s.player().hitPoints;
  s.seconds(2);
  EXPECT_FLOAT_EQ(s.player().hitPoints, hitPoints);
  eng::Vec3 after = enemy.object().transform().position();
  EXPECT_GT(after.z, before.z + 0.3f);  // pushed away from the shooter
  EXPECT_LT(after.y, before.y);         // and down it goes
}

}  // namespace

// Soldiers who take cover, on ground with two containers: one between the player and a
// rifleman's post, the other east of the post.
struct CoverFight : Fight {
  CoverFight() {
    wall({0, 1.3f, 10}, {6, 2.6f, 2.4f});
    wall({8, 1.3f, 20}, {2.4f, 2.6f, 6});
    player().hitPoints = 1e6f;  // stays up for the whole fight
  }
  kit::EnemyAI& soldier(kit::EnemyRole role, eng::Vec3 post) {
    kit::EnemyAI& ai = enemy(post, 180);
    ai.takeRole(role);
    ai.accuracy = 50;
    ai.patrolRadius = 0;
    return ai;
  }
  // Whether the level stands between the player's eye and a point.
  bool levelBetween(eng::Vec3 point) {
    eng::Vec3 eye = kit::playerEye(player()), line = point - eye;
    return eng::raycast(engine, eye, line, line.length(), kit::layers::bit(kit::layers::kLevel))
        .has_value();
  }
  // Whether the level hides the soldier's head and body from the player.
  bool hidden(const kit::EnemyAI& ai) {
    eng::Vec3 body = ai.object().transform().position();
    return levelBetween(body) && levelBetween(body + eng::Vec3{0, 0.95f, 0});
  }
  void movePlayer(eng::Vec3 feet) {
    player().object().transform().setPosition(feet + eng::Vec3{0, 0.9f, 0});
  }
  // Plays until the soldier is ducked behind a cover, at most the given seconds.
  bool untilDucked(const kit::EnemyAI& ai, float seconds) {
    for (int frame = 0; frame < seconds * 60 && !ai.ducked(); ++frame) frames(1);
    return ai.ducked();
  }
};

// Under fire, a rifleman runs to the cover that hides him from the player and fights from it:
// he steps out past its edge, fires a burst from where he has a clear line and ducks back, again
// and again; no shot leaves while he is ducked, and none goes through the box.
TEST(EnemyAI, UnderFireARiflemanFightsFromCoverThatHidesHim) {
  CoverFight s;
  kit::EnemyAI& ai = s.soldier(kit::EnemyRole::Rifleman, {1, 0, 16});
  s.frames(1);
  ai.alert();
  ASSERT_TRUE(s.untilDucked(ai, 4));
  ASSERT_TRUE(ai.cover());
  EXPECT_TRUE(s.hidden(ai));
  EXPECT_LT(ai.object().transform().position().z, 12.5f);  // behind the near container
  double lastShotAt = -1;
  int shots = 0, ducks = 0, peeks = 0;
  bool wasDucked = true;
  for (int frame = 0; frame < 18 * 60; ++frame) {
    s.frames(1);
    if (ai.ducked() != wasDucked) (ai.ducked() ? ducks : peeks) += 1;
    wasDucked = ai.ducked();
    if (ai.ducked()) {
      EXPECT_TRUE(s.hidden(ai)) << "seen while ducked at frame " << frame;
    }
    for (const kit::Tracer& t : ai.tracers()) {
      if (t.at <= lastShotAt) continue;
      lastShotAt = t.at;
      ++shots;
      EXPECT_FALSE(ai.ducked()) << "a shot from behind the cover at " << t.at;
      EXPECT_FALSE(s.levelBetween(t.from)) << "a shot through the box at " << t.at;
      EXPECT_TRUE(t.hitPlayer);
    }
  }
  EXPECT_GE(peeks, 3);
  EXPECT_GE(ducks, 3);
  EXPECT_GE(shots, 3 * 3);  // a burst of three each time he is out
  EXPECT_LT(s.player().hitPoints, 1e6f);
}

// Flanked (the player walks round to where he has a line past the box), a ducked rifleman moves
// to another cover, one that hides him from where the player stands now; with the player come
// right up beside him, no cover is any use and he fights him in the open.
TEST(EnemyAI, FlankedARiflemanMovesToCoverThatHidesHimFromTheNewSide) {
  struct Case {
    const char* what;
    eng::Vec3 playerTo;
    bool coversAgain;
  };
  const Case cases[] = {
      {"round the east end", {14, 0, 14}, true},
      {"up beside him", {4, 0, 13}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CoverFight s;
    kit::EnemyAI& ai = s.soldier(kit::EnemyRole::Rifleman, {1, 0, 16});
    s.frames(1);
    ai.alert();
    ASSERT_TRUE(s.untilDucked(ai, 4));
    const kit::CoverPoint first = *ai.cover();
    s.movePlayer(c.playerTo);
    s.frames(2);
    EXPECT_FALSE(s.hidden(ai)) << "not flanked";
    s.seconds(0.5f);
    if (c.coversAgain) {
      ASSERT_TRUE(s.untilDucked(ai, 5));
      EXPECT_GT(eng::distance(ai.cover()->feet, first.feet), 2);
      EXPECT_TRUE(s.hidden(ai));
    } else {
      float hitPoints = s.player().hitPoints;
      s.seconds(2);
      EXPECT_EQ(ai.cover(), nullptr);
      EXPECT_EQ(ai.state(), State::Attack);
      EXPECT_LT(s.player().hitPoints, hitPoints);
    }
  }
}

// Only the roles that take cover do: a rifleman near a container takes it, a marksman only when
// it stands beside his post, a rusher never, however close it is.
TEST(EnemyAI, ARusherNeverTakesCoverAMarksmanOnlyBesideHisPost) {
  struct Case {
    kit::EnemyRole role;
    eng::Vec3 post;
    bool takesCover;
  };
  const Case cases[] = {
      {kit::EnemyRole::Rifleman, {1, 0, 16}, true},   {kit::EnemyRole::Marksman, {1, 0, 14}, true},
      {kit::EnemyRole::Marksman, {1, 0, 24}, false},  {kit::EnemyRole::Rusher, {1, 0, 16}, false},
      {kit::EnemyRole::Rusher, {2, 0, 12.5f}, false},  // right behind the box
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << kit::traitsOf(c.role).name << " at " << c.post.z);
    CoverFight s;
    kit::EnemyAI& ai = s.soldier(c.role, c.post);
    s.frames(1);
    ai.alert();
    bool everCovered = false;
    for (int frame = 0; frame < 8 * 60; ++frame) {
      s.frames(1);
      everCovered = everCovered || ai.cover() != nullptr;
    }
    EXPECT_EQ(everCovered, c.takesCover);
  }
}

// What a rifleman is about reads from outside his behaviour, as the squad query prints it: idle
// before he knows of the player, on the move to his cover, down in it (hidden), out past its edge
// to fire; and the fight's tally of his alerted time counts the time he spent down in cover.
TEST(EnemyAI, WhatARiflemanIsAboutInTheFightReadsFromOutside) {
  using Tactic = kit::EnemyAI::Tactic;
  CoverFight s;
  kit::EnemyAI& ai = s.soldier(kit::EnemyRole::Rifleman, {1, 0, 16});
  s.frames(1);
  EXPECT_EQ(ai.tactic(), Tactic::Idle);
  ai.alert();
  s.frames(1);
  EXPECT_EQ(ai.tactic(), Tactic::Move);
  EXPECT_FALSE(ai.inCover());
  ASSERT_TRUE(s.untilDucked(ai, 4));
  std::set<Tactic> seen;
  int coveredFrames = 0, alertedFrames = 0;
  const kit::CoverTime before = kit::riflemenCoverTime(s.engine);
  for (int frame = 0; frame < 8 * 60; ++frame) {
    s.frames(1);
    seen.insert(ai.tactic());
    ++alertedFrames;
    if (ai.inCover()) {
      ++coveredFrames;
      EXPECT_EQ(ai.tactic(), Tactic::Cover);
      EXPECT_TRUE(s.hidden(ai)) << "in cover but seen at frame " << frame;
    }
  }
  EXPECT_TRUE(seen.count(Tactic::Cover) && seen.count(Tactic::Peek));
  const kit::CoverTime after = kit::riflemenCoverTime(s.engine);
  EXPECT_NEAR(after.alerted - before.alerted, alertedFrames / 60.0, 0.02);
  EXPECT_NEAR(after.covered - before.covered, coveredFrames / 60.0, 0.02);
  EXPECT_GT(coveredFrames, 0);
  EXPECT_LT(coveredFrames, alertedFrames);

  const std::vector<kit::SquadMember> squad = kit::squadMembers(s.engine);
  ASSERT_EQ(squad.size(), 1u);
  EXPECT_EQ(squad[0].role, "rifleman");
  EXPECT_EQ(squad[0].tactic, kit::tacticName(ai.tactic()));
  EXPECT_EQ(squad[0].inCover, ai.inCover());
}

// Its aim is a real aim: wide on a first look, settling while it keeps the player in sight, wider
// again while he runs across its view, and shaken by his shot passing by its head.
TEST(EnemyAI, ItsAimSettlesOnAPlayerInSightAndIsShakenByHisMovementAndFire) {
  Fight s;
  kit::EnemyAI& ai = s.enemy({0, 0, 20}, 180);
  ai.accuracy = 0.5f;
  ai.holdsPosition = true;
  s.player().hitPoints = 1e6f;
  s.frames(4);
  const float firstLook = ai.aimError(20);
  s.seconds(3);
  const float settled = ai.aimError(20);
  EXPECT_LT(settled, firstLook * 0.7f);

  eng::Vec3 at = s.player().object().transform().position();
  for (int frame = 0; frame < 30; ++frame) {  // running across at 4 m/s
    at.x += 4.f / 60;
    s.player().object().transform().setPosition(at);
    s.frames(1);
  }
  EXPECT_GT(ai.aimError(20), settled + 0.3f);
  s.seconds(3);
  const float stillAgain = ai.aimError(20);
  EXPECT_LT(stillAgain, settled + 0.05f);  // settled again, and more

  s.aimAt(ai.object().transform().position() + eng::Vec3{1.2f, 1, 0});  // just past its head
  s.fireOnce();
  EXPECT_GT(ai.aimError(20), stillAgain * 1.5f);
}

// Gunfire tells a soldier roughly where it came from, never the spot: each time he hears it, he
// goes looking a little off its bearing and its distance, though never far off.
TEST(EnemyAI, GunfireIsHeardByItsBearingAndRoughDistanceNotTheSpot) {
  Fight s;
  kit::EnemyAI& ai = s.enemy({0, 0, 30}, 0);
  s.frames(1);
  const eng::Vec3 from = ai.object().transform().position();
  const eng::Vec3 shot{0, 1.6f, 0};
  std::set<std::pair<int, int>> guesses;
  for (int i = 0; i < 12; ++i) {
    kit::makeNoise(s.engine, shot, 35);
    eng::Vec3 guess = ai.lastKnown() - from, truth = shot - from;
    eng::Vec3 g{guess.x, 0, guess.z}, t{truth.x, 0, truth.z};
    float bearing = std::acos(std::clamp(g.normalized().dot(t.normalized()), -1.f, 1.f));
    EXPECT_LT(bearing * eng::kRadToDeg, 21);
    EXPECT_NEAR(g.length() / t.length(), 1, 0.31f);
    guesses.insert({static_cast<int>(guess.x * 10), static_cast<int>(guess.z * 10)});
  }
  EXPECT_GT(guesses.size(), 6u) << "it heard the very spot";
}

// A soldier who sees the player calls him out to the mates near him, who know where to look;
// one far off hears nothing of it.
TEST(EnemyAI, ASoldierWhoSeesThePlayerTellsTheMatesNearHim) {
  Fight s;
  kit::EnemyAI& spotter = s.enemy({0, 0, 20}, 180);
  kit::EnemyAI& near = s.enemy({12, 0, 32}, 0);  // facing away, 17 m from the spotter
  kit::EnemyAI& far = s.enemy({0, 0, 65}, 0);    // 45 m from him
  for (kit::EnemyAI* ai : {&spotter, &near, &far}) ai->patrolRadius = 0;
  s.player().hitPoints = 1e6f;
  s.seconds(2);
  EXPECT_NE(spotter.tactic(), kit::EnemyAI::Tactic::Idle);
  EXPECT_NE(near.tactic(), kit::EnemyAI::Tactic::Idle);
  EXPECT_LT(eng::distance(near.lastKnown(), s.player().object().transform().position()), 1);
  EXPECT_EQ(far.tactic(), kit::EnemyAI::Tactic::Idle);
}

// A magazine lasts so many rounds; then he stops firing to reload, and fires again after.
TEST(EnemyAI, AfterHisMagazineASoldierReloadsBeforeFiringAgain) {
  Fight s;
  kit::EnemyAI& ai = s.enemy({0, 0, 12}, 180);
  ai.holdsPosition = true;
  ai.magazine = 6;
  ai.reloadSeconds = 2;
  s.player().hitPoints = 1e6f;
  std::vector<double> shots;
  bool reloaded = false;
  for (int frame = 0; frame < 14 * 60; ++frame) {
    s.frames(1);
    reloaded = reloaded || ai.reloading();
    for (const kit::Tracer& t : ai.tracers())
      if (shots.empty() || t.at > shots.back()) shots.push_back(t.at);
  }
  EXPECT_TRUE(reloaded);
  ASSERT_GE(shots.size(), 8u);
  for (size_t i = 1; i < shots.size(); ++i)
    EXPECT_EQ(shots[i] - shots[i - 1] >= 2, i % 6 == 0)
        << "between shots " << i << " and " << i + 1;
}

// A grenade that comes down beside a soldier sends him running: he is out of its blast when it
// bursts and lives.
TEST(EnemyAI, AGrenadeThatLandsBesideASoldierSendsHimClearOfItsBlast) {
  Fight s;
  kit::EnemyAI& ai = s.enemy({0, 0, 20}, 180);
  ai.patrolRadius = 0;
  s.frames(2);
  kit::Blast blast{6, 400, 40};
  kit::spawnGrenade(s.engine, ai.object().transform().position() + eng::Vec3{1.5f, -0.5f, 0},
                    {0, 0, 0}, 2.5f, blast);
  bool ran = false;
  for (int frame = 0; frame < 3 * 60; ++frame) {
    s.frames(1);
    ran = ran || ai.tactic() == kit::EnemyAI::Tactic::Move;
  }
  EXPECT_TRUE(ran);
  EXPECT_FALSE(ai.sibling<kit::Enemy>()->dead());
}

// Badly hurt, a rifleman fighting from cover falls back to a cover farther from the player, once.
TEST(EnemyAI, BadlyHurtARiflemanFallsBackToACoverBehindHim) {
  CoverFight s;
  kit::EnemyAI& ai = s.soldier(kit::EnemyRole::Rifleman, {1, 0, 16});
  s.frames(1);
  ai.alert();
  ASSERT_TRUE(s.untilDucked(ai, 4));
  const eng::Vec3 eye = kit::playerEye(s.player());
  const float first = eng::distance(ai.cover()->feet, eye);
  kit::Enemy& body = *ai.sibling<kit::Enemy>();
  body.hitPoints = body.maxHitPoints * 0.2f;
  bool retreated = false;
  for (int frame = 0; frame < 6 * 60 && !(retreated && ai.ducked()); ++frame) {
    s.frames(1);
    retreated = retreated || ai.tactic() == kit::EnemyAI::Tactic::Retreat;
  }
  EXPECT_TRUE(retreated);
  ASSERT_TRUE(ai.ducked());
  EXPECT_GT(eng::distance(ai.cover()->feet, eye), first + 2);
  EXPECT_TRUE(s.hidden(ai));
}

// A player who holds one spot out of a rifleman's sight is worked round: the rifleman, with no
// cover to fight from, runs out to his side.
TEST(EnemyAI, APlayerHoldingOneSpotOutOfSightIsFlanked) {
  Fight s;
  kit::EnemyAI& ai = s.enemy({0, 0, 20}, 180);
  ai.patrolRadius = 0;
  ai.forgetSeconds = 60;
  s.player().hitPoints = 1e6f;
  s.seconds(1.5f);  // he sees the player
  s.wall({0, 2, 4}, {12, 4, 0.5f});
  bool flanked = false;
  float widest = 0;
  for (int frame = 0; frame < 8 * 60; ++frame) {
    s.frames(1);
    if (ai.tactic() == kit::EnemyAI::Tactic::Flank) {
      flanked = true;
      widest = std::max(widest, std::fabs(ai.object().transform().position().x));
    }
  }
  EXPECT_TRUE(flanked);
  EXPECT_GT(widest, 5);
}
