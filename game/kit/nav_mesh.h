#pragma once
// Where a soldier can walk: a navigation mesh baked from a level's solid boxes for a body of a
// given radius, height, step and slope, and the questions asked of it (a path between two points,
// the nearest walkable point, whether a straight walk stays on the mesh).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace kit {

// The body the mesh is baked for.
struct NavAgent {
  float radius = 0.4f;
  float height = 1.8f;
  float step = 0.4f;  // the highest ledge it walks up
  float slope = 45;   // degrees, the steepest ground it walks on
};

// An axis-aligned box of the level, by its world centre and edge lengths: solid, or a volume
// kept out of the walkable ground whatever lies under it (open water).
struct NavBox {
  eng::Vec3 centre;
  eng::Vec3 size;
  bool keepOut = false;
};

class NavMesh {
 public:
  // Bakes the mesh over the boxes; an empty mesh (no walkable ground) answers no path.
  NavMesh(const std::vector<NavBox>& boxes, const NavAgent& agent = {});
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  bool empty() const { return !query_; }
  // The walkable point nearest point, within reach across and reachUp/down.
  std::optional<eng::Vec3> nearest(eng::Vec3 point, float reach = 2, float reachUp = 3) const;
  // The corners of the shortest walk from one point to another, both ends included; empty when
  // either end is off the mesh or the goal cannot be reached. The last few walks asked for are
  // remembered: a soldier standing at his goal asks for the same one frame after frame.
  std::vector<eng::Vec3> path(eng::Vec3 from, eng::Vec3 to) const;
  // Whether walking straight from one point to another stays on the mesh.
  bool straightWalk(eng::Vec3 from, eng::Vec3 to) const;
  // Walks from a point towards another as far as the mesh allows; the point it reaches, on the
  // mesh's surface. A walker that keeps polygon between walks (0 at first) spares the search for
  // the polygon it stands on when it walks on from where the last walk left it.
  eng::Vec3 moveAlong(eng::Vec3 from, eng::Vec3 to, std::uint64_t* polygon = nullptr) const;
  // How many polygons the mesh holds (0 when empty).
  int polygonCount() const;

 private:
  struct Walk {
    eng::Vec3 from, to;
    std::vector<eng::Vec3> route;
  };
  static constexpr size_t kRememberedWalks = 8;  // about a squad's

  std::vector<eng::Vec3> findPath(eng::Vec3 from, eng::Vec3 to) const;

  std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh_;
  std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query_;
  // The mesh never changes once baked, so the same question always has the same answer.
  mutable std::vector<Walk> walks_;
  mutable size_t nextWalk_ = 0;  // the one replaced next
};

}  // namespace kit
