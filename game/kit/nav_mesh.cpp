/*
 * Bakes boxes into a Recast polygon mesh and answers walking questions on it through Detour. The
 * constructor runs the bake once and hands its data to the Detour mesh, and the query object built
 * over that mesh serves the later calls. Without a query each of them has a plain fallback: no
 * point, an empty route, no straight walk, or no movement. Routes are remembered by their exact
 * end points, so a repeated question costs no new search.
 */
#include "game/kit/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kit {

namespace {

constexpr float kCell = 0.2f;        // across, metres
constexpr float kCellHeight = 0.1f;  // up
constexpr int kMaxPolyVerts = 6;
constexpr int kMaxPathPolys = 1024;
constexpr unsigned short kWalkFlag = 1;
// Counted in cells: 8 by 8 is 64 cells, a square of 1.6 metres a side.
constexpr float kRegionCells = 8;  // walkable islands smaller than this square are dropped
constexpr float kMergeCells = 20;

// A box as twelve triangles, its faces wound so their normals point outwards.
void addBox(const NavBox& box, std::vector<float>& verts, std::vector<int>& tris) {
  // Indices are shared by all boxes, so each box counts from its own first corner: the second box
  // starts at 8.
  int base = static_cast<int>(verts.size() / 3);
  eng::Vec3 h = box.size * 0.5f;
  for (int i = 0; i < 8; ++i) {
    verts.push_back(box.centre.x + (i & 1 ? h.x : -h.x));
    verts.push_back(box.centre.y + (i & 2 ? h.y : -h.y));
    verts.push_back(box.centre.z + (i & 4 ? h.z : -h.z));
  }
  // Corner i: bit 0 = +x, bit 1 = +y, bit 2 = +z. Counter-clockwise seen from outside, which
  // Recast reads as facing up for the top face.
  static constexpr int kFaces[6][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {0, 2, 3, 1},
                                       {4, 5, 7, 6}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  for (const auto& f : kFaces) {
    // Splits the four-cornered face into two triangles that share its first corner and keep its
    // winding: the top face 2, 6, 7, 3 gives 2, 6, 7 and 2, 7, 3.
    for (int t : {0, 2}) {
      tris.push_back(base + f[0]);
      tris.push_back(base + f[t == 0 ? 1 : 2]);
      tris.push_back(base + f[t == 0 ? 2 : 3]);
    }
  }
}

// Tile data in Detour's own allocation. Whoever receives it must free it or pass it to a mesh;
// null data means there is nothing to walk on.
struct Baked {
  unsigned char* data = nullptr;
  int size = 0;
};

// Runs the Recast steps in their required order, each reading what the one before it built. Any
// failing step returns an empty result, and the smart pointers free the intermediate data on every
// way out.
Baked bake(const std::vector<NavBox>& boxes, const NavAgent& agent) {
  std::vector<float> verts;
  std::vector<int> tris;
  for (const NavBox& box : boxes)
    if (!box.keepOut) addBox(box, verts, tris);
  if (tris.empty()) return {};
  int vertCount = static_cast<int>(verts.size() / 3), triCount = static_cast<int>(tris.size() / 3);

  rcConfig cfg{};
  cfg.cs = kCell;
  cfg.ch = kCellHeight;
  cfg.walkableSlopeAngle = agent.slope;
  // Metres become whole cells, rounded to the cautious side: height and radius up, step down. A
  // radius of 0.5 becomes 3 cells, a step of 0.35 becomes 3 cell heights.
  cfg.walkableHeight = static_cast<int>(std::ceil(agent.height / kCellHeight));
  cfg.walkableClimb = static_cast<int>(std::floor(agent.step / kCellHeight));
  cfg.walkableRadius = static_cast<int>(std::ceil(agent.radius / kCell));
  cfg.maxEdgeLen = static_cast<int>(12 / kCell);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = static_cast<int>(kRegionCells * kRegionCells);
  cfg.mergeRegionArea = static_cast<int>(kMergeCells * kMergeCells);
  cfg.maxVertsPerPoly = kMaxPolyVerts;
  cfg.detailSampleDist = 6 * kCell;
  cfg.detailSampleMaxError = kCellHeight;
  // Only solid boxes count here, so a kept-out box never widens the grid.
  rcCalcBounds(verts.data(), vertCount, cfg.bmin, cfg.bmax);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  rcContext ctx(false);
  std::unique_ptr<rcHeightfield, void (*)(rcHeightfield*)> solid(rcAllocHeightfield(),
                                                                 rcFreeHeightField);
  if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return {};
  // Zero is Recast's null area: triangles steeper than the slope limit keep it and become solid
  // but not walkable.
  std::vector<unsigned char> areas(triCount, 0);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), vertCount, tris.data(),
                          triCount, areas.data());
  if (!rcRasterizeTriangles(&ctx, verts.data(), vertCount, tris.data(), areas.data(), triCount,
                            *solid, cfg.walkableClimb))
    return {};
  // The first pass lets walkers step onto low obstacles; the next two take away ledges and places
  // without headroom.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  std::unique_ptr<rcCompactHeightfield, void (*)(rcCompactHeightfield*)> compact(
      rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact))
    return {};
  // Kept-out volumes go before the erosion, so the ground stops a body's radius short of them;
  // they reach a step down, to take the ground they lie on, and a cell or two up, for a thin one
  // whose top rounds to the ground's.
  for (const NavBox& box : boxes) {
    if (!box.keepOut) continue;
    const eng::Vec3 low = box.centre - box.size * 0.5f, high = box.centre + box.size * 0.5f;
    // A water box from -0.1 to 0 in height, with a step of 0.4, clears the ground from -0.5 to
    // 0.2.
    const float from[3] = {low.x, low.y - agent.step, low.z};
    const float to[3] = {high.x, high.y + 2 * kCellHeight, high.z};
    rcMarkBoxArea(&ctx, from, to, RC_NULL_AREA, *compact);
  }
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *compact)) return {};
  // Regions are grown from this distance field, so it has to be built after the erosion and before
  // them.
  if (!rcBuildDistanceField(&ctx, *compact)) return {};
  if (!rcBuildRegions(&ctx, *compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return {};

  std::unique_ptr<rcContourSet, void (*)(rcContourSet*)> contours(rcAllocContourSet(),
                                                                  rcFreeContourSet);
  if (!rcBuildContours(&ctx, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
    return {};
  std::unique_ptr<rcPolyMesh, void (*)(rcPolyMesh*)> polys(rcAllocPolyMesh(), rcFreePolyMesh);
  if (!rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys)) return {};
  std::unique_ptr<rcPolyMeshDetail, void (*)(rcPolyMeshDetail*)> detail(rcAllocPolyMeshDetail(),
                                                                        rcFreePolyMeshDetail);
  if (!rcBuildPolyMeshDetail(&ctx, *polys, *compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                             *detail))
    return {};
  if (polys->npolys == 0) return {};
  // The walking filter accepts only polygons carrying this flag; without it every query would come
  // back empty.
  for (int i = 0; i < polys->npolys; ++i)
    polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

  dtNavMeshCreateParams params{};
  params.verts = polys->verts;
  params.vertCount = polys->nverts;
  params.polys = polys->polys;
  params.polyAreas = polys->areas;
  params.polyFlags = polys->flags;
  params.polyCount = polys->npolys;
  params.nvp = polys->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // Detour takes these three in metres, unlike the cell counts given to Recast above.
  params.walkableHeight = agent.height;
  params.walkableRadius = agent.radius;
  params.walkableClimb = agent.step;
  rcVcopy(params.bmin, polys->bmin);
  rcVcopy(params.bmax, polys->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  Baked baked;
  if (!dtCreateNavMeshData(&params, &baked.data, &baked.size)) return {};
  return baked;
}

void toArray(eng::Vec3 v, float* out) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = v.z;
}

eng::Vec3 fromArray(const float* v) {
  return {v[0], v[1], v[2]};
}

// Built once and shared by all queries, so every question is asked of the same walkable polygons.
const dtQueryFilter& walkFilter() {
  static const dtQueryFilter filter = [] {
    dtQueryFilter f;
    f.setIncludeFlags(kWalkFlag);
    return f;
  }();
  return filter;
}

}  // namespace

// Leaves the mesh empty when the bake yields nothing, which callers see as the fallback answers of
// each query.
NavMesh::NavMesh(const std::vector<NavBox>& boxes, const NavAgent& agent)
    : mesh_(nullptr, dtFreeNavMesh), query_(nullptr, dtFreeNavMeshQuery) {
  Baked baked = bake(boxes, agent);
  if (!baked.data) return;
  mesh_.reset(dtAllocNavMesh());
  // With this flag a successful init makes the mesh the owner of the data, to be freed with it.
  // After a failed one the data is still ours, hence the explicit free.
  if (dtStatusFailed(mesh_->init(baked.data, baked.size, DT_TILE_FREE_DATA))) {
    dtFree(baked.data);
    mesh_.reset();
    return;
  }
  query_.reset(dtAllocNavMeshQuery());
  // The 4096 limits the nodes one search may use. If this fails the mesh stays, so polygons can
  // still be counted but not queried.
  if (dtStatusFailed(query_->init(mesh_.get(), 4096))) query_.reset();
}

NavMesh::~NavMesh() = default;

// The reaches are half sizes: a reach of 2 searches a box 4 metres wide around the point. Finding
// no polygon counts as success in Detour and shows only as a zero reference.
std::optional<eng::Vec3> NavMesh::nearest(eng::Vec3 point, float reach, float reachUp) const {
  if (!query_) return std::nullopt;
  float centre[3], extents[3] = {reach, reachUp, reach}, closest[3];
  toArray(point, centre);
  dtPolyRef ref = 0;
  if (dtStatusFailed(query_->findNearestPoly(centre, extents, &walkFilter(), &ref, closest)) ||
      !ref)
    return std::nullopt;
  return fromArray(closest);
}

// Answers from the remembered walks first and searches only for a new pair of points. Empty routes
// are remembered too, so an unreachable goal is not searched for again.
std::vector<eng::Vec3> NavMesh::path(eng::Vec3 from, eng::Vec3 to) const {
  // Bit for bit: -0 and 0 are different questions.
  auto same = [](eng::Vec3 a, eng::Vec3 b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  for (const Walk& walk : walks_)
    if (same(walk.from, from) && same(walk.to, to)) return walk.route;
  std::vector<eng::Vec3> route = findPath(from, to);
  if (walks_.size() < kRememberedWalks) {
    walks_.push_back({from, to, route});
  } else {
    // Once the memory is full the oldest walk is replaced, slot 0 first, then 1, wrapping round at
    // the end.
    walks_[nextWalk_] = {from, to, route};
    nextWalk_ = (nextWalk_ + 1) % kRememberedWalks;
  }
  return route;
}

// Works in two stages: a corridor of neighbouring polygons, then the corner points of the shortest
// line pulled through it. Both ends are first moved onto the mesh, so the route begins at the
// snapped start, not exactly at from.
std::vector<eng::Vec3> NavMesh::findPath(eng::Vec3 from, eng::Vec3 to) const {
  if (!query_) return {};
  float extents[3] = {2, 3, 2}, a[3], b[3], startPos[3], endPos[3];
  toArray(from, a);
  toArray(to, b);
  dtPolyRef start = 0, end = 0;
  // The status can be ignored, since a reference that stays 0 already tells that no polygon is
  // near.
  query_->findNearestPoly(a, extents, &walkFilter(), &start, startPos);
  query_->findNearestPoly(b, extents, &walkFilter(), &end, endPos);
  if (!start || !end) return {};
  std::vector<dtPolyRef> corridor(kMaxPathPolys);
  int count = 0;
  dtStatus status = query_->findPath(start, end, startPos, endPos, &walkFilter(), corridor.data(),
                                     &count, kMaxPathPolys);
  // A partial path ends short of the goal: the goal is out of reach.
  if (dtStatusFailed(status) || count == 0 || corridor[count - 1] != end) return {};
  // Three floats for each corner.
  std::vector<float> corners(3 * kMaxPathPolys);
  int cornerCount = 0;
  query_->findStraightPath(startPos, endPos, corridor.data(), count, corners.data(), nullptr,
                           nullptr, &cornerCount, kMaxPathPolys);
  std::vector<eng::Vec3> route;
  for (int i = 0; i < cornerCount; ++i) route.push_back(fromArray(&corners[3 * i]));
  return route;
}

// Casts a ray over the mesh surface from the polygon nearest to from. An edge met halfway gives a
// t of 0.5, so the answer is false.
bool NavMesh::straightWalk(eng::Vec3 from, eng::Vec3 to) const {
  if (!query_) return false;
  float extents[3] = {1, 2, 1}, a[3], b[3], startPos[3];
  toArray(from, a);
  toArray(to, b);
  dtPolyRef start = 0;
  query_->findNearestPoly(a, extents, &walkFilter(), &start, startPos);
  if (!start) return false;
  float t = 0, normal[3];
  int visited = 0;
  query_->raycast(start, startPos, b, &walkFilter(), &t, normal, nullptr, &visited, 0);
  return t > 1;  // FLT_MAX when the ray reaches the end
}

// Moves over the surface towards to, sliding along edges instead of leaving the mesh. A caller
// that keeps polygon between calls, starting from 0, spares the search for the starting polygon
// and stays on the surface it was on. A null polygon means a search every time.
eng::Vec3 NavMesh::moveAlong(eng::Vec3 from, eng::Vec3 to, std::uint64_t* polygon) const {
  if (!query_) return from;
  float extents[3] = {1, 2, 1}, a[3], b[3], startPos[3], result[3];
  toArray(from, a);
  toArray(to, b);
  dtPolyRef start = polygon ? static_cast<dtPolyRef>(*polygon) : 0;
  if (start && mesh_->isValidPolyRef(start)) {
    toArray(from, startPos);
  } else {
    // A stale reference is dropped, so a search that finds nothing leaves 0 and the walker stays
    // put.
    start = 0;
    query_->findNearestPoly(a, extents, &walkFilter(), &start, startPos);
  }
  if (!start) return from;
  dtPolyRef visited[16];
  int visitedCount = 0;
  query_->moveAlongSurface(start, startPos, b, &walkFilter(), result, visited, &visitedCount, 16);
  // The last polygon visited is the one the move ended on, which makes it the start of the next
  // move.
  if (polygon) *polygon = visitedCount > 0 ? visited[visitedCount - 1] : start;
  // The move does not follow the detailed surface in height, so the height is looked up on the
  // final polygon; if that fails, the moved point keeps its own.
  float height = result[1];
  if (visitedCount > 0 &&
      dtStatusSucceed(query_->getPolyHeight(visited[visitedCount - 1], result, &height)))
    result[1] = height;
  return fromArray(result);
}

int NavMesh::polygonCount() const {
  if (!mesh_) return 0;
  const dtNavMesh& mesh = *mesh_;
  // The whole mesh was initialised as a single tile, so tile 0 holds every polygon.
  const dtMeshTile* tile = mesh.getTile(0);
  return tile && tile->header ? tile->header->polyCount : 0;
}

}  // namespace kit
