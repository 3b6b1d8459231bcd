/*
 * Checks the order and timing of scene loads, object lookups and host messages. The fixture
 * registers two scene builders; a requested load stays pending until the load point, where the old
 * objects are torn down and the new ones built and woken. Probes write to one shared vector, which
 * tests clear between phases so that a comparison covers one phase alone.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "probe.h"

using test::Probe;

namespace {

constexpr double kFrame = 1.0 / 60;

class Loader : public eng::Behaviour<Loader> {
 public:
  static constexpr std::string_view kTypeName = "Loader";
  std::string sceneToLoad;
  bool sawSceneChangeInHandler = false;
  void onUpdate() override {
    if (sceneToLoad.empty()) return;
    engine().scenes().load(sceneToLoad);
    // Would turn true if load() switched scenes at once, inside the handler, instead of leaving
    // the request pending.
    sawSceneChangeInHandler = engine().scenes().activeName() != "A";
    sceneToLoad.clear();
  }
};

struct SceneTest : ::testing::Test {
  std::vector<std::string> events;  // outlives the engine, whose teardown still reports
  eng::Engine engine;

  void SetUp() override {
    engine.scenes().add("A", [this](eng::Engine& e) {
      eng::Object& root = e.createObject("rootA");
      root.add<Probe>(&events, "A");
      e.createObject("childA", &root).add<Probe>(&events, "A.child");
      eng::Object& hidden = e.createObject("hiddenA");
      hidden.add<Probe>(&events, "A.hidden");
      // Deactivating after the Probe is added still keeps it from waking, because components wake
      // once the builder has returned.
      hidden.setActive(false);
      root.add<Loader>();
      // Scene B leaves fog alone, so finding it off after loading B shows that the load itself
      // reset it.
      e.render().fog = true;
    });
    engine.scenes().add("B", [this](eng::Engine& e) { e.createObject("rootB").add<Probe>(&events, "B"); });
  }

  // Applies the request without running a frame, so the log holds the wake notifications with no
  // start mixed in.
  void loadNow(const std::string& name) {
    engine.scenes().load(name);
    engine.applySceneLoad();
  }
};

TEST_F(SceneTest, SceneWakesTogetherAfterItsBuilderAndStartsNextFrame) {
  loadNow("A");
  EXPECT_EQ(engine.scenes().activeName(), "A");
  // One object gets both awake and enable before the next gets either, parent ahead of child; the
  // inactive object is absent.
  EXPECT_EQ(events, (std::vector<std::string>{"A:awake", "A:enable", "A.child:awake", "A.child:enable"}));
  events.clear();
  engine.runFrame(kFrame);
  EXPECT_EQ(events, (std::vector<std::string>{"A:start", "A.child:start"}));
}

TEST_F(SceneTest, LoadReplacesEverythingButPersistentObjectsAndResetsRenderSettings) {
  loadNow("A");
  eng::Object& keeper = engine.createObject("keeper");
  engine.markPersistent(keeper);
  // The child is never marked itself: it survives because its parent is persistent.
  eng::Object& child = engine.createObject("keeperChild", &keeper);
  // A reference that tests false once its object is gone; a raw pointer kept across the load would
  // dangle.
  eng::ObjectRef rootA = *engine.find("rootA");
  events.clear();

  // The old scene is torn down child first, with disable before destroy, and this ends before the
  // new scene's objects wake.
  loadNow("B");
  EXPECT_FALSE(rootA);
  EXPECT_EQ(engine.find("keeper"), &keeper);
  EXPECT_EQ(engine.find("keeperChild"), &child);
  EXPECT_FALSE(engine.render().fog);
  // The hidden object never woke, so it gets no destroy notification either.
  EXPECT_EQ(events, (std::vector<std::string>{"A.child:disable", "A.child:destroy", "A:disable", "A:destroy",
                                              "B:awake", "B:enable"}));
}

TEST_F(SceneTest, LoadRequestedInAHandlerTakesEffectAtTheFramesLoadPoint) {
  loadNow("A");
  Loader* loader = engine.findComponent<Loader>();
  loader->sceneToLoad = "B";
  engine.runFrame(kFrame);
  EXPECT_EQ(engine.scenes().activeName(), "B");
  // Looks the component up again, since the load destroyed the one that loader points to.
  EXPECT_EQ(engine.findComponent<Loader>(), nullptr);
}

TEST_F(SceneTest, AsyncLoadCompletesOnTheNextFrame) {
  loadNow("A");
  auto load = engine.scenes().loadAsync("B");
  EXPECT_FALSE(load->done);
  // Reaching the load point with no new frame begun must leave an async request pending, unlike a
  // plain load().
  engine.applySceneLoad();
  EXPECT_FALSE(load->done) << "not within the frame that asked";
  engine.runFrame(kFrame);
  EXPECT_TRUE(load->done);
  EXPECT_EQ(engine.scenes().activeName(), "B");
}

TEST_F(SceneTest, LookupsFindByNameTagPathAndType) {
  loadNow("A");
  engine.find("childA", true)->setTag("WeaponCam");
  EXPECT_EQ(engine.findWithTag("WeaponCam"), engine.find("childA"));
  EXPECT_EQ(engine.findByPath("rootA/childA"), engine.find("childA"));
  EXPECT_EQ(engine.find("hiddenA"), nullptr) << "plain find skips inactive objects";
  EXPECT_NE(engine.find("hiddenA", true), nullptr);
  auto probes = engine.componentsOfType("Probe");
  // Three probes, so the lookup by type includes the one on the inactive object, which plain find
  // skips.
  ASSERT_EQ(probes.size(), 3u);
  EXPECT_EQ(static_cast<Probe*>(probes[0])->label, "A") << "creation order";
}

TEST_F(SceneTest, HostMessagesReachTheNamedObjectBetweenFrames) {
  eng::Object& bridge = engine.createObject("Bridge");
  bridge.add<Probe>(&events, "bridge");
  events.clear();
  engine.hostMessages().post({"Bridge", "Say", "7"});
  engine.hostMessages().post({"Nobody", "Say", "1"});
  EXPECT_TRUE(events.empty()) << "queued, not delivered at once";
  engine.runFrame(kFrame);
  // Index 0 requires the message to arrive ahead of anything else the frame logs.
  EXPECT_EQ(events[0], "bridge:say 7");
  // A message to an unknown name is dropped with a log line and does not hold up the others.
  EXPECT_EQ(engine.log().all().back(), "host message Nobody.Say had no receiver");
}

}  // namespace
