// The level-1 cut scene's camera flies its path: through each shot at even times, holding the
// last, and in the mission scene it really moves through the yard.
#include "game/mission/cut_scene_flight.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "game/profile/keys.h"
#include "game/profile/profile.h"
#include "scenes/scenes.h"

namespace mission_test {
namespace {

TEST(CutSceneFlight, PassesThroughEachShotAtEvenTimesAndHoldsTheLast) {
  eng::Engine engine;
  auto& flight = engine.createObject("Camera").add<mission::CutSceneFlight>();
  flight.seconds = 9;
  flight.path = {{{0, 2, 0}, {0, 0, 10}},
                 {{10, 4, 0}, {10, 0, 10}},
                 {{10, 4, 20}, {0, 0, 20}},
                 {{0, 8, 20}, {0, 0, 0}}};
  struct Case {
    float time;
    size_t shot;
  };
  for (const Case& c : {Case{0, 0}, {3, 1}, {6, 2}, {9, 3}, {30, 3}}) {
    const auto at = flight.at(c.time);
    EXPECT_LT(eng::distance(at.position, flight.path[c.shot].position), 1e-3f) << c.time;
    EXPECT_LT(eng::distance(at.lookAt, flight.path[c.shot].lookAt), 1e-3f) << c.time;
  }
  // Between shots it stays near the line joining them, not off round a wide loop.
  const auto between = flight.at(1.5f);
  EXPECT_NEAR(between.position.x, 5, 1.5f);
  EXPECT_NEAR(between.position.z, 0, 1.5f);
}

TEST(CutSceneFlight, TheIntroCameraMovesThroughTheYard) {
  eng::Engine engine;
  scenes::registerAll(engine.scenes());
  profile::seedIfFirstRun(engine.prefs());
  engine.prefs().setInt(profile::keys::SelectedLevelIndex, 1);
  engine.scenes().load(scenes::kGame);
  engine.applySceneLoad();
  eng::Object* camera = engine.find("CutSceneCamera");
  ASSERT_NE(camera, nullptr);
  std::vector<eng::Vec3> places;
  for (int second = 0; second < 16; ++second) {
    for (int i = 0; i < 50; ++i) engine.runFrame(eng::Time::kFixedStep);
    const eng::Vec3 p = camera->transform().position();
    // Inside the yard's walls and above its ground.
    EXPECT_LT(std::fabs(p.x), 50) << second;
    EXPECT_LT(std::fabs(p.z), 50) << second;
    EXPECT_GT(p.y, 1) << second;
    places.push_back(p);
  }
  float travelled = 0;
  for (size_t i = 1; i < places.size(); ++i) {
    const float step = eng::distance(places[i], places[i - 1]);
    EXPECT_GT(step, 0.5f) << "still at second " << i;
    travelled += step;
  }
  EXPECT_GT(travelled, 60);
}

}  // namespace
}  // namespace mission_test
