/*
 * Runs colliders, rigidbodies, contact callbacks and raycasts through the whole engine, and checks
 * that objects and their physics bodies stay in agreement. Scene gives a test its own engine plus
 * helpers for a floor, crates and single fixed steps; Probe counts events by name, and
 * ContactWitness records the details of a contact and can act on it. Most tests build objects,
 * step, change something and step again. Some changes must show in a ray at once, while moves and
 * layer changes are looked for after the next step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/engine.h"
#include "engine/physics.h"
#include "probe.h"

using test::Probe;

namespace {

// A contact as one component saw it: which object touched it, where, and whether both were
// still alive.
struct SeenContact {
  // Label of the witness that made the record, not of the object it touched.
  std::string by;
  // True from onContactBegin, false from onContactPersist.
  bool began;
  std::string other;  // empty if the handle no longer resolved
  eng::Vec3 point;
  // Whether a handle to the witness's own object still resolved when the call came.
  bool selfAlive;
};

// Appends what it hears to a log shared by several witnesses, so entries stand in the order of the
// calls. The log is not owned and must outlive the component.
class ContactWitness : public eng::Behaviour<ContactWitness> {
 public:
  static constexpr std::string_view kTypeName = "ContactWitness";
  ContactWitness(std::vector<SeenContact>* log, std::string label)
      : log_(log), label_(std::move(label)) {}

  std::function<void(const eng::Contact&)> onTouch;  // what the game would do about it

  void onContactBegin(const eng::Contact& c) override { record(true, c); }
  void onContactPersist(const eng::Contact& c) override { record(false, c); }

 private:
  void record(bool began, const eng::Contact& c) {
    // Asked through a handle, because a destroyed object stays in memory until its teardown and
    // object() alone would not show the difference.
    bool selfAlive = eng::ObjectRef(object()).get() != nullptr;
    // Recorded before onTouch runs, since that may destroy either side and the entry must show how
    // things stood when the call arrived.
    log_->push_back({label_, began, c.other ? c.other->name() : std::string(), c.point, selfAlive});
    if (onTouch) onTouch(c);
  }
  std::vector<SeenContact>* log_;
  std::string label_;
};

// A small world of its own per test or per case: one engine at a time.
struct Scene {
  // Both outlive the engine, whose teardown still reports.
  std::vector<std::string> events;
  std::vector<SeenContact> contacts;
  eng::Engine engine;

  ContactWitness& witness(eng::Object& o, std::string label) {
    return o.add<ContactWitness>(&contacts, std::move(label));
  }
  // Returns copies in the order they were logged, so a result stays as it was while later steps
  // add to contacts.
  std::vector<SeenContact> seenBy(const std::string& label) const {
    std::vector<SeenContact> found;
    for (const auto& c : contacts)
      if (c.by == label) found.push_back(c);
    return found;
  }

  // One frame of exactly one fixed step.
  void step(int steps = 1) {
    for (int i = 0; i < steps; ++i) engine.runFrame(eng::Time::kFixedStep);
  }

  // A wide slab whose top face is at y = 0.
  eng::Object& ground(int layer = 0) {
    eng::Object& o = engine.createObject("ground");
    o.setLayer(layer);
    o.transform().setPosition({0, -0.5f, 0});
    o.add<eng::BoxCollider>(eng::Vec3{40, 1, 40});
    return o;
  }

  // The default box is a unit cube, so a crate on the ground rests with its centre at y = 0.5.
  // Tests that start at 0.52 leave a gap of 0.02 to fall through.
  eng::Object& crate(eng::Vec3 position, std::string name = "crate") {
    eng::Object& o = engine.createObject(std::move(name));
    o.transform().setPosition(position);
    o.add<eng::Rigidbody>();
    o.add<eng::BoxCollider>();
    return o;
  }

  // Matches the whole text, label included, such as "C:contact-begin".
  int count(const std::string& event) const {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
  }

  // Starts at y = 10 and reaches 50 down, so it finds surfaces as low as y = -40.
  std::optional<eng::RayHit> rayDownAt(float x, float z, uint32_t mask = eng::kAllLayers) {
    return eng::raycast(engine, {x, 10, z}, {0, -1, 0}, 50, mask);
  }
};

TEST(PhysicsComponents, DynamicBoxFallsOntoStaticColliderAndItsObjectFollows) {
  struct Case {
    const char* name;
    std::function<eng::Object&(eng::Engine&)> build;  // a box whose origin starts at y = 3
    // Where the object's origin ends up in world space, not the centre of its shape.
    eng::Vec3 restingWorld;
  };
  const Case cases[] = {
      {"rigidbody added first",
       [](eng::Engine& e) -> eng::Object& {
         eng::Object& o = e.createObject("box");
         o.transform().setPosition({1, 3, -2});
         o.add<eng::Rigidbody>();
         o.add<eng::BoxCollider>();
         return o;
       },
       {1, 0.5f, -2}},
      {"rigidbody added to an awake static collider",
       [](eng::Engine& e) -> eng::Object& {
         eng::Object& o = e.createObject("box");
         o.transform().setPosition({1, 3, -2});
         o.add<eng::BoxCollider>();
         // The collider is already in the world as a static body here, and the new rigidbody has
         // to turn it into one that falls.
         o.add<eng::Rigidbody>();
         return o;
       },
       {1, 0.5f, -2}},
      {"shape raised so that the object's origin rests on the floor",
       [](eng::Engine& e) -> eng::Object& {
         eng::Object& o = e.createObject("box");
         o.transform().setPosition({1, 3, -2});
         o.add<eng::Rigidbody>();
         // The shape's centre is 0.5 above the origin and its half height is 0.5, so its underside
         // is level with the origin and the object comes to rest at y = 0.
         o.add<eng::BoxCollider>(eng::Vec3{1, 1, 1}, eng::Vec3{0, 0.5f, 0});
         return o;
       },
       {1, 0, -2}},
      {"child of a moved parent",
       [](eng::Engine& e) -> eng::Object& {
         eng::Object& parent = e.createObject("parent");
         parent.transform().setPosition({10, 0, 0});
         eng::Object& o = e.createObject("box", &parent);
         // In the world the box starts at (11, 3, -2). Its body moves in world space, so each
         // step's result has to be turned back into a place under the parent; a mix-up would show
         // as x = 1 or 21 instead of 11.
         o.transform().setLocalPosition({1, 3, -2});
         o.add<eng::Rigidbody>();
         o.add<eng::BoxCollider>();
         return o;
       },
       {11, 0.5f, -2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    eng::Object& slab = s.ground();
    eng::Object& box = c.build(s.engine);

    s.step();
    EXPECT_LT(box.transform().position().y, 3) << "falls from the first step";
    // 150 steps of 0.02 s are 3 s, time for the fall and for the box to come to rest.
    s.step(150);
    eng::Vec3 p = box.transform().position();
    EXPECT_NEAR(p.x, c.restingWorld.x, 1e-3f);
    EXPECT_NEAR(p.y, c.restingWorld.y, 0.02f);
    EXPECT_NEAR(p.z, c.restingWorld.z, 1e-3f);
    EXPECT_NEAR(box.get<eng::Rigidbody>()->velocity().length(), 0, 1e-2f);
    EXPECT_EQ(slab.transform().position(), (eng::Vec3{0, -0.5f, 0})) << "static stays put";
  }
}

TEST(PhysicsComponents, OffCentreKickTurnsTheObjectUnlessRotationIsFrozen) {
  for (bool frozen : {false, true}) {
    SCOPED_TRACE(frozen ? "frozen" : "free");
    Scene s;  // no ground: the box turns in free fall
    eng::Object& box = s.crate({0, 5, 0});
    auto& body = *box.get<eng::Rigidbody>();
    body.setFreezeRotation(frozen);
    // The point is relative to the body, which stands at y = 5. The turning effect is (0, 0.5, 0)
    // x (0, 0, 2) = (1, 0, 0), a turn about +x, which is positive pitch.
    body.addImpulse({0, 0, 2}, {0, 0.5f, 0});  // a push at the top edge tips it forward
    s.step(10);

    eng::Vec3 turned = box.transform().eulerAngles();
    if (frozen) {
      EXPECT_NEAR(turned.length(), 0, 1e-3f);
    } else {
      EXPECT_GT(turned.x, 5) << "pitched forward";
    }
    EXPECT_GT(box.transform().position().z, 0.3f) << "and carried along by the push either way";
  }
}

TEST(PhysicsComponents, ContactBeginsOnceThenPersistsOnBothSides) {
  Scene s;
  eng::Object& slab = s.ground();
  eng::Object& box = s.crate({0, 0.52f, 0});
  slab.add<Probe>(&s.events, "G");
  box.add<Probe>(&s.events, "C");
  s.witness(slab, "G");
  s.witness(box, "C");

  // Stops at the very step in which the contact begins, so the counts below start from a known
  // point. The limit of 30 keeps a contact that never comes from looping for ever.
  for (int i = 0; i < 30 && s.count("C:contact-begin") == 0; ++i) s.step();
  ASSERT_EQ(s.count("C:contact-begin"), 1);
  EXPECT_EQ(s.count("G:contact-begin"), 1);
  EXPECT_EQ(s.count("C:contact-persist"), 0);

  s.step(5);
  EXPECT_EQ(s.count("C:contact-begin"), 1);
  EXPECT_EQ(s.count("G:contact-begin"), 1);
  EXPECT_EQ(s.count("C:contact-persist"), 5) << "once per step while resting";
  EXPECT_EQ(s.count("G:contact-persist"), 5);

  auto crateSaw = s.seenBy("C"), groundSaw = s.seenBy("G");
  // One begin and five persists make six records on each side.
  ASSERT_EQ(crateSaw.size(), 6u);
  ASSERT_EQ(groundSaw.size(), 6u);
  EXPECT_TRUE(crateSaw.front().began);
  EXPECT_FALSE(crateSaw.back().began);
  EXPECT_EQ(crateSaw.front().other, "ground") << "each side hears of the other";
  EXPECT_EQ(groundSaw.front().other, "crate");
  EXPECT_NEAR(crateSaw.back().point.y, 0, 0.02f) << "where they touch: the floor";
}

TEST(PhysicsComponents, DisabledComponentsHearNoContacts) {
  Scene s;
  s.ground();
  eng::Object& box = s.crate({0, 0.52f, 0});
  // Switched off before the first step, while the next probe is switched off only once the crate
  // rests. The last one stays on and shows that contacts do go on.
  box.add<Probe>(&s.events, "never").setEnabled(false);
  Probe& later = box.add<Probe>(&s.events, "later");
  box.add<Probe>(&s.events, "on");
  s.step(20);
  ASSERT_GT(s.count("later:contact-persist"), 0);

  later.setEnabled(false);
  // Empties the list so that the counts cover just the five steps that follow.
  s.events.clear();
  s.step(5);
  EXPECT_EQ(s.count("on:contact-persist"), 5);
  EXPECT_EQ(s.count("later:contact-persist"), 0);
  EXPECT_EQ(s.count("never:contact-begin") + s.count("never:contact-persist"), 0);
}

TEST(PhysicsComponents, KinematicRigidbodyStopsFallingAndIsCarriedByItsObject) {
  Scene s;
  eng::Object& slab = s.ground();
  eng::Object& box = s.crate({0, 5, 0});
  auto& body = *box.get<eng::Rigidbody>();
  s.step(10);
  // Read before the switch to kinematic, as the height the box must keep from then on.
  float heldAt = box.transform().position().y;
  ASSERT_LT(heldAt, 4.9f);

  body.setKinematic(true);
  // The collider reports the motion of the body it belongs to, and the change shows without a step
  // in between.
  EXPECT_EQ(box.get<eng::BoxCollider>()->motion(), eng::BodyMotion::Kinematic);
  s.step(20);
  EXPECT_FLOAT_EQ(box.transform().position().y, heldAt) << "holds still in mid-air";

  // Moving the object carries its body: rays find it at its new place.
  box.transform().setPosition({6, 2, 0});
  s.step();
  auto hit = s.rayDownAt(6, 0);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object.get(), &box);
  // The top of a unit cube centred at y = 2.
  EXPECT_NEAR(hit->point.y, 2.5f, 1e-3f);
  EXPECT_EQ(s.rayDownAt(0, 0)->object.get(), &slab) << "nothing left where it was";

  // Sliding into a resting crate pushes it out of the way.
  eng::Object& other = s.crate({9, 0.5f, 0}, "other");
  // At x = 6 its right face is at 6.5 and the crate's left face at 8.5, so the two start 2 apart.
  // The 30 steps let the crate settle before the push.
  box.transform().setPosition({6, 0.5f, 0});
  s.step(30);
  for (int i = 1; i <= 30; ++i) {
    // Goes 0.1 a step up to x = 9, where the right face is at 9.5. A crate pushed clear of it has
    // its centre near 10, so passing 9.5 shows a real shove and not a jolt.
    box.transform().setPosition({6 + 0.1f * i, 0.5f, 0});
    s.step();
  }
  EXPECT_GT(other.transform().position().x, 9.5f);

  body.setKinematic(false);
  box.transform().setPosition({-6, 4, 0});
  s.step(100);
  EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f) << "dynamic again: falls and lands";
  EXPECT_NEAR(box.transform().position().x, -6, 1e-3f);
}

// The sync before a step looks only at bodies whose objects changed. Each case changes a wall
// standing on a rig in one of the ways that must still reach its body, and a ray along +z finds
// the wall (or not) where it should be after the next step.
TEST(PhysicsComponents, EveryChangeToAnObjectReachesItsStaticBodyAtTheNextStep) {
  struct Rig {
    eng::Object& base;
    eng::Object& wall;  // on base, 5 m ahead of the eye, on layer 3
  };
  struct Case {
    const char* name;
    // Gets a way to run a step, so a case can let the bodies be brought up to date between two
    // changes.
    std::function<void(Rig&, std::function<void()> step)> change;
    uint32_t mask;
    float distance;  // to the wall along the ray; 0: the ray meets nothing
  };
  const Case cases[] = {
      {"moved itself",
       [](Rig& r, auto) {
         // The wall is 0.2 thick, so its near face is at 8 - 0.1 = 7.9. Left at z = 5 it would be
         // met at 4.9.
         r.wall.transform().setPosition({0, 1, 8});
       },
       ~0u, 7.9f},
      {"moved by its parent",
       [](Rig& r, auto) {
         // The wall's own local place stays at z = 5; the parent's 3 brings it to 8 in the world.
         r.base.transform().setPosition({0, 0, 3});
       },
       ~0u, 7.9f},
      {"moved by its parent twice, nothing read between",
       [](Rig& r, auto) {
         r.base.transform().setPosition({0, 0, 1});
         // The wall is already known to have changed when this second move comes, and the body
         // must still end up at the later place: 7.9, not 5.9.
         r.base.transform().setPosition({0, 0, 3});
       },
       ~0u, 7.9f},
      {"moved by its parent again a step later",
       [](Rig& r, auto step) {
         r.base.transform().setPosition({0, 0, 1});
         // This step deals with the first move, so the second has to be noticed as a change of its
         // own.
         step();
         r.base.transform().setPosition({0, 0, 3});
       },
       ~0u, 7.9f},
      {"turned away by its parent",
       [](Rig& r, auto) {
         // Half a turn of the base takes the wall from z = 5 to z = -5, behind the eye, and the
         // ray along +z meets nothing.
         r.base.transform().setEulerAngles({0, 180, 0});
       },
       ~0u, 0},
      {"its second collider, moved with it",
       [](Rig& r, auto) {
         // The second box sits 2 nearer than the first: 3 + 5 - 2 = 6, with its face at 5.9. A ray
         // that met the wall at 7.9 would mean this box had been left behind.
         r.wall.add<eng::BoxCollider>(eng::Vec3{4, 2, 0.2f}, eng::Vec3{0, 0, -2});
         r.base.transform().setPosition({0, 0, 3});
       },
       ~0u, 5.9f},
      {"moved while its parent was inactive",
       [](Rig& r, auto step) {
         r.base.setActive(false);
         // A step passes with the wall inactive both before and after the move, so the new place
         // has to be picked up when the wall comes back.
         step();
         r.base.transform().setPosition({0, 0, 3});
         step();
         r.base.setActive(true);
       },
       ~0u, 7.9f},
      {"layer changed", [](Rig& r, auto) { r.wall.setLayer(5); }, 1u << 3, 0},
      {"layer changed while inactive",
       [](Rig& r, auto step) {
         // The mask asks for the old layer 3, so a body that came back with its old layer would be
         // hit and fail the case.
         r.wall.setActive(false);
         r.wall.setLayer(5);
         step();
         r.wall.setActive(true);
       },
       1u << 3, 0},
      {"layer changed while its collider was off",
       [](Rig& r, auto step) {
         // Here the mask asks for the new layer 5 and the wall has not moved, so the ray must find
         // it at the usual 4.9.
         r.wall.get<eng::BoxCollider>()->setEnabled(false);
         r.wall.setLayer(5);
         step();
         r.wall.get<eng::BoxCollider>()->setEnabled(true);
       },
       1u << 5, 4.9f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    // A body that comes and goes first, so that the wall's binding is made in a freed slot.
    s.engine.destroy(s.ground());
    s.step();
    eng::Object& base = s.engine.createObject("base");
    eng::Object& wall = s.engine.createObject("wall", &base);
    wall.setLayer(3);
    wall.transform().setLocalPosition({0, 1, 5});
    wall.add<eng::BoxCollider>(eng::Vec3{4, 2, 0.2f});
    s.step();
    Rig rig{base, wall};
    c.change(rig, [&] { s.step(); });
    // Each case gets one more step after its change, since changes reach a body in the sync before
    // a step.
    s.step();
    auto hit = eng::raycast(s.engine, {0, 1, 0}, {0, 0, 1}, 100, c.mask);
    if (c.distance == 0) {
      EXPECT_FALSE(hit);
    } else {
      ASSERT_TRUE(hit);
      EXPECT_EQ(hit->object.get(), &wall);
      EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    }
  }
}

TEST(PhysicsComponents, DestroyingAParentTakesItsChildsBodyOutOfTheNextStep) {
  Scene s;
  eng::Object& base = s.engine.createObject("base");
  eng::Object& floor = s.engine.createObject("floor", &base);
  floor.transform().setPosition({0, -0.5f, 0});
  floor.add<eng::BoxCollider>(eng::Vec3{40, 1, 40});
  eng::Object& box = s.crate({0, 0.52f, 0});
  s.step(20);
  float restingY = box.transform().position().y;
  ASSERT_NEAR(restingY, 0.5f, 0.02f);

  // Only the parent is named, and the collider is on its child. The one step that follows must
  // already run without the floor, although the teardown comes later in that frame.
  s.engine.destroy(base);
  s.step();
  EXPECT_LT(box.transform().position().y, restingY - 1e-3f) << "the floor no longer holds it";
}

TEST(PhysicsComponents, DisabledColliderOrInactiveObjectGetsNoContactsAndNoRays) {
  // Two ways of taking the slab out of the world and putting it back, which must look the same to
  // contacts and to rays.
  const std::pair<const char*, std::function<void(eng::Object&, bool)>> switches[] = {
      {"collider switch",
       [](eng::Object& o, bool on) { o.get<eng::BoxCollider>()->setEnabled(on); }},
      {"object active", [](eng::Object& o, bool on) { o.setActive(on); }},
  };
  for (const auto& [name, turn] : switches) {
    SCOPED_TRACE(name);
    Scene s;
    eng::Object& slab = s.ground();
    slab.add<Probe>(&s.events, "G");
    eng::Object& box = s.crate({0, 3, 0});
    box.add<Probe>(&s.events, "C");

    turn(slab, false);
    // No step has run since the switch, so rays must notice it by themselves. At x = z = 5 the ray
    // also keeps clear of the crate above the middle.
    EXPECT_FALSE(s.rayDownAt(5, 5));
    s.step(100);
    EXPECT_LT(box.transform().position().y, -5) << "fell through";
    EXPECT_EQ(s.count("C:contact-begin") + s.count("G:contact-begin"), 0);

    // Back on, it is solid again where its object now is.
    slab.transform().setPosition({0, -20.5f, 0});
    // The slab was moved while it was off. Its centre at -20.5 puts its top at -20, within the
    // ray's reach, and the ray must find it there without a step in between.
    turn(slab, true);
    auto hit = s.rayDownAt(5, 5);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object.get(), &slab);
    EXPECT_NEAR(hit->point.y, -20, 1e-3f);
  }
}

TEST(PhysicsComponents, DestroyingObjectsFromContactHandlersIsSafe) {
  enum class Who { Self, Other };
  struct Case {
    const char* name;
    bool handlerOnGround;
    Who destroys;
    // Whether the ground is still there after the handlers have run.
    bool groundSurvives;
  };
  for (const Case& c : {Case{"a crate destroys itself", false, Who::Self, true},
                        Case{"a crate destroys the ground", false, Who::Other, false},
                        Case{"the ground destroys itself", true, Who::Self, false},
                        Case{"the ground destroys every crate", true, Who::Other, true}}) {
    SCOPED_TRACE(c.name);
    Scene s;
    eng::Object& slab = s.ground();
    // Each object has a second witness after the first, which must hear nothing once a
    // handler before it destroyed either side.
    ContactWitness* actor = &s.witness(slab, "ground");
    s.witness(slab, "ground, later");
    for (int i = 0; i < 3; ++i) {
      std::string name = "crate" + std::to_string(i);
      // The crates stand at x = 0, 2 and 4, a gap of 1 between neighbours, so they touch the
      // ground but not each other.
      eng::Object& box = s.crate({2.0f * i, 0.52f, 0}, name);
      ContactWitness& first = s.witness(box, name);
      s.witness(box, name + ", later");
      // The acting witness is the ground's first one unless the case puts the handler on a crate;
      // then the first witness of crate0 takes over.
      if (i == 0 && !c.handlerOnGround) actor = &first;
    }
    // Kept as a handle because the actor may destroy its own object. After that the handle gives
    // null, where a plain pointer would dangle.
    eng::ObjectRef actorObject = actor->object();
    eng::Engine& engine = s.engine;
    Who destroys = c.destroys;
    actor->onTouch = [&engine, destroys, actorObject](const eng::Contact& contact) {
      // Either handle may come back empty, so the result is tested before it is used.
      eng::Object* target = destroys == Who::Self ? actorObject.get() : contact.other.get();
      if (target) engine.destroy(*target);
    };
    s.step(30);

    // Without this a run in which nothing touched would pass the checks in the loop on an empty
    // list.
    EXPECT_FALSE(s.seenBy(c.handlerOnGround ? "ground" : "crate0").empty());
    for (const SeenContact& seen : s.contacts) {
      EXPECT_FALSE(seen.other.empty()) << seen.by << ": never a dead other";
      EXPECT_TRUE(seen.selfAlive) << seen.by << ": nor a contact for a destroyed object";
    }
    // find() no longer gives a destroyed object, so null here means that the ground is gone.
    EXPECT_EQ(s.engine.find("ground") != nullptr, c.groundSurvives);
    auto hit = s.rayDownAt(15, 0);  // only the ground reaches out there
    EXPECT_EQ(hit.has_value(), c.groundSurvives) << "a destroyed ground's body went with it";
  }
}

TEST(PhysicsComponents, ObjectDestroyedBetweenFramesLeavesRaysAndStepsAtOnce) {
  Scene s;
  eng::Object& slab = s.ground();
  eng::Object& box = s.crate({0, 0.52f, 0});
  s.witness(box, "C");
  s.step(10);
  // The crate must have been touching the ground, or a count that stays the same later on would
  // prove nothing.
  ASSERT_FALSE(s.contacts.empty());

  float restingY = box.transform().position().y;

  s.engine.destroy(slab);
  // Asked before any frame has run since destroy(), while the slab still awaits its teardown.
  EXPECT_FALSE(s.rayDownAt(5, 5)) << "gone for rays before the frame tears it down";
  size_t before = s.contacts.size();
  s.step();
  EXPECT_EQ(s.contacts.size(), before) << "and for the fixed steps of the next frame";
  EXPECT_LT(box.transform().position().y, restingY - 1e-3f) << "which no longer hold the crate";
  s.step(30);
  EXPECT_LT(box.transform().position().y, -1);
}

TEST(PhysicsComponents, RaycastReturnsTheObjectAndRespectsLayerMaskAndIgnore) {
  Scene s;
  s.ground(0);
  // Two walls across a ray along +z: a near one on layer 3 and a far one on layer 5.
  auto wall = [&](const char* name, float z, int layer) -> eng::Object& {
    eng::Object& o = s.engine.createObject(name);
    o.setLayer(layer);
    o.transform().setPosition({0, 1, z});
    o.add<eng::BoxCollider>(eng::Vec3{4, 2, 0.2f});
    return o;
  };
  eng::Object& near = wall("near", 5, 3);
  eng::Object& far = wall("far", 10, 5);
  eng::Engine& engine = s.engine;
  const eng::Vec3 eye{0, 1, 0}, ahead{0, 0, 3};  // a direction of any length

  auto hit = eng::raycast(engine, eye, ahead, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object.get(), &near);
  // The hit names both the object and the very collider that was met, which matters once an object
  // has several.
  EXPECT_EQ(hit->collider.get(), near.get<eng::BoxCollider>());
  // The near wall is centred at z = 5 and is 0.2 thick, so its face is at 4.9. The distance is in
  // world units although the direction has length 3; measured in lengths of the direction it would
  // be about 1.63.
  EXPECT_NEAR(hit->distance, 4.9f, 1e-3f);
  EXPECT_NEAR(hit->point.z, 4.9f, 1e-3f);
  // The normal points back towards the eye, against the ray.
  EXPECT_NEAR(hit->normal.z, -1, 1e-3f);

  // A mask holds one bit for each layer: 1 << 5 lets the ray pass the near wall on layer 3 and
  // meet the far one.
  EXPECT_EQ(eng::raycast(engine, eye, ahead, 100, 1u << 5)->object.get(), &far);
  EXPECT_FALSE(eng::raycast(engine, eye, ahead, 100, 1u << 7));
  // The face is at 4.9, just past the reach of 4.8.
  EXPECT_FALSE(eng::raycast(engine, eye, ahead, 4.8f)) << "out of reach";

  auto past = eng::raycast(engine, eye, ahead, 100, eng::kAllLayers, near);
  ASSERT_TRUE(past);
  EXPECT_EQ(past->object.get(), &far);
  EXPECT_NEAR(past->distance, 9.9f, 1e-3f) << "measured from the origin";

  // Every collider of the ignored object is skipped, not only its first.
  near.add<eng::BoxCollider>(eng::Vec3{4, 2, 0.2f}, eng::Vec3{0, 0, 2});
  // The added box is at 5 + 2 = 7, between the two walls. If only the first collider were skipped,
  // the ray would stop at its face, at 6.9.
  EXPECT_EQ(eng::raycast(engine, eye, ahead, 100, eng::kAllLayers, near)->object.get(), &far);

  // A change of layer reaches the bodies at the next physics step.
  near.setLayer(5);
  s.step();
  EXPECT_FALSE(eng::raycast(engine, eye, ahead, 100, 1u << 3));
  // Both walls are on layer 5 now, so the nearer one hides the far wall that this mask found
  // before.
  EXPECT_EQ(eng::raycast(engine, eye, ahead, 100, 1u << 5)->object.get(), &near);
}

}  // namespace
