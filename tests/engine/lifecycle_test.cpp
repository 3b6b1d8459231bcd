/*
 * Checks when the engine tells components about waking, starting, updating, switching off and
 * teardown, and in what order. Probes write labelled events into one shared list, which the tests
 * often clear after the setup so that a comparison sees only the step in question. Other tests
 * count updates while something changes in the middle of a frame. The scene tests register a
 * builder, ask for it with load() and carry it out with applySceneLoad() before they look at the
 * result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/engine.h"
#include "engine/singleton.h"
#include "probe.h"

using test::Probe;

namespace {

constexpr double kFrame = 1.0 / 60;

struct LifecycleTest : ::testing::Test {
  std::vector<std::string> events;  // outlives the engine, whose teardown still reports
  eng::Engine engine;

  Probe& probe(eng::Object& o, std::string label) { return o.add<Probe>(&events, std::move(label)); }
};

TEST_F(LifecycleTest, ActivationNotifiesSubtreeChildrenAfterParent) {
  eng::Object& parent = engine.createObject("parent");
  eng::Object& child = engine.createObject("child", &parent);
  parent.setActive(false);
  probe(parent, "P");
  probe(child, "C");
  EXPECT_TRUE(events.empty()) << "nothing wakes while inactive";

  // The wake goes object by object: the parent gets both awake and enable before the child gets
  // its awake. Both probes were added while inactive, so this is their first chance to wake.
  parent.setActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"P:awake", "P:enable", "C:awake", "C:enable"}));

  events.clear();
  parent.setActive(false);
  EXPECT_EQ(events, (std::vector<std::string>{"P:disable", "C:disable"}));
  EXPECT_FALSE(child.activeInHierarchy());
  // The child's own switch was not touched; only its place under an inactive parent makes it
  // inactive in the hierarchy.
  EXPECT_TRUE(child.activeSelf());

  events.clear();
  parent.setActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"P:enable", "C:enable"})) << "awake only once";
}

TEST_F(LifecycleTest, InactiveChildStaysQuietWhenParentActivates) {
  eng::Object& parent = engine.createObject("parent");
  eng::Object& child = engine.createObject("child", &parent);
  child.setActive(false);
  probe(child, "C");
  parent.setActive(false);
  // The child's own switch is still off, so turning the parent off and on sends it nothing, not
  // even its first awake.
  parent.setActive(true);
  EXPECT_TRUE(events.empty());
}

TEST_F(LifecycleTest, ComponentSwitchSendsDisableWithoutDeactivatingTheObject) {
  eng::Object& o = engine.createObject("o");
  Probe& p = probe(o, "P");
  events.clear();
  p.setEnabled(false);
  // The second call changes nothing, which is why the list below holds a single disable.
  p.setEnabled(false);
  EXPECT_TRUE(o.activeSelf());
  p.setEnabled(true);
  EXPECT_EQ(events, (std::vector<std::string>{"P:disable", "P:enable"}));
}

TEST_F(LifecycleTest, StartRunsOnceBeforeFirstUpdateAndOnlyWhileEnabled) {
  eng::Object& o = engine.createObject("o");
  Probe& p = probe(o, "P");
  // Switched off before any frame has run, so start is still owed when the component comes back
  // on. The first frame after that sends start and an update together, which gives one start and
  // two updates over two frames.
  p.setEnabled(false);
  engine.runFrame(kFrame);
  EXPECT_EQ(p.updates, 0);
  EXPECT_EQ(std::count(events.begin(), events.end(), "P:start"), 0);

  p.setEnabled(true);
  engine.runFrame(kFrame);
  engine.runFrame(kFrame);
  EXPECT_EQ(std::count(events.begin(), events.end(), "P:start"), 1);
  EXPECT_EQ(p.updates, 2);
}

TEST_F(LifecycleTest, FixedStepsFollowGameTime) {
  eng::Object& o = engine.createObject("o");
  Probe& p = probe(o, "P");
  for (int i = 0; i < 60; ++i) engine.runFrame(kFrame);
  EXPECT_EQ(p.fixedSteps, 50) << "one second of game time is 50 steps of 0.02 s";

  // At scale 0 real time runs on from 1 s to 2 s while game time stays at 1 s, so no further fixed
  // step falls due.
  engine.time().setTimeScale(0);
  for (int i = 0; i < 60; ++i) engine.runFrame(kFrame);
  EXPECT_EQ(p.fixedSteps, 50);
  EXPECT_NEAR(engine.time().realTime(), 2.0, 1e-9);
  EXPECT_NEAR(engine.time().gameTime(), 1.0, 1e-5);
}

TEST_F(LifecycleTest, DestroyIsDeferredButHandlesLetGoAtOnce) {
  eng::Object& parent = engine.createObject("parent");
  eng::Object& child = engine.createObject("child", &parent);
  probe(child, "C");
  // Both handles are taken while the child is alive. Destroying its parent has to empty them
  // although neither names the parent.
  eng::ObjectRef childRef = child;
  eng::ComponentRef<Probe> probeRef = *child.get<Probe>();
  events.clear();

  engine.destroy(parent);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(probeRef);
  EXPECT_EQ(engine.find("child", true), nullptr);
  EXPECT_TRUE(events.empty()) << "teardown waits for the frame's destruction point";

  engine.runFrame(kFrame);
  EXPECT_EQ(events, (std::vector<std::string>{"C:disable", "C:destroy"}));

  // The freed slot is reused; the old handle must not see the newcomer.
  eng::Object& newcomer = engine.createObject("newcomer");
  EXPECT_FALSE(childRef);
  EXPECT_EQ(eng::ObjectRef(newcomer).get(), &newcomer);
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPlaceAndFollowsTheNewParentsState) {
  eng::Object& hidden = engine.createObject("hidden");
  hidden.setActive(false);
  hidden.transform().setPosition({5, 0, 0});
  eng::Object& item = engine.createObject("item");
  item.transform().setPosition({1, 2, 3});
  probe(item, "I");
  events.clear();

  EXPECT_TRUE(item.setParent(&hidden));
  EXPECT_EQ(events, (std::vector<std::string>{"I:disable"}));
  EXPECT_NEAR(item.transform().position().x, 1, 1e-5);
  // The world x of 1 is kept, so under a parent at x = 5 the local x becomes 1 - 5 = -4.
  EXPECT_NEAR(item.transform().localPosition().x, -4, 1e-5);
  EXPECT_EQ(hidden.child("item"), &item);

  // item already hangs under hidden, so this would close a loop. The call reports false, and item
  // can still be taken out afterwards.
  EXPECT_FALSE(hidden.setParent(&item)) << "no cycles";
  EXPECT_TRUE(item.setParent(nullptr));
  EXPECT_EQ(events.back(), "I:enable");
  EXPECT_TRUE(hidden.children().empty());
}

// Counts its updates in a count that outlives it.
class Counter : public eng::Behaviour<Counter> {
 public:
  static constexpr std::string_view kTypeName = "Counter";
  explicit Counter(int* calls) : calls_(calls) {}
  void onUpdate() override { ++*calls_; }

 private:
  // Points at the test's own int, so the count can still be read after the component has been
  // destroyed. The int must outlive the engine.
  int* calls_;
};

// Does one thing on its first update, before the components made after it are called.
class Trigger : public eng::Behaviour<Trigger> {
 public:
  static constexpr std::string_view kTypeName = "Trigger";
  std::function<void()> action;
  void onUpdate() override {
    // std::exchange empties action before the call, so it runs in one frame only. While no action
    // is set the update does nothing, which lets a test run a frame first and arm the trigger
    // later.
    if (action) std::exchange(action, {})();
  }
};

TEST_F(LifecycleTest, AnUpdateReachesALaterComponentOnlyIfItIsStillActiveEnabledAndAlive) {
  struct Case {
    const char* name;
    std::function<void(eng::Engine&, eng::Object& holder, eng::Object& target)> act;
    // Updates counted in the frame where the trigger acts, and in the one after it.
    int callsThatFrame, callsNextFrame;
  };
  // The Counter is the only component added to the target, so the front of the list is the one
  // meant.
  auto counter = [](eng::Object& o) -> eng::Component& { return *o.components().front(); };
  const Case cases[] = {
      {"left alone", [](eng::Engine&, eng::Object&, eng::Object&) {}, 1, 1},
      {"disabled",
       [&](eng::Engine&, eng::Object&, eng::Object& t) { counter(t).setEnabled(false); }, 0, 0},
      {"disabled and enabled again",
       [&](eng::Engine&, eng::Object&, eng::Object& t) {
         // Off and on again before its turn comes, so the component still gets its update in the
         // same frame.
         counter(t).setEnabled(false);
         counter(t).setEnabled(true);
       },
       1, 1},
      {"its object deactivated",
       [](eng::Engine&, eng::Object&, eng::Object& t) { t.setActive(false); }, 0, 0},
      {"its parent deactivated",
       [](eng::Engine&, eng::Object& h, eng::Object&) { h.setActive(false); }, 0, 0},
      {"its parent deactivated and activated again",
       [](eng::Engine&, eng::Object& h, eng::Object&) {
         h.setActive(false);
         h.setActive(true);
       },
       1, 1},
      {"its object destroyed", [](eng::Engine& e, eng::Object&, eng::Object& t) { e.destroy(t); },
       0, 0},
      {"its parent destroyed", [](eng::Engine& e, eng::Object& h, eng::Object&) { e.destroy(h); },
       0, 0},
      {"disabled on a destroyed object",
       [&](eng::Engine& e, eng::Object&, eng::Object& t) {
         // The reference can still be used on the next line because teardown waits for the frame's
         // destruction point. Switching a component of a destroyed object must not earn it another
         // update.
         e.destroy(t);
         counter(t).setEnabled(false);
       },
       0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Engine e;
    int calls = 0;
    // Made before the target so that its update comes first. In the other order the counter would
    // have been called before the trigger acted, and each case would count 1 for that frame.
    Trigger& trigger = e.createObject("trigger").add<Trigger>();
    eng::Object& holder = e.createObject("holder");
    eng::Object& target = e.createObject("target", &holder);
    target.add<Counter>(&calls);
    e.runFrame(kFrame);  // both start and update once
    ASSERT_EQ(calls, 1);

    trigger.action = [&] { c.act(e, holder, target); };
    e.runFrame(kFrame);
    // The 1 taken off is the update from the frame run before the trigger was armed.
    EXPECT_EQ(calls - 1, c.callsThatFrame);
    e.runFrame(kFrame);
    EXPECT_EQ(calls - 1 - c.callsThatFrame, c.callsNextFrame);
  }
}

TEST_F(LifecycleTest, AnAwakeObjectHiddenInsideASceneBeingBuiltIsNoLongerUpdated) {
  int calls = 0;
  eng::Object& keeper = engine.createObject("keeper");
  keeper.add<Counter>(&calls);
  // Carries the keeper and its Counter over the scene load; otherwise the count could stand still
  // merely because the keeper was unloaded.
  engine.markPersistent(keeper);
  engine.runFrame(kFrame);
  ASSERT_EQ(calls, 1);

  // The new scene takes the kept object under one of its own and hides that one before the
  // scene wakes: the kept object is told nothing, but it is no longer active.
  engine.scenes().add("S", [&](eng::Engine& e) {
    eng::Object& hidden = e.createObject("hidden");
    keeper.setParent(&hidden);
    hidden.setActive(false);
  });
  engine.scenes().load("S");
  engine.applySceneLoad();
  ASSERT_FALSE(keeper.activeInHierarchy());
  engine.runFrame(kFrame);
  EXPECT_EQ(calls, 1);
}

class Solo : public eng::Behaviour<Solo> {
 public:
  static constexpr std::string_view kTypeName = "Solo";
  // Shared by every Solo in the process. As a handle it lets go when its component is destroyed,
  // which leaves the place free for the one made by the next load.
  static inline eng::ComponentRef<Solo> Instance;
  void onAwake() override { eng::claimSingleton(Instance, *this); }
};

TEST_F(LifecycleTest, SecondSingletonDestroysItsOwnObjectAndUnloadedOneIsGone) {
  engine.scenes().add("S", [](eng::Engine& e) { e.createObject("solo").add<Solo>(); });
  engine.scenes().load("S");
  engine.applySceneLoad();
  Solo* first = Solo::Instance.get();
  ASSERT_NE(first, nullptr);
  // The number is copied because first dangles once the scene is reloaded, and a new component
  // could even sit at the same address. The serial tells the two apart.
  uint64_t firstSerial = first->serial();

  eng::Object& extra = engine.createObject("extra");
  extra.add<Solo>();
  // Adding the component to an active object wakes it at once, so the claim has already failed and
  // marked extra as destroyed by the time add() returns.
  EXPECT_TRUE(extra.destroyed());
  EXPECT_EQ(Solo::Instance.get(), first);

  // Reloading unloads the old instance first, so the fresh one takes over.
  engine.scenes().load("S");
  engine.applySceneLoad();
  ASSERT_NE(Solo::Instance.get(), nullptr);
  EXPECT_NE(Solo::Instance->serial(), firstSerial);
  EXPECT_EQ(engine.componentsOfType("Solo").size(), 1u);
}

}  // namespace
