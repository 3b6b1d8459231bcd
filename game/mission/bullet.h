#pragma once
// The slow-motion bullet camera: a bullet with its own camera that flies at its target while the
// game runs at a thousandth of its speed, and throws the enemy it strikes into a ragdoll death.
// It runs by itself once its object is activated, and removes its object when it is done. The
// show is timed in real time, so it lasts a moment however slow the game runs: a short flight,
// the impact held still, then the body thrown at full speed before the weapon camera returns.
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace mission {

class Bullet : public eng::Behaviour<Bullet> {
 public:
  static constexpr std::string_view kTypeName = "Bullet";
  static void describe(eng::TypeBuilder<Bullet>& t);

  float speed = 1000;           // scene units per second of game time
  eng::ObjectRef bulletBody;    // the visible bullet; it flies while this is active
  eng::ObjectRef bulletCam;     // the camera that follows the bullet
  eng::ObjectRef hitObject;     // the target, for reference
  eng::ObjectRef hitTransfrom;  // the point it flies at and keeps facing
  std::string hit;              // clip played at impact
  std::string fire;             // clip played at launch
  eng::ComponentRef<eng::AudioSource> _audioSource;
  bool once = true;  // until the first impact

  // Ends the show early; it also ends by itself 5 s of real time after launch.
  void _Destroy();

  void onAwake() override;
  void onStart() override;
  void onUpdate() override;
  void onContactBegin(const eng::Contact& contact) override;
  void onContactPersist(const eng::Contact& contact) override;

 private:
  void impact(eng::Object& other, eng::Vec3 point);
  void faceTarget();
  void play(const std::string& clip);
  eng::Sequence lifetime();
  eng::Sequence endSequence();
  bool ending_ = false;
};

}  // namespace mission
