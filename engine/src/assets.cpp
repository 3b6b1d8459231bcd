/*
 * Keeps a registry of where each asset comes from, keyed by kind and name, and separately walks a
 * live scene to list the asset names it refers to. The walk takes the skybox first, then goes down
 * from the root objects, gathering names from known component types and from fields marked as
 * naming assets. The two halves share no state, so a use is reported whether or not the registry
 * defines it.
 */
#include "engine/assets.h"

#include <stdexcept>

#include "engine/engine.h"

namespace eng {

std::string_view assetKindName(AssetKind kind) {
  switch (kind) {
    case AssetKind::Sprite:
      return "sprite";
    case AssetKind::Material:
      return "material";
    case AssetKind::Sound:
      return "sound";
    case AssetKind::Font:
      return "font";
    case AssetKind::Skybox:
      return "skybox";
  }
  // Reached only by a value outside the enumeration.
  return "asset";
}

AssetSource AssetSource::generated(std::string generator, std::string recipe) {
  return {Made::Generated, std::move(generator), std::move(recipe)};
}

AssetSource AssetSource::systemFont(std::string families) {
  return {Made::SystemFont, "fontconfig", std::move(families)};
}

void AssetRegistry::define(AssetKind kind, std::string name, AssetSource source) {
  // Built before the emplace, which moves name into the key and would leave nothing dependable for
  // the message.
  std::string what = std::string(assetKindName(kind)) + " \"" + name + "\"";
  if (!entries_.emplace(std::pair{kind, std::move(name)}, std::move(source)).second)
    throw std::logic_error(what + " is defined twice");
}

// Null for an unknown name; otherwise the pointer leads into the registry's own entry and is good
// only while that entry stays.
const AssetSource* AssetRegistry::find(AssetKind kind, std::string_view name) const {
  auto at = entries_.find(std::pair{kind, std::string(name)});
  return at == entries_.end() ? nullptr : &at->second;
}

std::vector<std::pair<std::string, AssetSource>> AssetRegistry::ofKind(AssetKind kind) const {
  std::vector<std::pair<std::string, AssetSource>> out;
  for (const auto& [key, source] : entries_)
    if (key.first == kind) out.emplace_back(key.second, source);
  return out;
}

namespace {

void addNamed(std::vector<AssetUse>& out, AssetKind kind, const std::string& name,
              const std::string& where) {
  if (!name.empty()) out.push_back({kind, name, where});
}

// The fields a component's describe marks as naming assets.
void addMarkedFields(std::vector<AssetUse>& out, const Component& c) {
  for (const FieldInfo& field : c.type().fields) {
    // A marked field's names holds the kind of asset it refers to.
    if (!field.names) continue;
    const std::string where = c.object().path() + " " + c.type().name + "." + field.name;
    auto add = [&](const Value& v) {
      // Values that are not strings are passed over without an error.
      if (const auto* text = std::get_if<std::string>(&v))
        addNamed(out, *field.names, *text, where);
    };
    if (field.isList) {
      for (size_t i = 0; i < field.count(c); ++i) add(field.getAt(c, i));
    } else {
      add(field.get(c));
    }
  }
}

void addObject(std::vector<AssetUse>& out, const Object& object) {
  const std::string path = object.path();
  // Uses are not merged: two objects showing the same sprite give two entries, each with its own
  // path.
  for (const auto& c : object.components()) {
    if (auto* image = dynamic_cast<const Image*>(c.get()))
      addNamed(out, AssetKind::Sprite, image->sprite, path);
    if (auto* text = dynamic_cast<const Text*>(c.get()))
      addNamed(out, AssetKind::Font, text->font, path);
    if (auto* mesh = dynamic_cast<const MeshRenderer*>(c.get()))
      addNamed(out, AssetKind::Material, mesh->material, path);
    if (auto* audio = dynamic_cast<const AudioSource*>(c.get()))
      addNamed(out, AssetKind::Sound, audio->clip.name, path);
    addMarkedFields(out, *c);
  }
  // A parent's uses come before its children's, and nothing here tests whether an object is
  // active.
  for (const Object* child : object.children()) addObject(out, *child);
}

}  // namespace

std::vector<AssetUse> assetsInUse(const Engine& engine) {
  std::vector<AssetUse> out;
  addNamed(out, AssetKind::Skybox, engine.render().skybox, "the scene's skybox");
  for (const Object* root : engine.roots()) addObject(out, *root);
  return out;
}

}  // namespace eng
