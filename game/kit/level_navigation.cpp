#include "game/kit/level_navigation.h"

#include <map>
#include <vector>

#include "engine/physics.h"
#include "game/kit/layers.h"

namespace kit {

namespace {

// The solid level boxes at and below object: static colliders on the level layer.
void collectBoxes(const eng::Object& object, std::vector<NavBox>& boxes) {
  const auto* box = object.get<eng::BoxCollider>();
  if (box && object.layer() == layers::kLevel && !object.get<eng::Rigidbody>())
    boxes.push_back({object.transform().position() + box->center(), box->size()});
  for (const eng::Object* child : object.children()) collectBoxes(*child, boxes);
}

// One bake per set of boxes for the life of the game: reloading a level costs no second bake.
std::shared_ptr<const LevelNavigation::Ground> bakeOnce(const std::vector<NavBox>& boxes) {
  static std::map<std::vector<float>, std::shared_ptr<const LevelNavigation::Ground>> baked;
  std::vector<float> key;
  for (const NavBox& b : boxes)
    key.insert(key.end(), {b.centre.x, b.centre.y, b.centre.z, b.size.x, b.size.y, b.size.z});
  std::shared_ptr<const LevelNavigation::Ground>& ground = baked[key];
  if (!ground) ground = std::make_shared<const LevelNavigation::Ground>(boxes);
  return ground;
}

}  // namespace

void LevelNavigation::describe(eng::TypeBuilder<LevelNavigation>&) {}

LevelNavigation::Ground::Ground(const std::vector<NavBox>& boxes)
    : mesh(boxes), covers(findCoverPoints(boxes, mesh)) {}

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
