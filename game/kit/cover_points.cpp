#include "game/kit/cover_points.h"

#include <algorithm>
#include <cmath>

#include "engine/physics.h"
#include "game/kit/enemy_body.h"
#include "game/kit/layers.h"

namespace kit {

namespace {

// Taller than a soldier's head, with a hand's width to spare: he stands behind it unseen.
constexpr float kTallEnough = kEnemyHeadTop + 0.1f;
constexpr float kStandOff = 0.6f;  // his feet from the box's face
constexpr float kInset = 0.6f;     // from the end of the side, along it
constexpr float kPeekOut = 1.5f;   // the peek, past the end of the side: far enough out to see
                                   // past the far corner of a container
constexpr float kSnapped = 0.3f;   // a spot the mesh moves farther than this is not there
constexpr float kLevelStep = 0.5f;
constexpr float kFarthestRun = 15;     // he does not cross more open ground to a cover
constexpr float kFacesThreat = 0.34f;  // cos 70 degrees, either side of its facing
constexpr float kSameFloor = 1.2f;
constexpr int kTried = 8;  // covers tested with rays per choice
// The heights of a soldier the level must hide, above his feet: head, chest, knees.
constexpr float kHidden[] = {kEnemyEyeHeight, 1.1f, 0.4f};

eng::Vec3 flat(eng::Vec3 v) {
  return {v.x, 0, v.z};
}

// The walkable point at x, z on the floor at height y; none if the mesh is not there.
std::optional<eng::Vec3> onMesh(const NavMesh& mesh, eng::Vec3 spot, float y) {
  auto ground = mesh.nearest({spot.x, y, spot.z}, kSnapped + 0.2f, 1);
  if (!ground || flat(*ground - spot).length() > kSnapped) return std::nullopt;
  return ground;
}

// Whether the peek is a step from the spot: a walk on the mesh barely longer than the straight
// line.
bool stepsOut(const NavMesh& mesh, eng::Vec3 from, eng::Vec3 to) {
  std::vector<eng::Vec3> route = mesh.path(from, to);
  if (route.empty() || eng::distance(route.back(), to) > 0.05f) return false;
  float walked = 0;
  for (size_t i = 1; i < route.size(); ++i) walked += eng::distance(route[i - 1], route[i]);
  return walked < eng::distance(from, to) + 0.3f;
}

bool inside(const NavBox& box, eng::Vec3 point) {
  eng::Vec3 d = point - box.centre, h = box.size * 0.5f;
  return std::fabs(d.x) < h.x && std::fabs(d.y) < h.y && std::fabs(d.z) < h.z;
}

// Whether some box stands beside the peek, between it and the line of the side: then the side
// goes on in another box and there is no edge to peek round.
bool sideGoesOn(const std::vector<NavBox>& boxes, eng::Vec3 peek, eng::Vec3 facing) {
  eng::Vec3 beside = peek + facing * (kStandOff + 0.2f);
  return std::any_of(boxes.begin(), boxes.end(), [&](const NavBox& b) {
    return inside(b, beside + eng::Vec3{0, 1, 0}) || inside(b, beside + eng::Vec3{0, 1.6f, 0});
  });
}

}  // namespace

std::vector<CoverPoint> findCoverPoints(const std::vector<NavBox>& boxes, const NavMesh& mesh) {
  std::vector<CoverPoint> covers;
  if (mesh.empty()) return covers;
  for (const NavBox& box : boxes) {
    if (box.size.y < kTallEnough) continue;
    eng::Vec3 half = box.size * 0.5f;
    float bottom = box.centre.y - half.y, top = box.centre.y + half.y;
    for (bool acrossX : {true, false}) {
      float depth = acrossX ? half.x : half.z, length = acrossX ? half.z : half.x;
      if (length < kInset) continue;
      eng::Vec3 along = acrossX ? eng::Vec3{0, 0, 1} : eng::Vec3{1, 0, 0};
      for (float side : {-1.f, 1.f}) {
        eng::Vec3 out = acrossX ? eng::Vec3{side, 0, 0} : eng::Vec3{0, 0, side};
        eng::Vec3 face = flat(box.centre) + out * (depth + kStandOff);
        for (float end : {-1.f, 1.f}) {
          auto feet = onMesh(mesh, face + along * (end * (length - kInset)), bottom);
          auto peek = onMesh(mesh, face + along * (end * (length + kPeekOut)), bottom);
          if (!feet || !peek) continue;
          // The box rises from his floor to above his head.
          if (top - feet->y < kTallEnough || bottom > feet->y + kLevelStep) continue;
          if (std::fabs(peek->y - feet->y) > kLevelStep || !stepsOut(mesh, *feet, *peek) ||
              sideGoesOn(boxes, *peek, out * -1.f))
            continue;
          covers.push_back({*feet, *peek, out * -1.f});
        }
      }
    }
  }
  return covers;
}

bool levelLineClear(eng::Engine& engine, eng::Vec3 point, eng::Vec3 feet) {
  eng::Vec3 line = feet + eng::Vec3{0, kEnemyEyeHeight, 0} - point;
  float length = line.length();
  return length < 1e-3f ||
         !eng::raycast(engine, point, line * (1 / length), length, layers::bit(layers::kLevel));
}

bool hiddenFrom(eng::Engine& engine, eng::Vec3 feet, eng::Vec3 threat) {
  for (float height : kHidden) {
    eng::Vec3 line = feet + eng::Vec3{0, height, 0} - threat;
    float length = line.length();
    if (length < 1e-3f ||
        !eng::raycast(engine, threat, line * (1 / length), length, layers::bit(layers::kLevel)))
      return false;
  }
  return true;
}

int chooseCover(eng::Engine& engine, const std::vector<CoverPoint>& covers,
                const CoverSearch& search) {
  struct Candidate {
    int index;
    float run;
  };
  std::vector<Candidate> candidates;
  for (int i = 0; i < static_cast<int>(covers.size()); ++i) {
    const CoverPoint& c = covers[i];
    if (flat(c.feet - search.post).length() > search.radius) continue;
    float run = flat(c.feet - search.from).length();
    // On his own floor: a cover up or down a storey is a long way round, however near it looks.
    if (run > kFarthestRun || std::fabs(c.feet.y - search.from.y) > kSameFloor) continue;
    eng::Vec3 toThreat = flat(search.threat - c.feet);
    float far = toThreat.length();
    if (far < search.nearest || far > search.reach || toThreat.dot(c.facing) < kFacesThreat * far)
      continue;
    if (std::find(search.unavailable.begin(), search.unavailable.end(), i) !=
        search.unavailable.end())
      continue;
    candidates.push_back({i, run});
  }
  size_t tried = std::min<size_t>(kTried, candidates.size());
  std::partial_sort(candidates.begin(), candidates.begin() + tried, candidates.end(),
                    [](const Candidate& a, const Candidate& b) { return a.run < b.run; });
  // Best a cover he can fire from; else one that only hides him, to wait behind for the threat
  // to show.
  int hidingOnly = -1;
  for (size_t k = 0; k < tried; ++k) {
    const CoverPoint& c = covers[candidates[k].index];
    if (!hiddenFrom(engine, c.feet, search.threat)) continue;
    if (levelLineClear(engine, search.threat, c.peek)) return candidates[k].index;
    if (hidingOnly < 0) hidingOnly = candidates[k].index;
  }
  return hidingOnly;
}

}  // namespace kit
