#pragma once
// Each environment's own sound: an ambience that loops under the fight and moves (wind in gusts,
// and what lives or works there: birds, insects and frogs, traffic and dogs at night, water at
// the harbour), and the room its shots are heard in: short and dry between the containers, long
// in the forest and the snow, a slapback off the walls in the town. The environment's root object
// carries both, so the one a level plays in is the one heard.
#include <span>
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace sound {

struct EnvironmentSound {
  std::string_view environment;  // as the level's environment set is named
  std::string_view ambience;     // the looped clip
  eng::Room room;
};

std::span<const EnvironmentSound> environmentSounds();
// Null for a name without sounds of its own.
const EnvironmentSound* environmentSound(std::string_view environment);

// Puts its environment's room in place while its object is active, and takes it away after.
class RoomAcoustics : public eng::Behaviour<RoomAcoustics> {
 public:
  static constexpr std::string_view kTypeName = "RoomAcoustics";
  static void describe(eng::TypeBuilder<RoomAcoustics>& t);

  std::string environment;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace sound
