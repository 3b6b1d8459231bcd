#pragma once
// The walkable ground of one level set: on the set's root object, it bakes a navigation mesh
// from the static boxes below it the first time a soldier asks, and enemies walk on the mesh of
// the set that is switched on.
#include <memory>
#include <string_view>

#include "engine/engine.h"
#include "game/kit/nav_mesh.h"

namespace kit {

class LevelNavigation : public eng::Behaviour<LevelNavigation> {
 public:
  static constexpr std::string_view kTypeName = "LevelNavigation";
  static void describe(eng::TypeBuilder<LevelNavigation>& t);

  // Baked on first use; a box added below the set afterwards calls for rebake().
  const NavMesh& mesh();
  void rebake() { mesh_.reset(); }

 private:
  std::unique_ptr<NavMesh> mesh_;
};

// The navigation of the level set that is switched on, if any.
LevelNavigation* activeNavigation(const eng::Engine& engine);

}  // namespace kit
