/*
 * Follows a parsed path such as Type.field[2]/Child through the loaded scenes. The type picks a
 * component, the member a field, the index a list entry and the rest a child object. readField
 * does the walking and objectAt adds the demand for a real object; a step that fails throws
 * ScriptError saying which.
 */
#include "app/driver/component_lookup.h"

#include <string>

#include "app/driver/script_error.h"

namespace app::driver {

namespace {

// Leaves out the child path, so a message names the field or entry itself, as in Type.field[2].
std::string describe(const FieldPath& path) {
  std::string text = path.name.type + "." + path.name.member;
  if (path.index) text += "[" + std::to_string(*path.index) + "]";
  return text;
}

}  // namespace

eng::Component& firstComponent(const eng::Engine& engine, std::string_view type) {
  auto found = engine.componentsOfType(type);
  if (found.empty()) throw ScriptError("no " + std::string(type) + " in the loaded scenes");
  // When several components have the type, the first one listed stands for them all.
  return *found.front();
}

const eng::FieldInfo& fieldOf(const eng::Component& component, std::string_view field) {
  if (const eng::FieldInfo* info = component.type().field(field)) return *info;
  throw ScriptError(component.type().name + " has no field \"" + std::string(field) + "\"");
}

eng::Value readField(const eng::Engine& engine, const FieldPath& path) {
  const eng::Component& component = firstComponent(engine, path.name.type);
  const eng::FieldInfo& field = fieldOf(component, path.name.member);
  eng::Value value;
  if (field.isList) {
    if (!path.index) throw ScriptError(describe(path) + " is a list: pick an entry with [INDEX]");
    const size_t count = field.count(component);
    // Indexes start at 0: in a list of 3, 2 is the last entry and 3 throws.
    if (*path.index >= count)
      throw ScriptError(describe(path) + " is past the end: the list has " + std::to_string(count) +
                        " entries");
    value = field.getAt(component, *path.index);
  } else {
    if (path.index) throw ScriptError(describe(path) + " is not a list");
    value = field.get(component);
  }
  // Without a child path any kind of value may be returned; the checks below apply only when there
  // is a child to look for.
  if (path.childPath.empty()) return value;

  const eng::ObjectRef* ref = std::get_if<eng::ObjectRef>(&value);
  if (!ref) throw ScriptError(describe(path) + " is not an object");
  const eng::Object* object = ref->get();
  // Checked before the child lookup, which would go through a null pointer.
  if (!object) throw ScriptError(describe(path) + " is null");
  eng::Object* child = object->child(path.childPath);
  if (!child) throw ScriptError("no " + path.childPath + " under " + object->path());
  return eng::ObjectRef(child);
}

eng::Object& objectAt(const eng::Engine& engine, const FieldPath& path) {
  // A missing child has already thrown in readField, so the null case below is for a field or
  // entry that refers to nothing.
  eng::Value value = readField(engine, path);
  const eng::ObjectRef* ref = std::get_if<eng::ObjectRef>(&value);
  if (!ref) throw ScriptError(describe(path) + " is not an object");
  if (eng::Object* object = ref->get()) return *object;
  throw ScriptError(describe(path) + " is null");
}

}  // namespace app::driver
