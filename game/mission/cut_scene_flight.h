#pragma once
// Flies the cut scene's camera through the set: along a path of shots, each a place and the
// point it looks at, passed through at even times over the cut scene's length, smoothly through
// each shot, holding the last once it is reached.
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace mission {

class CutSceneFlight : public eng::Behaviour<CutSceneFlight> {
 public:
  static constexpr std::string_view kTypeName = "CutSceneFlight";
  static void describe(eng::TypeBuilder<CutSceneFlight>& t);

  struct Shot {
    eng::Vec3 position;
    eng::Vec3 lookAt;
  };

  // Set by the scene.
  std::vector<Shot> path;
  float seconds = 18;  // game seconds from the first shot to the last
  float time = 0;      // game seconds flown so far

  // Where the camera stands and looks time seconds into the flight.
  Shot at(float time) const;

  void onStart() override;
  void onUpdate() override;

 private:
  void place();
};

}  // namespace mission
