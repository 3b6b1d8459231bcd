#pragma once
// A thrown grenade: a small body that flies, bounces and rolls, then bursts when its fuse runs out.
#include <string_view>

#include "engine/engine.h"
#include "game/kit/explosion.h"

namespace kit {

class Grenade : public eng::Behaviour<Grenade> {
 public:
  static constexpr std::string_view kTypeName = "Grenade";
  static void describe(eng::TypeBuilder<Grenade>& t);

  float fuseSeconds = 2;  // game time from the throw
  Blast blast;

  void onStart() override;
  void onContactBegin(const eng::Contact& contact) override;

 private:
  void burst();
};

// A grenade object leaving position at velocity.
eng::Object& spawnGrenade(eng::Engine& engine, eng::Vec3 position, eng::Vec3 velocity,
                          float fuseSeconds, const Blast& blast);

}  // namespace kit
