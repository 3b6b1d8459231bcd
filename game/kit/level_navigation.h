#pragma once
// The walkable ground of one level set: on the set's root object, it bakes a navigation mesh
// from the static boxes below it the first time a soldier asks, so only the set a level plays in
// is baked, and sets of the same boxes (the same level loaded again) share one bake; the cover
// beside its tall boxes is found with it. Enemies walk on the mesh of the set that is switched
// on and take its cover.
#include <memory>
#include <string_view>

#include "engine/engine.h"
#include "game/kit/cover_points.h"
#include "game/kit/nav_mesh.h"

namespace kit {

class LevelNavigation : public eng::Behaviour<LevelNavigation> {
 public:
  static constexpr std::string_view kTypeName = "LevelNavigation";
  static void describe(eng::TypeBuilder<LevelNavigation>& t);

  // The walkable ground and the cover on it.
  struct Ground {
    NavMesh mesh;
    std::vector<CoverPoint> covers;
    explicit Ground(const std::vector<NavBox>& boxes);
  };

  const NavMesh& mesh() { return ground().mesh; }
  const std::vector<CoverPoint>& covers() { return ground().covers; }
  // A box added below the set after the first question calls for this.
  void rebake() { ground_.reset(); }

 private:
  const Ground& ground();
  std::shared_ptr<const Ground> ground_;
};

// The navigation of the level set that is switched on, if any.
LevelNavigation* activeNavigation(const eng::Engine& engine);

}  // namespace kit
