#include "game/mission/bullet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/physics.h"
#include "game/kit/enemy.h"
#include "game/kit/enemy_ai.h"
#include "game/kit/enemy_body.h"
#include "game/kit/layers.h"
#include "scenes/game/kill_cam_rig.h"

namespace {

// The bullet parked a short way before an enemy's head, the weapon camera on, play at speed.
struct KillCamShot {
  eng::Engine engine;
  eng::Object& weaponCam = engine.createObject("WeaponCamera");
  eng::Object& bulletObject;
  mission::Bullet& bullet;
  kit::Enemy* enemy = nullptr;
  eng::Object* head = nullptr;

  KillCamShot()
      : bulletObject(*scenes::game::buildKillCamBullet(engine).get()),
        bullet(*bulletObject.get<mission::Bullet>()) {
    weaponCam.setTag("WeaponCam");
    weaponCam.add<eng::Camera>();
    eng::Object& ground = engine.createObject("Ground");
    ground.setLayer(kit::layers::kLevel);
    ground.transform().setPosition({0, -0.5f, 0});
    ground.add<eng::BoxCollider>(eng::Vec3{100, 1, 100});
    eng::Object& e = kit::buildEnemy(engine, nullptr, {0, 0, 10}, 180, {});
    e.get<kit::EnemyAI>()->setEnabled(false);
    enemy = e.get<kit::Enemy>();
    head = e.child("Head");
    bullet.hitTransfrom = *head;
    bullet.hitObject = e;
    bulletObject.transform().setPosition(head->transform().position() + eng::Vec3{0, 0, -2});
    engine.runFrame(1.0 / 60);
  }
  void launch() {
    bulletObject.setActive(true);
    engine.runFrame(1.0 / 60);
  }
  // Real time in steps short enough that the bullet hovers inside the head once there.
  void realSeconds(double seconds, double step = 0.1) {
    for (double t = 0; t < seconds; t += step) engine.runFrame(step);
  }
  // Runs until the condition holds; returns the real seconds that took, or -1.
  double realSecondsUntil(const std::function<bool()>& done, double limit, double step) {
    for (double t = 0; t < limit; t += step) {
      if (done()) return t;
      engine.runFrame(step);
    }
    return -1;
  }
  bool weaponCameraOn() { return weaponCam.get<eng::Camera>()->enabled(); }
  bool played(const std::string& clip) {
    auto sounds = engine.sounds().takeNew();
    return std::find(sounds.begin(), sounds.end(), clip) != sounds.end();
  }
};

TEST(KillCamBullet, LaunchSwitchesToTheBulletCameraAndSlowsTheGameAThousandfold) {
  KillCamShot s;
  s.launch();
  EXPECT_FALSE(s.weaponCameraOn());
  EXPECT_TRUE(s.bullet.bulletCam->activeSelf());
  EXPECT_FLOAT_EQ(s.engine.time().timeScale(), 0.001f);
  EXPECT_TRUE(s.played(s.bullet.fire));
  // One scene unit per second of real time, straight at the head.
  eng::Vec3 start = s.bulletObject.transform().position();
  s.realSeconds(1, 1.0 / 60);
  EXPECT_NEAR(eng::distance(start, s.bulletObject.transform().position()), 1, 0.05f);
  EXPECT_GT(s.bulletObject.transform().forward().z, 0.99f);
}

TEST(KillCamBullet, TheFirstEnemyPartContactThrowsTheBodyAndEndsTheShow) {
  KillCamShot s;
  s.launch();
  s.realSeconds(25);  // arrives after two seconds, the next physics step finds the contact
  EXPECT_FALSE(s.bullet.once);
  EXPECT_FALSE(s.bullet.bulletBody->activeSelf());
  EXPECT_TRUE(s.played(s.bullet.hit));
  EXPECT_TRUE(s.enemy->dead());
  auto* body = s.enemy->sibling<eng::Rigidbody>();
  EXPECT_FALSE(body->isKinematic());
  EXPECT_TRUE(s.bulletObject.get<eng::Rigidbody>()->isKinematic());
  EXPECT_FALSE(s.bulletObject.get<eng::BoxCollider>()->enabled());

  // A tenth of a game second later (100 s of real time) normal speed returns...
  double slow = s.realSecondsUntil([&] { return s.engine.time().timeScale() == 1; }, 200, 0.25);
  EXPECT_NEAR(slow, 100, 25);  // less the time already spent since the impact
  EXPECT_FALSE(s.weaponCameraOn());
  // ...and two seconds after that the weapon camera is back and the bullet gone.
  s.realSeconds(2.2, 1.0 / 60);
  EXPECT_TRUE(s.weaponCameraOn());
  EXPECT_EQ(s.engine.find("Bullet", true), nullptr);
  EXPECT_GT(eng::distance(s.enemy->object().transform().position(), {0, 0.75f, 10}), 0.3f);
}

TEST(KillCamBullet, ContactsOffTheEnemyPartLayerAndAfterTheImpactAreIgnored) {
  KillCamShot s;
  s.launch();
  eng::Object& crate = s.engine.createObject("Crate");
  crate.setLayer(kit::layers::kLevel);
  s.bullet.onContactBegin({crate, {}});
  s.bullet.onContactPersist({crate, {}});
  EXPECT_TRUE(s.bullet.once);
  EXPECT_TRUE(s.bullet.bulletBody->activeSelf());
  EXPECT_FALSE(s.enemy->dead());

  s.bullet.onContactPersist({*s.head, {}});  // a persisting touch counts like a new one
  EXPECT_FALSE(s.bullet.once);
  EXPECT_TRUE(s.enemy->dead());
  // A second enemy touched afterwards is left standing.
  eng::Object& other = kit::buildEnemy(s.engine, nullptr, {3, 0, 10}, 0, {});
  s.bullet.onContactBegin({other, {}});
  EXPECT_FALSE(other.get<kit::Enemy>()->dead());
  EXPECT_TRUE(other.get<eng::Rigidbody>()->isKinematic());
}

TEST(KillCamBullet, WithoutAnImpactItEndsFiveGameSecondsAfterLaunch) {
  KillCamShot s;
  s.bullet.hitTransfrom = {};  // nothing to fly at: straight on into the distance
  s.bulletObject.transform().setEulerAngles({0, 90, 0});
  s.launch();
  s.engine.time().setTimeScale(1);  // as after a pause and resume
  s.realSeconds(5.2, 1.0 / 60);
  EXPECT_FLOAT_EQ(s.engine.time().timeScale(), 1);
  s.realSeconds(2.2, 1.0 / 60);
  EXPECT_TRUE(s.weaponCameraOn());
  EXPECT_EQ(s.engine.find("Bullet", true), nullptr);
  EXPECT_FALSE(s.enemy->dead());
}

}  // namespace
