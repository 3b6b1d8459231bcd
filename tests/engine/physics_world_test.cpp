/*
 * Drives a physics world through its public calls: bodies are built from definitions, the world is
 * advanced in steps of fixed length, and positions, velocities, contacts and ray hits are read
 * back. Many tests put crates of side 1 on a wide static slab whose top is at y = 0, so a crate at
 * rest has its centre at 0.5. The contact list describes the latest step, which is why a test that
 * ends a contact takes one more step before it looks again. A contact may name its bodies in
 * either order, so userData tells them apart.
 */
#include "engine/physics_world.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/transform.h"

namespace eng {
namespace {

// Seconds per step: 50 steps make one second.
constexpr float kStep = 0.02f;
// Must stay clear of the small numbers some tests use as userData: where crates are numbered 0 to
// 5, this value alone tells the ground from a crate.
constexpr uint64_t kGroundUser = 100;
constexpr uint64_t kCrateUser = 200;

void stepFor(PhysicsWorld& world, int steps) {
  for (int i = 0; i < steps; ++i) world.step(kStep);
}

// A wide static slab whose top face is at y = 0.
BodyId addGround(PhysicsWorld& world, int layer = 0) {
  // A centre at y = -0.5 with a half height of 0.5 gives the top at 0. Unlike a crate, the slab is
  // given no mass.
  BodyDef ground;
  ground.halfExtents = {20, 0.5f, 20};
  ground.position = {0, -0.5f, 0};
  ground.layer = layer;
  ground.userData = kGroundUser;
  return world.createBody(ground);
}

// Shape and size stay at their defaults. Tests adjust the returned definition before creating the
// body when they need a capsule, a tilt or another userData.
BodyDef crateAt(Vec3 position) {
  BodyDef crate;
  crate.position = position;
  crate.mass = 1;
  crate.userData = kCrateUser;
  return crate;
}

// Contacts of the last step between the crate and the ground.
std::vector<PhysicsWorld::Contact> crateOnGround(const PhysicsWorld& world) {
  // Crates that share kCrateUser each add their own entry, so a size of 1 means "one contact" in a
  // world with one crate.
  std::vector<PhysicsWorld::Contact> found;
  for (const auto& c : world.contacts()) {
    if ((c.userA == kCrateUser && c.userB == kGroundUser) ||
        (c.userA == kGroundUser && c.userB == kCrateUser)) {
      found.push_back(c);
    }
  }
  return found;
}

TEST(PhysicsWorld, DroppedShapesComeToRestOnTheGround) {
  struct Case {
    const char* name;
    BodyDef def;
    float restingY;
  };
  BodyDef box = crateAt({1, 3, -2});
  BodyDef capsule = crateAt({1, 3, -2});
  capsule.shape = ShapeKind::Capsule;
  capsule.radius = 0.4f;
  capsule.height = 1.8f;  // tip to tip, so the centre rests 0.9 above the floor
  for (const Case& c : {Case{"box", box, 0.5f}, Case{"capsule", capsule, 0.9f}}) {
    SCOPED_TRACE(c.name);
    PhysicsWorld world;
    addGround(world);
    BodyId body = world.createBody(c.def);
    stepFor(world, 200);
    Vec3 p = world.position(body);
    EXPECT_NEAR(p.y, c.restingY, 0.02f);
    EXPECT_NEAR(p.x, 1, 1e-3f);
    EXPECT_NEAR(p.z, -2, 1e-3f);
    // The right height alone would pass for a body still sliding or turning: rest also means no
    // speed and, for the capsule balanced on its tip, no lean.
    EXPECT_NEAR(world.linearVelocity(body).length(), 0, 1e-3f);
    EXPECT_NEAR(world.eulerDegrees(body).length(), 0, 0.1f);
  }
}

TEST(PhysicsWorld, ContactBeginsOnceThenPersistsWhileResting) {
  PhysicsWorld world;
  addGround(world);
  world.createBody(crateAt({0, 1, 0}));

  int step = 0;
  // The list is looked at before each step, so the loop stops with the landing step still the
  // latest one; a step later began would already be false. At most 100 steps, 2 s, are tried.
  for (; step < 100 && crateOnGround(world).empty(); ++step) world.step(kStep);
  ASSERT_FALSE(crateOnGround(world).empty()) << "never landed";
  auto first = crateOnGround(world);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_TRUE(first[0].began);
  EXPECT_NEAR(first[0].point.y, 0, 0.05f);
  EXPECT_LE(std::abs(first[0].point.x), 0.51f);

  // Long enough for the crate to fall asleep: the contact must not flicker or restart.
  for (int i = 0; i < 300; ++i) {
    world.step(kStep);
    auto now = crateOnGround(world);
    ASSERT_EQ(now.size(), 1u) << "step " << i;
    EXPECT_FALSE(now[0].began) << "step " << i;
  }
}

TEST(PhysicsWorld, EachOfManyCratesBeginsOnceWhateverOrderTheyLand) {
  PhysicsWorld world;
  addGround(world);
  constexpr int kCrates = 6;
  for (int i = 0; i < kCrates; ++i) {
    BodyDef def = crateAt({i * 2.0f, 3.0f - i * 0.4f, 0});  // the last made lands first
    def.userData = i;
    world.createBody(def);
  }
  int begins[kCrates] = {};
  for (int s = 0; s < 300; ++s) {
    world.step(kStep);
    for (const auto& c : world.contacts()) {
      // The crates stand 2 apart and are 1 wide, so each pair is a crate and the ground. The side
      // that is not the ground gives an index from 0 to 5.
      if (c.began) ++begins[c.userA == kGroundUser ? c.userB : c.userA];
    }
  }
  for (int i = 0; i < kCrates; ++i) EXPECT_EQ(begins[i], 1) << "crate " << i;
  EXPECT_EQ(world.contacts().size(), size_t{kCrates});
}

TEST(PhysicsWorld, ContactDropsOutWhenThePairEnds) {
  struct Case {
    const char* name;
    void (*end)(PhysicsWorld&, BodyId crate);
  };
  const Case cases[] = {
      {"lifted away",
       [](PhysicsWorld& w, BodyId crate) {
         w.setTransform(crate, {0, 5, 0}, {});
       }},
      {"destroyed", [](PhysicsWorld& w, BodyId crate) { w.destroyBody(crate); }},
      {"disabled", [](PhysicsWorld& w, BodyId crate) { w.setEnabled(crate, false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsWorld world;
    addGround(world);
    // A centre at 0.5 puts the underside exactly on the ground, so the contact is there within a
    // few steps, without a fall.
    BodyId crate = world.createBody(crateAt({0, 0.5f, 0}));
    stepFor(world, 5);
    ASSERT_EQ(crateOnGround(world).size(), 1u);

    c.end(world, crate);
    world.step(kStep);
    EXPECT_TRUE(crateOnGround(world).empty());
  }
}

TEST(PhysicsWorld, TouchingAgainAfterSeparationBeginsAnew) {
  PhysicsWorld world;
  addGround(world);
  BodyId crate = world.createBody(crateAt({0, 0.5f, 0}));
  stepFor(world, 5);
  world.setTransform(crate, {0, 1.5f, 0}, {});
  world.step(kStep);
  ASSERT_TRUE(crateOnGround(world).empty());

  int begins = 0;
  for (int i = 0; i < 100; ++i) {
    world.step(kStep);
    for (const auto& c : crateOnGround(world)) begins += c.began;
  }
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(crateOnGround(world).size(), 1u);
}

// With every body gone or switched off the world is empty: its steps report nothing, and a
// pair that touches again afterwards begins anew rather than persisting from before.
TEST(PhysicsWorld, EmptiedWorldReportsNothingAndLaterTouchesBeginAnew) {
  struct Case {
    const char* name;
    bool destroy;  // else disabled
  };
  for (const Case& c : {Case{"destroyed", true}, Case{"disabled", false}}) {
    SCOPED_TRACE(c.name);
    PhysicsWorld world;
    BodyId ground = addGround(world);
    BodyId crate = world.createBody(crateAt({0, 0.5f, 0}));
    stepFor(world, 5);
    ASSERT_EQ(crateOnGround(world).size(), 1u);

    // After the loop no enabled body is left. A step with nothing to simulate must still clear the
    // list of the step before.
    for (BodyId body : {ground, crate}) {
      if (c.destroy)
        world.destroyBody(body);
      else
        world.setEnabled(body, false);
    }
    world.step(kStep);
    EXPECT_TRUE(world.contacts().empty());

    if (c.destroy) {
      addGround(world);
      world.createBody(crateAt({0, 0.5f, 0}));
    } else {
      world.setEnabled(ground, true);
      world.setEnabled(crate, true);
    }
    world.step(kStep);
    auto touching = crateOnGround(world);
    ASSERT_EQ(touching.size(), 1u);
    // A pair remembered from before the world was emptied would come back here with began false.
    EXPECT_TRUE(touching[0].began);
  }
}

TEST(PhysicsWorld, DestroyingBodiesWhileGoingThroughContactsIsSafe) {
  PhysicsWorld world;
  addGround(world);
  std::vector<BodyId> crates;
  for (int i = 0; i < 4; ++i) crates.push_back(world.createBody(crateAt({i * 2.0f, 0.5f, 0})));
  stepFor(world, 3);
  ASSERT_EQ(world.contacts().size(), 4u);

  // The loop holds a reference into the contact list while bodies go, so destroyBody must leave
  // that list as it is until the next step; removing entries at once would break the iteration.
  for (const auto& c : world.contacts()) {
    world.destroyBody(c.userA == kCrateUser ? c.bodyA : c.bodyB);
    world.destroyBody(c.userA == kCrateUser ? c.bodyA : c.bodyB);  // already gone: ignored
  }
  for (BodyId crate : crates) EXPECT_FALSE(world.contains(crate));
  world.step(kStep);
  EXPECT_TRUE(world.contacts().empty());
}

TEST(PhysicsWorld, KinematicBodyHoldsStillUntilSwitchedToDynamic) {
  PhysicsWorld world;
  addGround(world);
  BodyDef def = crateAt({0, 3, 0});
  def.kinematic = true;
  BodyId body = world.createBody(def);
  stepFor(world, 50);
  // Compared exactly: gravity must not act on a kinematic body, so its height stays 3 to the last
  // bit.
  EXPECT_EQ(world.position(body).y, 3);

  world.setKinematic(body, false);
  stepFor(world, 10);
  EXPECT_LT(world.position(body).y, 2.9f);
  stepFor(world, 150);
  EXPECT_NEAR(world.position(body).y, 0.5f, 0.02f);

  world.setKinematic(body, true);
  world.setTransform(body, {0, 4, 0}, {});
  stepFor(world, 20);
  EXPECT_EQ(world.position(body).y, 4);
}

TEST(PhysicsWorld, MovingKinematicBodyPushesADynamicOne) {
  PhysicsWorld world;
  addGround(world);
  BodyId crate = world.createBody(crateAt({0, 0.5f, 0}));
  BodyDef pusherDef;
  pusherDef.kinematic = true;
  pusherDef.halfExtents = {0.5f, 1, 1};
  pusherDef.position = {-2, 1, 0};
  BodyId pusher = world.createBody(pusherDef);

  for (int i = 1; i <= 100; ++i) {
    // 100 steps carry the pusher from x = -2 to 1. Its front face starts at -1.5 and the crate's
    // near face is at -0.5, so they meet a third of the way along.
    world.setTransform(pusher, {-2 + i * 0.03f, 1, 0}, {});  // 1.5 m/s towards +x
    world.step(kStep);
  }
  EXPECT_NEAR(world.position(pusher).x, 1, 1e-4f);
  // No velocity was set: it follows from how far the body was moved in a step, 0.03 / 0.02 = 1.5.
  EXPECT_NEAR(world.linearVelocity(pusher).x, 1.5f, 0.01f);
  // The face at 1.5 plus the crate's half width of 0.5 gives about 2.0; 1.9 allows a small
  // overlap.
  EXPECT_GT(world.position(crate).x, 1.9f);  // kept ahead of the pusher's face at x = 1.5
}

TEST(PhysicsWorld, DisabledBodyTakesNoContactsNorRaysAndHoldsItsState) {
  PhysicsWorld world;
  BodyId ground = addGround(world);
  world.setEnabled(ground, false);
  BodyDef def = crateAt({0, 2, 0});
  def.enabled = false;
  BodyId parked = world.createBody(def);
  BodyDef fallingDef = crateAt({3, 0.5f, 0});
  fallingDef.userData = 300;
  BodyId falling = world.createBody(fallingDef);

  stepFor(world, 40);
  EXPECT_TRUE(world.contacts().empty());
  EXPECT_LT(world.position(falling).y, -0.5f) << "fell through the disabled ground";
  EXPECT_EQ(world.position(parked).y, 2) << "a disabled body is not simulated";
  // The ray runs from y = 10 down to -10, through the parked crate and the ground alike, so a hit
  // would mean a disabled body was still seen.
  EXPECT_FALSE(world.raycast({0, 10, 0}, {0, -1, 0}, 20));

  world.setEnabled(ground, true);
  world.setEnabled(parked, true);
  auto hit = world.raycast({0, 10, 0}, {0, -1, 0}, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->body, parked);
  stepFor(world, 100);
  EXPECT_NEAR(world.position(parked).y, 0.5f, 0.02f);
  ASSERT_EQ(crateOnGround(world).size(), 1u);
}

TEST(PhysicsWorld, LayersDecideWhichBodiesCollide) {
  struct Case {
    const char* name;
    int crateLayer;
    // One bit for each layer: ~(1u << 3) is every layer but 3. Two bodies collide when each one's
    // mask has the bit of the other's layer, so a refusal by either side is enough to keep them
    // apart.
    uint32_t crateCollidesWith;
    uint32_t groundCollidesWith;
    bool lands;
  };
  const Case cases[] = {
      {"all layers", 5, kAllLayers, kAllLayers, true},
      {"crate ignores ground's layer", 5, ~(1u << 3), kAllLayers, false},
      {"ground ignores crate's layer", 5, kAllLayers, ~(1u << 5), false},
      {"top layer", 31, 1u << 3, 1u << 31, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsWorld world;
    BodyDef ground;
    ground.halfExtents = {20, 0.5f, 20};
    ground.position = {0, -0.5f, 0};
    ground.layer = 3;
    ground.collidesWith = c.groundCollidesWith;
    world.createBody(ground);
    BodyDef def = crateAt({0, 1, 0});
    def.layer = c.crateLayer;
    def.collidesWith = c.crateCollidesWith;
    BodyId crate = world.createBody(def);
    stepFor(world, 50);
    // After 1 s a crate held by the ground rests near 0.5 and one that passes through is well
    // below, so 0.4 parts the two.
    EXPECT_EQ(world.position(crate).y > 0.4f, c.lands) << world.position(crate).y;
  }
}

// A door (kinematic) sliding into a wall (static) must not flood the contact list.
TEST(PhysicsWorld, BodiesThatNeverFallReportNoContactsWithEachOther) {
  PhysicsWorld world;
  addGround(world);
  BodyDef door;
  door.kinematic = true;
  // With a half height of 0.5 the bottom is at -0.1, an overlap that would be reported for a
  // dynamic body.
  door.position = {0, 0.4f, 0};  // sunk into the ground
  BodyId doorId = world.createBody(door);
  stepFor(world, 3);
  world.setTransform(doorId, {0.1f, 0.4f, 0}, {});
  stepFor(world, 3);
  EXPECT_TRUE(world.contacts().empty());
}

TEST(PhysicsWorld, RaycastFindsTheNearestBodyItMayHit) {
  PhysicsWorld world(Vec3{});
  BodyId posts[3];
  for (int i = 0; i < 3; ++i) {
    BodyDef post;
    post.position = {0, 0, 5.0f * (i + 1)};  // faces towards the origin at z = 4.5, 9.5, 14.5
    post.layer = i + 1;
    post.userData = 10 + i;
    posts[i] = world.createBody(post);
  }

  struct Case {
    const char* name;
    Vec3 direction;
    // Counted in world units, not in lengths of the direction: {0, 0, 7} still meets the first
    // post at 4.5. That face is missed with a limit of 4.4 and reached with 4.6.
    float maxDistance;
    // Post i is on layer i + 1, so ~(1u << 1) hides the first post and 1u << 3 leaves just the
    // third.
    uint32_t mask;
    BodyId ignore;
    int expectedPost;  // -1 = no hit
  };
  const Case cases[] = {
      {"nearest", {0, 0, 1}, 100, kAllLayers, {}, 0},
      {"direction of any length", {0, 0, 7}, 100, kAllLayers, {}, 0},
      {"just out of range", {0, 0, 1}, 4.4f, kAllLayers, {}, -1},
      {"just in range", {0, 0, 1}, 4.6f, kAllLayers, {}, 0},
      {"nearest layer masked out", {0, 0, 1}, 100, ~(1u << 1), {}, 1},
      {"only the far layer", {0, 0, 1}, 100, 1u << 3, {}, 2},
      {"no layer", {0, 0, 1}, 100, 0, {}, -1},
      {"nearest ignored", {0, 0, 1}, 100, kAllLayers, posts[0], 1},
      {"pointing away", {0, 0, -1}, 100, kAllLayers, {}, -1},
      {"no direction", {}, 100, kAllLayers, {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto hit = world.raycast({0, 0, 0}, c.direction, c.maxDistance, c.mask, c.ignore);
    if (c.expectedPost < 0) {
      EXPECT_FALSE(hit);
      continue;
    }
    ASSERT_TRUE(hit);
    float face = 5.0f * (c.expectedPost + 1) - 0.5f;
    EXPECT_EQ(hit->body, posts[c.expectedPost]);
    EXPECT_EQ(hit->userData, 10u + c.expectedPost);
    EXPECT_EQ(hit->layer, c.expectedPost + 1);
    EXPECT_NEAR(hit->distance, face, 1e-3f);
    EXPECT_NEAR(hit->point.z, face, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1, 1e-4f);
  }
}

TEST(PhysicsWorld, RotationFollowsTheTransformEulerOrder) {
  PhysicsWorld world(Vec3{});
  // Three different angles, none of them zero: with a turn about one axis alone, a wrong order of
  // rotations would not show.
  const Vec3 euler{20, 35, 10};
  const Vec3 centre{1, 2, 3};
  BodyDef plank;
  plank.halfExtents = {2, 0.5f, 0.5f};  // long along its own x
  plank.position = centre;
  plank.eulerDegrees = euler;
  BodyId body = world.createBody(plank);

  Vec3 back = world.eulerDegrees(body);
  EXPECT_NEAR(back.x, euler.x, 1e-3f);
  EXPECT_NEAR(back.y, euler.y, 1e-3f);
  EXPECT_NEAR(back.z, euler.z, 1e-3f);

  // Drop rays onto the plank's top face along its local up, near and past its end.
  Basis axes = Basis::fromEuler(euler);
  // The axes come from the transform code, not from the world, so they are an independent measure.
  // The ray starts 5 above the plank's centre line along its own up, which puts the top face 5 -
  // 0.5 = 4.5 away.
  auto hitAlongLength = [&](float along) {
    return world.raycast(centre + axes.right * along + axes.up * 5, -axes.up, 10);
  };
  // The plank's half length is 2, so 1.9 is still on it and 2.1 is past its end.
  auto onPlank = hitAlongLength(1.9f);
  ASSERT_TRUE(onPlank);
  EXPECT_NEAR(onPlank->distance, 4.5f, 1e-3f);
  EXPECT_NEAR(onPlank->normal.dot(axes.up), 1, 1e-4f);
  EXPECT_FALSE(hitAlongLength(2.1f));
}

TEST(PhysicsWorld, ImpulseAndAngularFactor) {
  struct Case {
    Vec3 angularFactor;
    bool staysUpright;
  };
  for (const Case& c : {Case{{0, 0, 0}, true}, Case{{1, 1, 1}, false}}) {
    SCOPED_TRACE(c.staysUpright ? "locked" : "free");
    PhysicsWorld world(Vec3{});
    BodyDef def;
    def.shape = ShapeKind::Capsule;
    def.mass = 2;
    BodyId capsule = world.createBody(def);
    world.setAngularFactor(capsule, c.angularFactor);

    world.applyImpulse(capsule, {4, 0, 0}, {0, 0.8f, 0});  // high on the body: tips it over
    // An impulse of 4 on a mass of 2 gives 2 m/s wherever it acts; the offset affects the turning
    // alone.
    EXPECT_NEAR(world.linearVelocity(capsule).x, 2, 1e-5f);
    stepFor(world, 25);
    // 25 steps are 0.5 s, at 2 m/s one unit of travel; damping would leave the body short.
    EXPECT_NEAR(world.position(capsule).x, 1, 1e-3f);
    EXPECT_EQ(world.eulerDegrees(capsule).length() < 0.01f, c.staysUpright);
  }
}

TEST(PhysicsWorld, StaleIdsAreIgnored) {
  PhysicsWorld world;
  BodyId old = world.createBody(crateAt({0, 1, 0}));
  world.destroyBody(old);
  BodyDef def = crateAt({5, 1, 0});
  def.userData = 7;
  BodyId reused = world.createBody(def);
  ASSERT_EQ(reused.index, old.index) << "the slot should be reused for this test to mean much";
  // Same slot, different id: the second part of an id tells one body in a slot from the next one
  // there.
  EXPECT_NE(reused, old);
  EXPECT_FALSE(world.contains(old));
  EXPECT_FALSE(world.contains(BodyId{}));
  EXPECT_TRUE(world.contains(reused));

  // An id whose slot was reused, an empty id, and an index beyond the bodies made here. Setters
  // must do nothing and getters must give zero, not another body's values.
  for (BodyId stale : {old, BodyId{}, BodyId{99, 1}}) {
    world.setTransform(stale, {0, 9, 0}, {0, 90, 0});
    world.setLinearVelocity(stale, {0, 50, 0});
    world.applyImpulse(stale, {0, 50, 0});
    world.setKinematic(stale, true);
    world.setEnabled(stale, false);
    world.setAngularFactor(stale, {});
    world.destroyBody(stale);
    EXPECT_EQ(world.position(stale), Vec3{});
    EXPECT_EQ(world.eulerDegrees(stale), Vec3{});
    EXPECT_EQ(world.linearVelocity(stale), Vec3{});
  }
  EXPECT_TRUE(world.contains(reused));
  // No step was taken, so this can be exact. A call that went by the slot index alone would have
  // moved this body.
  EXPECT_EQ(world.position(reused), (Vec3{5, 1, 0}));
  EXPECT_EQ(world.linearVelocity(reused), Vec3{});
  auto hit = world.raycast({5, 10, 0}, {0, -1, 0}, 20, kAllLayers, old);
  ASSERT_TRUE(hit) << "ignoring a stale id must not skip the body now in its slot";
  EXPECT_EQ(hit->userData, 7u);
}

// Everything the game replays (saved demos, tests) relies on the same inputs giving the same world.
TEST(PhysicsWorld, SameInputsGiveTheSameWorld) {
  auto run = [] {
    PhysicsWorld world;
    addGround(world);
    std::vector<BodyId> crates;
    for (int i = 0; i < 12; ++i) {
      // Tilted, 1.1 apart in height and shifted by up to 0.6, the crates land on one another, so
      // the order in which touching pairs are handled matters.
      BodyDef def = crateAt({(i % 3) * 0.3f, 1 + i * 1.1f, (i % 4) * 0.2f});
      def.eulerDegrees = {i * 7.0f, i * 13.0f, 0};
      def.userData = i;
      crates.push_back(world.createBody(def));
    }
    std::vector<float> trace;
    for (int s = 0; s < 150; ++s) {
      world.step(kStep);
      for (const auto& c : world.contacts()) {
        // Contacts are added in list order, so that order must repeat as well as the contents.
        trace.insert(trace.end(), {float(c.userA), float(c.userB), float(c.began), c.point.x});
      }
    }
    for (BodyId crate : crates) {
      Vec3 p = world.position(crate), e = world.eulerDegrees(crate);
      trace.insert(trace.end(), {p.x, p.y, p.z, e.x, e.y, e.z});
    }
    return trace;
  };
  std::vector<float> first = run();
  EXPECT_EQ(first, run());
}

}  // namespace
}  // namespace eng
