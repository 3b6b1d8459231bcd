#pragma once
// The player's footsteps: one step each stride walked on the ground, sounding of what the ground
// under the feet is made of (boards, snow, metal decks ...). Standing, falling and a frozen
// mission are silent.
#include "engine/engine.h"

namespace kit {

class Footsteps : public eng::Behaviour<Footsteps> {
 public:
  static constexpr std::string_view kTypeName = "Footsteps";
  static void describe(eng::TypeBuilder<Footsteps>& t);

  float stride = 1.8f;  // metres walked between two steps

  void onUpdate() override;

 private:
  std::string groundMaterial() const;

  eng::Vec3 last_;
  bool placed_ = false;
  float walked_ = 0;
  int step_ = 0;
};

}  // namespace kit
