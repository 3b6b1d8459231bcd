#pragma once
// Where a soldier can take cover: spots on the walkable ground beside the level's boxes that stand
// taller than a man, found once when a level's navigation is baked. Each is near an end of a
// box's side, so a soldier crouched behind the box has a spot a step out past its edge from which
// he peeks round it to fire, and each hides him from whoever stands on the box's far side.
#include <vector>

#include "engine/engine.h"
#include "game/kit/nav_mesh.h"

namespace kit {

struct CoverPoint {
  eng::Vec3 feet;    // where he stands hidden, on the mesh
  eng::Vec3 peek;    // a step out past the box's edge, on the mesh
  eng::Vec3 facing;  // flat, towards the box: the way it hides him from
};

// The cover beside the tall boxes, along every side whose ends are clear of other boxes.
std::vector<CoverPoint> findCoverPoints(const std::vector<NavBox>& boxes, const NavMesh& mesh);

// Whether nothing of the level stands between a point and the eye of a soldier at feet.
bool levelLineClear(eng::Engine& engine, eng::Vec3 point, eng::Vec3 feet);
// Whether the level hides a soldier standing at feet, head and body, from an eye at threat.
bool hiddenFrom(eng::Engine& engine, eng::Vec3 feet, eng::Vec3 threat);

// What a soldier looks for in a cover: near his post, the threat (an eye) on its far side, not
// too near and within reach of his rifle from its peek, not held by a mate, nearest to where he
// stands.
struct CoverSearch {
  eng::Vec3 post;
  float radius = 0;  // around the post
  eng::Vec3 from;    // his feet
  eng::Vec3 threat;
  float nearest = 0;             // a cover nearer the threat than this is none
  float reach = 0;               // his shooting range
  std::vector<int> unavailable;  // held by mates, or the one he leaves
};

// The index of the cover that hides him from the threat and from whose peek he sees it, else one
// that only hides him; -1 for none. Only the few nearest covers that face the right way are tested
// with rays.
int chooseCover(eng::Engine& engine, const std::vector<CoverPoint>& covers,
                const CoverSearch& search);

}  // namespace kit
