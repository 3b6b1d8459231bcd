#include "game/kit/level_navigation.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <vector>

#include "engine/physics.h"
#include "game/kit/layers.h"

namespace kit {

namespace {

// The level boxes at and below object: static colliders on the level and foliage layers, solid
// (walkers go round both), and on the water layer, kept out of the walkable ground.
void collectBoxes(const eng::Object& object, std::vector<NavBox>& boxes) {
  const auto* box = object.get<eng::BoxCollider>();
  const int layer = object.layer();
  const bool level =
      layer == layers::kLevel || layer == layers::kFoliage || layer == layers::kWater;
  if (box && level && !object.get<eng::Rigidbody>())
    boxes.push_back(
        {object.transform().position() + box->center(), box->size(), layer == layers::kWater});
  for (const eng::Object* child : object.children()) collectBoxes(*child, boxes);
}

// One bake per set of boxes for the life of the game: reloading a level costs no second bake.
std::shared_ptr<const LevelNavigation::Ground> bakeOnce(const std::vector<NavBox>& boxes) {
  static std::map<std::vector<float>, std::shared_ptr<const LevelNavigation::Ground>> baked;
  std::vector<float> key;
  for (const NavBox& b : boxes)
    key.insert(key.end(), {b.centre.x, b.centre.y, b.centre.z, b.size.x, b.size.y, b.size.z,
                           float(b.keepOut)});
  std::shared_ptr<const LevelNavigation::Ground>& ground = baked[key];
  if (!ground) ground = std::make_shared<const LevelNavigation::Ground>(boxes);
  return ground;
}

// Cover stands beside solid boxes only: open water hides no one.
std::vector<NavBox> solidOnly(const std::vector<NavBox>& boxes) {
  std::vector<NavBox> solid;
  std::copy_if(boxes.begin(), boxes.end(), std::back_inserter(solid),
               [](const NavBox& b) { return !b.keepOut; });
  return solid;
}

}  // namespace

void LevelNavigation::describe(eng::TypeBuilder<LevelNavigation>&) {}

LevelNavigation::Ground::Ground(const std::vector<NavBox>& boxes)
    : mesh(boxes), covers(findCoverPoints(solidOnly(boxes), mesh)) {}

const LevelNavigation::Ground& LevelNavigation::ground() {
  if (!ground_) {
    std::vector<NavBox> boxes;
    collectBoxes(object(), boxes);
    ground_ = bakeOnce(boxes);
  }
  return *ground_;
}

LevelNavigation* activeNavigation(const eng::Engine& engine) {
  for (eng::Component* c : engine.componentsOfType(LevelNavigation::kTypeName))
    if (c->object().activeInHierarchy()) return static_cast<LevelNavigation*>(c);
  return nullptr;
}

}  // namespace kit
