/*
 * Fills an asset registry with what the scenes share: one font taken from the system, and two
 * constant tables of generated materials and skies. Each row pairs a name with a recipe text, and
 * a single helper registers a whole table under the kind and generator its caller passes.
 */
#include "scenes/asset_catalogue.h"

#include "scenes/menu/menu_widgets.h"

namespace scenes {

namespace {

struct Made {
  const char* name;
  const char* recipe;
};

// World materials: a base colour with procedural detail in world space, scaled in metres.
constexpr const char* kMaterialShader = "material shader";
// Other scene code refers to these names as plain strings: lamp heads use "Lamp", tree crowns
// "Foliage", the kill-cam bullet "Brass", "Metal" and "Glow". Rename a row and those must change
// with it.
constexpr Made kMaterials[] = {
    {"Asphalt", "dark grey, fine grain"},
    {"Concrete", "grey, blotchy noise, form lines"},
    {"Brick", "red-brown bricks in running bond, mortar"},
    {"Metal", "dark gunmetal, brushed"},
    {"Rust", "orange-brown flaking metal"},
    {"Brass", "polished yellow metal"},
    {"Wood", "planks with grain"},
    {"Glass", "clear, reflective"},
    {"Snow", "white, soft sparkle"},
    {"Canvas", "woven olive cloth"},
    {"Grass", "green blades, noise"},
    {"Mud", "wet brown, puddled"},
    {"Foliage", "leaf clusters, dappled"},
    {"Water", "murky, rippling"},
    {"Sand", "bleached ochre, ripples"},
    {"Cloth", "woven fatigues"},
    {"Skin", "matte, warm"},
    {"Fatigues", "woven fatigues, kept readable through fog and dark"},
    {"Webbing", "coarse woven straps and pouches"},
    {"Helmet", "painted steel, a soft sheen"},
    {"Lamp", "glowing sodium orange, unlit by the scene"},
    {"Glow", "glowing streak, unlit by the scene"},
    {"Scorch", "sooty burn, fading out to its rim"},
    {"Polymer", "moulded gun furniture, soft sheen"},
};

// Procedural skies: a gradient fading into the fog at the horizon, a sun or moon, clouds, stars.
constexpr const char* kSky = "procedural sky";
// buildLevelContent repeats these three names in its skyboxMaterials, so a rename has to be made
// in both places.
constexpr Made kSkies[] = {
    {"ClearSky", "clear sky: moon and stars under a night's light, sun and fair clouds by day"},
    {"OvercastSky", "grey overcast, heavy cloud noise"},
    {"BrightSky", "bright haze whitening to the horizon, wide sun glare, thin streaks"},
};

// Taking the table by reference to its deduced type keeps the array's length, so one loop serves
// both 24 materials and 3 skies.
void defineAll(eng::AssetRegistry& registry, eng::AssetKind kind, const char* generator,
               const auto& table) {
  for (const Made& made : table)
    registry.define(kind, made.name, eng::AssetSource::generated(generator, made.recipe));
}

}  // namespace

void registerSceneAssets(eng::AssetRegistry& registry) {
  registry.define(eng::AssetKind::Font, menu::kUiFont,
                  eng::AssetSource::systemFont("Noto Sans CJK SC, WenQuanYi Micro Hei"));
  defineAll(registry, eng::AssetKind::Material, kMaterialShader, kMaterials);
  defineAll(registry, eng::AssetKind::Skybox, kSky, kSkies);
}

}  // namespace scenes
