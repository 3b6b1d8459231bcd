#include "game/mission/bullet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/physics.h"
#include "game/kit/enemy.h"
#include "game/kit/enemy_ai.h"
#include "game/kit/enemy_body.h"
#include "game/kit/layers.h"
#include "game/profile/keys.h"
#include "scenes/game/kill_cam_rig.h"
#include "sounds_played.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// The mission's bullet parked as the kill cam parks it, 4 units before an enemy's head, with the
// weapon camera on and play at speed.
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
    engine.prefs().setInt(profile::keys::Sound, 1);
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
    bulletObject.transform().setPosition(head->transform().position() + eng::Vec3{0, 0, -4});
    engine.runFrame(kFrame);
  }
  void launch() {
    bulletObject.setActive(true);
    engine.runFrame(kFrame);
  }
  void realSeconds(double seconds, double step = kFrame) {
    for (long n = std::lround(seconds / step); n > 0; --n) engine.runFrame(step);
  }
  // Runs frames until the condition holds; returns the real seconds that took, or -1.
  double realSecondsUntil(const std::function<bool()>& done, double limit, double step = kFrame) {
    for (double t = 0; t < limit; t += step) {
      if (done()) return t;
      engine.runFrame(step);
    }
    return -1;
  }
  bool struck() const { return !bullet.once; }
  bool weaponCameraOn() { return weaponCam.get<eng::Camera>()->enabled(); }
  bool gone() { return engine.find("Bullet", true) == nullptr; }
  bool played(const std::string& entry) {
    auto sounds = soundsPlayed(engine);
    return std::find(sounds.begin(), sounds.end(), entry) != sounds.end();
  }
};

TEST(KillCamBullet, LaunchSwitchesToTheBulletCameraAndSlowsTheGameAThousandfold) {
  KillCamShot s;
  s.launch();
  EXPECT_FALSE(s.weaponCameraOn());
  EXPECT_TRUE(s.bullet.bulletCam->activeSelf());
  EXPECT_FLOAT_EQ(s.engine.time().timeScale(), 0.001f);
  EXPECT_TRUE(s.played(s.bullet.fire));
  // Straight at the head, at its speed in game time.
  eng::Vec3 start = s.bulletObject.transform().position();
  s.realSeconds(0.5);
  EXPECT_NEAR(eng::distance(start, s.bulletObject.transform().position()),
              s.bullet.speed * 0.001f * 0.5f, 0.05f);
  EXPECT_GT(s.bulletObject.transform().forward().z, 0.99f);
}

// The flight is a short cinematic, and the strike is seen the frame the bullet gets there, not
// at the next physics step (one every 20 s of real time at a thousandth of normal speed).
TEST(KillCamBullet, TheFlightLastsAboutASecondAndAHalfOfRealTime) {
  KillCamShot s;
  s.launch();
  double flight = s.realSecondsUntil([&] { return s.struck(); }, 30);
  EXPECT_GE(flight, 1);
  EXPECT_LE(flight, 2);
  EXPECT_FALSE(s.bullet.bulletBody->activeSelf());
  EXPECT_TRUE(s.played(s.bullet.hit));
  EXPECT_TRUE(s.enemy->dead());
  EXPECT_FALSE(s.enemy->sibling<eng::Rigidbody>()->isKinematic());
  EXPECT_TRUE(s.bulletObject.get<eng::Rigidbody>()->isKinematic());
  EXPECT_FALSE(s.bulletObject.get<eng::BoxCollider>()->enabled());
}

TEST(KillCamBullet, TheStrikeIsFoundWhateverTheTimeScale) {
  for (float scale : {0.001f, 0.01f, 0.25f, 1.0f}) {
    SCOPED_TRACE(scale);
    KillCamShot s;
    s.launch();
    s.engine.time().setTimeScale(scale);  // a resumed pause, say, or a slower kill cam
    EXPECT_GE(s.realSecondsUntil([&] { return s.struck(); }, 10), 0);
    EXPECT_TRUE(s.enemy->dead());
    // The strike stops the bullet where it met the head, not somewhere past it.
    EXPECT_LT(eng::distance(s.bulletObject.transform().position(), s.head->transform().position()),
              0.5f);
  }
}

TEST(KillCamBullet, TheStrikeIsHeldThenTheBodyFliesThenTheWeaponCameraReturnsInRealTime) {
  KillCamShot s;
  s.launch();
  ASSERT_GE(s.realSecondsUntil([&] { return s.struck(); }, 30), 0);
  const eng::Vec3 standing = s.enemy->object().transform().position();

  double hold = s.realSecondsUntil([&] { return s.engine.time().timeScale() == 1; }, 30);
  EXPECT_GE(hold, 0.5);
  EXPECT_LE(hold, 1);
  EXPECT_FALSE(s.weaponCameraOn());
  double thrown = s.realSecondsUntil([&] { return s.weaponCameraOn(); }, 30);
  EXPECT_GE(thrown, 0.5);
  EXPECT_LE(thrown, 1);
  s.engine.runFrame(kFrame);
  EXPECT_TRUE(s.gone());
  EXPECT_GT(eng::distance(s.enemy->object().transform().position(), standing), 0.3f);
}

// A pause or a result panel freezes the game meanwhile: the show still ends, and the game stays
// frozen until its own buttons unfreeze it.
TEST(KillCamBullet, TheShowEndsWithoutUndoingAFrozenGame) {
  for (bool beforeStrike : {true, false}) {
    SCOPED_TRACE(beforeStrike ? "frozen in flight" : "frozen after the strike");
    KillCamShot s;
    s.launch();
    if (!beforeStrike) {
      ASSERT_GE(s.realSecondsUntil([&] { return s.struck(); }, 30), 0);
    }
    s.engine.time().setTimeScale(0);
    s.realSeconds(8);
    EXPECT_EQ(s.engine.time().timeScale(), 0);
    EXPECT_TRUE(s.weaponCameraOn());
    EXPECT_TRUE(s.gone());
  }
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

TEST(KillCamBullet, WithoutAStrikeItEndsFiveRealSecondsAfterLaunch) {
  KillCamShot s;
  s.bullet.hitTransfrom = {};  // nothing to fly at: straight on into the distance
  s.bulletObject.transform().setEulerAngles({0, 90, 0});
  s.launch();
  s.realSeconds(4.9);
  EXPECT_FLOAT_EQ(s.engine.time().timeScale(), 0.001f);
  EXPECT_FALSE(s.weaponCameraOn());
  s.realSeconds(0.2 + 0.6);  // the end: the slow motion held a moment longer...
  EXPECT_FLOAT_EQ(s.engine.time().timeScale(), 1);
  s.realSeconds(1);  // ...and the weapon camera back
  EXPECT_TRUE(s.weaponCameraOn());
  EXPECT_TRUE(s.gone());
  EXPECT_FALSE(s.enemy->dead());
}

TEST(KillCamBullet, ItsSoundsFollowTheSoundSetting) {
  struct Case {
    int sound;
    const char* suffix;
  };
  for (const Case& c : {Case{0, " (muted)"}, Case{1, ""}, Case{2, ""}}) {
    SCOPED_TRACE(c.sound);
    KillCamShot s;
    s.engine.prefs().setInt(profile::keys::Sound, c.sound);
    s.launch();
    EXPECT_TRUE(s.played(s.bullet.fire + c.suffix));
    ASSERT_GE(s.realSecondsUntil([&] { return s.struck(); }, 30), 0);
    EXPECT_TRUE(s.played(s.bullet.hit + c.suffix));
  }
}

}  // namespace
