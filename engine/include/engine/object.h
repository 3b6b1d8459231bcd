#pragma once
// Scene objects: a name, tag and layer, a place in the hierarchy, a transform, an active switch,
// and the components they carry.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/transform.h"

namespace eng {

class Engine;

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();
  // Objects come from one pool (see block_pool.h).
  static void* operator new(size_t size);
  static void operator delete(void* object, size_t size);

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  int layer() const { return layer_; }
  void setLayer(int layer) {
    layer_ = layer;
    if (transform_.bodies_) transform_.queueBodies();
  }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  Object* parent() const { return parent_; }
  // Moves the object under another parent (null: to the root), keeping its world position and
  // rotation. Components whose effective state changes get onEnable / onDisable. A parent
  // inside the object's own subtree is refused.
  bool setParent(Object* parent);
  const std::vector<Object*>& children() const { return children_; }
  // The direct child of that name, or a path of names "A/B/C" below this object; null if none.
  Object* child(std::string_view nameOrPath) const;
  // The first descendant of that name, depth first.
  Object* findInChildren(std::string_view name) const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Sends onEnable / onDisable to the components whose effective state changes, in the subtree,
  // children after parent; deactivation also stops the subtree's timed sequences.
  void setActive(bool active);

  template <class T, class... Args>
  T& add(Args&&... args);
  template <class T>
  T* get() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  Engine& engine() const { return engine_; }
  uint64_t serial() const { return serial_; }
  bool persistent() const { return persistent_; }
  bool destroyed() const { return pendingDestroy_; }
  // Path of names from the root, "Canvas/Panel/Button".
  std::string path() const;

 private:
  friend class Engine;
  friend struct Lifecycle;
  friend class ObjectRef;
  Object(Engine& engine, std::string name, uint32_t index, uint64_t serial);
  Component& attach(std::unique_ptr<Component> component);
  // Brings the kept activeInHierarchy up to date in the subtree after a switch or a parent moved.
  void refreshActive();

  // The per-frame passes and a moving object's update read the first cache line: the engine,
  // the switches and the transform's local part. Names, the hierarchy and the rest follow.
  Engine& engine_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;  // activeSelf_ of this object and all its parents
  bool persistent_ = false;
  bool pendingDestroy_ = false;
  bool awaitingAwake_ = false;  // created while a scene was being built
  Transform transform_{*this};
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  uint32_t index_;
  int layer_ = 0;
  uint64_t serial_;
  std::string name_;
  std::string tag_ = "Untagged";
};

template <class T, class... Args>
T& Object::add(Args&&... args) {
  return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* Object::get() const {
  if constexpr (std::is_base_of_v<Behaviour<T>, T>) {
    // A concrete component type is known by its one TypeInfo: no cast to search with.
    const TypeInfo* wanted = &typeInfoOf<T>();
    for (const auto& c : components_)
      if (&c->type() == wanted) return static_cast<T*>(c.get());
  } else {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

inline bool Component::isActiveAndEnabled() const {
  return enabled_ && !object_->destroyed() && object_->activeInHierarchy();
}

template <class T>
T* Component::sibling() const {
  return object_->get<T>();
}

}  // namespace eng
