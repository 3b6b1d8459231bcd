#pragma once
// Components: the behaviours that scene objects carry. The engine calls their hooks at fixed
// moments; the order is dispatched in one place (engine/src/lifecycle.cpp):
//   onAwake     once, when the object is first active in the hierarchy
//   onEnable    each time the component becomes active and enabled
//   onStart     once, before the component's first fixed step or frame update
//   onFixedUpdate, onContactBegin, onContactPersist   each fixed step (0.02 s of game time)
//   onUpdate, onLateUpdate   each frame
//   onDisable   each time it stops being active and enabled
//   onDestroy   when its object is destroyed (also when its scene is unloaded)
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/block_pool.h"
#include "engine/handle.h"
#include "engine/inspector.h"
#include "engine/math.h"
#include "engine/sequence.h"

namespace eng {

class Engine;
class Object;

// A physics contact as a component sees it.
struct Contact {
  ObjectRef other;
  Vec3 point;
};

// The per-frame hooks a component type overrides: only those put it in that pass's list.
enum Hook : uint8_t { kUpdateHook = 1, kLateUpdateHook = 2, kFixedUpdateHook = 4 };
inline constexpr uint8_t kEveryHook = kUpdateHook | kLateUpdateHook | kFixedUpdateHook;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  virtual const TypeInfo& type() const = 0;
  // Which of onUpdate, onLateUpdate and onFixedUpdate this type overrides (see hooksOf).
  virtual uint8_t hooks() const { return kEveryHook; }

  Object& object() const { return *object_; }
  Engine& engine() const;
  uint64_t serial() const { return serial_; }

  // The component's own switch. Disabling sends onDisable without deactivating the object.
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Active in the hierarchy and enabled: the state that onEnable / onDisable follow.
  bool isActiveAndEnabled() const;

  // A sibling component on the same object (the first of that type), or null.
  template <class T>
  T* sibling() const;

  // Starts a timed sequence owned by this component (see sequence.h). Its body has already run
  // up to its first wait. Ignored when the object is not active.
  void startSequence(Sequence sequence);
  // Stops every sequence this component started.
  void stopSequences();
  // Runs fn after delay seconds of game time, unless this component is destroyed first.
  void invoke(double delaySeconds, std::function<void()> fn);

  virtual void onAwake() {}
  virtual void onEnable() {}
  virtual void onStart() {}
  virtual void onFixedUpdate() {}
  virtual void onContactBegin(const Contact&) {}
  virtual void onContactPersist(const Contact&) {}
  virtual void onUpdate() {}
  virtual void onLateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

 private:
  friend class Object;
  friend class Engine;
  friend struct Lifecycle;
  template <class>
  friend class ComponentRef;
  Object* object_ = nullptr;
  uint64_t serial_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool notifiedEnabled_ = false;  // whether the last notification sent was onEnable
  uint8_t listed_ = 0;            // the hooks whose pass lists it now
  uint32_t order_ = 0;            // its place among its object's components
};

// The hooks T overrides, known at compile time: a hook T leaves alone still names Component's.
template <class T>
constexpr uint8_t hooksOf() {
  uint8_t hooks = 0;
  if constexpr (!std::is_same_v<decltype(&T::onUpdate), void (Component::*)()>)
    hooks |= kUpdateHook;
  if constexpr (!std::is_same_v<decltype(&T::onLateUpdate), void (Component::*)()>)
    hooks |= kLateUpdateHook;
  if constexpr (!std::is_same_v<decltype(&T::onFixedUpdate), void (Component::*)()>)
    hooks |= kFixedUpdateHook;
  return hooks;
}

// Base for concrete components: supplies type() from T::kTypeName and T::describe.
template <class T>
class Behaviour : public Component {
 public:
  // The components of one type come from their own pool (see block_pool.h); a type derived from
  // T with a size of its own is allocated on its own.
  static void* operator new(size_t size) {
    BlockPool& pool = poolOf<T>();
    return size == sizeof(T) ? pool.take() : ::operator new(size);
  }
  static void operator delete(void* component, size_t size) {
    BlockPool& pool = poolOf<T>();
    if (size == sizeof(T))
      pool.give(component);
    else
      ::operator delete(component);
  }

  const TypeInfo& type() const override { return typeInfoOf<T>(); }
  uint8_t hooks() const override { return hooksOf<T>(); }
  ComponentRef<T> ref() { return ComponentRef<T>(static_cast<T*>(this)); }
};

}  // namespace eng
