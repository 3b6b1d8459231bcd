#pragma once
// Finding a kit component from one of the objects below it: a hit collider belongs to the enemy
// above it, a weapon to the player above it.
#include "engine/object.h"

namespace kit {

// The first T on the object itself or its nearest parent that has one.
template <class T>
T* inSelfOrParents(const eng::Object& object) {
  for (const eng::Object* o = &object; o; o = o->parent())
    if (T* found = o->get<T>()) return found;
  return nullptr;
}

}  // namespace kit
