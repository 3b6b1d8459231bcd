/*
 * Drives the kit's free calls against a mission double that appends each report to one list, so a
 * single comparison checks which reports arrived, with what values and in what order. The same
 * calls are also made while no mission is linked and after the linked one is destroyed, when the
 * link has to read null and the bullet time query has to answer false.
 */
#include "game/kit/mission_link.h"

#include <gtest/gtest.h>

#include "game/kit/game_calls.h"

namespace {

// A mission that writes down what the kit reports.
class HeardMission : public eng::Behaviour<HeardMission>, public kit::MissionLink {
 public:
  static constexpr std::string_view kTypeName = "HeardMission";
  std::vector<std::string> heard;
  bool bulletTime = false;

  kit::Player* missionPlayer() const override { return nullptr; }
  void reportPlayerHealth(float hp) override {
    // The cast drops the fraction, so 70.0f is heard as "health 70", not "health 70.000000".
    heard.push_back("health " + std::to_string(int(hp)));
  }
  void reportScope(bool zoomed) override { heard.push_back(zoomed ? "scope on" : "scope off"); }
  void reportEnemyKilled() override { heard.push_back("kill"); }
  bool bulletTimeActive() const override { return bulletTime; }
  void reportHeadShotKill() override { heard.push_back("head shot"); }
  void reportGrenadesChanged() override { heard.push_back("grenades"); }
  eng::Sequence failureSequence() override { co_return; }
  bool aimKillCamBullet(eng::Object&, eng::Object&, eng::Object&) override { return false; }
};

TEST(MissionLink, TheKitsCallsReachTheLinkedMissionUntilItsControllerIsGone) {
  eng::Engine engine;
  EXPECT_EQ(kit::linkedMission(), nullptr);
  kit::calls::enemyKilled();  // no mission: nobody hears, nothing breaks
  EXPECT_FALSE(kit::calls::bulletTimeActive());

  eng::Object& object = engine.createObject("Mission");
  auto& mission = object.add<HeardMission>();
  kit::linkMission(mission);
  EXPECT_EQ(kit::linkedMission(), &mission);
  kit::calls::playerHealthChanged(70);
  kit::calls::scopeShown(true);
  kit::calls::enemyKilled();
  kit::calls::headShotKill();
  kit::calls::grenadesChanged();
  mission.bulletTime = true;
  EXPECT_TRUE(kit::calls::bulletTimeActive());
  EXPECT_EQ(mission.heard,
            (std::vector<std::string>{"health 70", "scope on", "kill", "head shot", "grenades"}));

  // Destroying the object is all that ends the link here. bulletTime was left true, so the false
  // below cannot be the mission's own answer.
  engine.destroy(object);
  EXPECT_EQ(kit::linkedMission(), nullptr);
  EXPECT_FALSE(kit::calls::bulletTimeActive());
}

}  // namespace
