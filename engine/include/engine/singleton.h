#pragma once
// Single-instance components reached through a static handle. The handle knows when its target
// is gone, so an instance whose scene was unloaded no longer counts.
#include "engine/engine.h"

namespace eng {

// Makes self the instance, unless a live instance already exists: then self's whole object is
// destroyed and false is returned.
template <class T>
bool claimSingleton(ComponentRef<T>& instance, T& self) {
  T* existing = instance.get();
  if (existing && existing != &self) {
    self.engine().destroy(self.object());
    return false;
  }
  instance = ComponentRef<T>(self);
  return true;
}

}  // namespace eng
