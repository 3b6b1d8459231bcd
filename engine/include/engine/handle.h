#pragma once
// Handles to scene objects and components that know when their target is gone.
// A handle names a slot and the serial of the object that lived there when the handle was taken;
// serials are never reused (not even by a later engine), so a handle to a destroyed object, or to
// an object of an unloaded scene, resolves to nothing instead of to whatever took its place.
#include <cstdint>

namespace eng {

class Object;
class Component;

class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(const Object& object);  // NOLINT: taking a handle is the natural conversion
  ObjectRef(const Object* object);  // NOLINT: null gives the empty handle

  // The object, or null when it was destroyed (or is about to be) or never set.
  Object* get() const;
  Object* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ObjectRef& o) const { return serial_ == o.serial_; }
  uint64_t serial() const { return serial_; }

 private:
  uint32_t index_ = 0;
  uint64_t serial_ = 0;
};

// A component handle: the owning object's handle plus the component's own serial.
template <class T>
class ComponentRef {
 public:
  ComponentRef() = default;
  ComponentRef(T* component);                               // NOLINT
  ComponentRef(T& component) : ComponentRef(&component) {}  // NOLINT

  T* get() const;
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  ObjectRef owner() const { return owner_; }
  uint64_t serial() const { return serial_; }

 private:
  ObjectRef owner_;
  uint64_t serial_ = 0;
  uint32_t place_ = 0;  // its index among the owner's components, which never shifts
};

}  // namespace eng
