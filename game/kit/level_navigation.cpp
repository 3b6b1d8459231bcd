#include "game/kit/level_navigation.h"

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

}  // namespace

void LevelNavigation::describe(eng::TypeBuilder<LevelNavigation>&) {}

const NavMesh& LevelNavigation::mesh() {
  if (!mesh_) {
    std::vector<NavBox> boxes;
    collectBoxes(object(), boxes);
    mesh_ = std::make_unique<NavMesh>(boxes);
  }
  return *mesh_;
}

LevelNavigation* activeNavigation(const eng::Engine& engine) {
  for (eng::Component* c : engine.componentsOfType(LevelNavigation::kTypeName))
    if (c->object().activeInHierarchy()) return static_cast<LevelNavigation*>(c);
  return nullptr;
}

}  // namespace kit
