#pragma once
// The asset registry: every picture, material, sound, font and sky a scene names, each defined
// once with how it is made. The engine holds names and descriptions only; the code that makes
// an asset (an icon painter, a synthesiser, a font lookup, a shader) registers under the
// generator's name, and whoever builds the registry decides its content.
//
//   registry.define(eng::AssetKind::Sprite, "star_filled", eng::AssetSource::generated("icon
//   painter", "96x96")); registry.define(eng::AssetKind::Font, "Body",
//   eng::AssetSource::systemFont("Noto Sans CJK SC"));
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class Engine;

enum class AssetKind { Sprite, Material, Sound, Font, Skybox };

// "sprite", "material", "sound", "font", "skybox".
std::string_view assetKindName(AssetKind kind);

struct AssetSource {
  enum class Made { Generated, SystemFont };
  Made made = Made::Generated;
  std::string generator;  // Generated: the code that makes it; SystemFont: "fontconfig"
  std::string recipe;     // what it is made from, in the generator's terms; fonts: the families

  static AssetSource generated(std::string generator, std::string recipe = {});
  // Families in order of preference, each found through fontconfig.
  static AssetSource systemFont(std::string families);
};

class AssetRegistry {
 public:
  // A second definition of one kind and name is a mistake in the program: std::logic_error.
  void define(AssetKind kind, std::string name, AssetSource source);
  // How the named asset is made; null when the registry lacks it.
  const AssetSource* find(AssetKind kind, std::string_view name) const;
  size_t size() const { return entries_.size(); }
  // Every entry of a kind, by name.
  std::vector<std::pair<std::string, AssetSource>> ofKind(AssetKind kind) const;

 private:
  std::map<std::pair<AssetKind, std::string>, AssetSource, std::less<>> entries_;
};

// One use of an asset name in the loaded scenes: which object names it.
struct AssetUse {
  AssetKind kind;
  std::string name;
  std::string where;  // the naming object's path and, for a component field, "Type.field"
};

// Every asset name the live objects use, in creation order: pictures of images, materials of
// meshes, clips of audio sources, fonts of labels, the scene's skybox, and the fields that a
// component's describe marks as naming an asset.
std::vector<AssetUse> assetsInUse(const Engine& engine);

}  // namespace eng
