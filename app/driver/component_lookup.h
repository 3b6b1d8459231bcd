#pragma once
// Finding components and their fields by the names scripts use. A type's component is the first
// created of that type among the loaded scenes' objects, active or not, persistent ones included.
// Every miss throws ScriptError naming what was not found.
#include <string_view>

#include "app/driver/member_path.h"
#include "engine/engine.h"

namespace app::driver {

eng::Component& firstComponent(const eng::Engine& engine, std::string_view type);
const eng::FieldInfo& fieldOf(const eng::Component& component, std::string_view field);
// The value at the path: the field, its list entry, then the object below it.
eng::Value readField(const eng::Engine& engine, const FieldPath& path);
// The live object the path leads to.
eng::Object& objectAt(const eng::Engine& engine, const FieldPath& path);

}  // namespace app::driver
