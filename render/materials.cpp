#include "render/materials.h"

#include <array>

namespace render {

namespace {

constexpr std::array kMaterials = {
    MaterialLook{"", Pattern::Plain, 0.1f, 0.05f, 1},
    MaterialLook{"Concrete", Pattern::Mottled, 0.05f, 0.18f, 1.5f},
    MaterialLook{"Brick", Pattern::Brick, 0.05f, 0.35f, 1},
    MaterialLook{"Metal", Pattern::Metal, 0.6f, 0.12f, 0.5f},
    MaterialLook{"Rust", Pattern::Mottled, 0.15f, 0.45f, 0.6f},
    MaterialLook{"Wood", Pattern::Planks, 0.1f, 0.3f, 1},
    MaterialLook{"Sand", Pattern::Ground, 0.02f, 0.18f, 2},
    MaterialLook{"Snow", Pattern::Ground, 0.25f, 0.06f, 3},
    MaterialLook{"Grass", Pattern::Ground, 0.03f, 0.35f, 1},
    MaterialLook{"Mud", Pattern::Ground, 0.3f, 0.3f, 2.5f},
    MaterialLook{"Water", Pattern::Water, 0.9f, 0.2f, 3},
    MaterialLook{"Foliage", Pattern::Foliage, 0.05f, 0.5f, 0.7f},
    MaterialLook{"Canvas", Pattern::Fabric, 0.03f, 0.2f, 0.3f},
    MaterialLook{"Glass", Pattern::Plain, 0.95f, 0.02f, 1},
    MaterialLook{"Asphalt", Pattern::Ground, 0.08f, 0.25f, 0.8f},
    // Names the environments use for their own kinds of surface.
    MaterialLook{"Lamp", Pattern::Emissive, 0, 0, 1},
    MaterialLook{"Glow", Pattern::Emissive, 0, 0, 1},
    MaterialLook{"Paint", Pattern::Plain, 0.55f, 0.04f, 1},
    MaterialLook{"Iron", Pattern::Metal, 0.4f, 0.15f, 0.5f},
    MaterialLook{"Brass", Pattern::Metal, 0.8f, 0.05f, 0.3f},
    MaterialLook{"Ice", Pattern::Mottled, 0.6f, 0.1f, 2},
    MaterialLook{"Burlap", Pattern::Fabric, 0.02f, 0.3f, 0.4f},
    MaterialLook{"Moss", Pattern::Ground, 0.03f, 0.4f, 1.5f},
    MaterialLook{"Timber", Pattern::Planks, 0.08f, 0.35f, 1.2f},
    MaterialLook{"Bark", Pattern::Planks, 0.03f, 0.5f, 0.4f},
    MaterialLook{"Stone", Pattern::Mottled, 0.08f, 0.3f, 1},
    MaterialLook{"Thatch", Pattern::Fabric, 0.02f, 0.45f, 0.6f},
    MaterialLook{"Cobblestone", Pattern::Cobbles, 0.1f, 0.35f, 0.5f},
    MaterialLook{"Adobe", Pattern::Mottled, 0.03f, 0.15f, 2},
    // The enemy soldiers' own: skin, fatigues, webbing and helmet.
    MaterialLook{"Skin", Pattern::Plain, 0.25f, 0.03f, 1, false, true},
    MaterialLook{"Cloth", Pattern::Fabric, 0.04f, 0.12f, 0.15f},
    MaterialLook{"Fatigues", Pattern::Fabric, 0.04f, 0.12f, 0.15f, false, true},
    MaterialLook{"Webbing", Pattern::Fabric, 0.03f, 0.25f, 0.08f, false, true},
    MaterialLook{"Helmet", Pattern::Plain, 0.35f, 0.06f, 1, false, true},
    MaterialLook{"Scorch", Pattern::Burn, 0.02f, 0.35f, 1.2f},
    // A gun's furniture: moulded, with a soft sheen and no grain.
    MaterialLook{"Polymer", Pattern::Plain, 0.35f, 0.03f, 1},
    // Ribbed sheets: a container's or a shed's walls, ribs 30 cm apart.
    MaterialLook{"Metal", Pattern::Corrugated, 0.45f, 0.12f, 0.3f, true},
    MaterialLook{"Rust", Pattern::Corrugated, 0.15f, 0.4f, 0.3f, true},
};

// The lit shader keeps every material's look in a uniform array of this many.
static_assert(kMaterials.size() <= 40);

// The clear sky shows the moon and stars under a night's light, the sun and clouds by day.
constexpr std::array<std::string_view, 3> kSkies = {"ClearSky", "OvercastSky", "BrightSky"};

}  // namespace

// The view points at a table that lasts as long as the program, so it may be kept.
std::span<const MaterialLook> materials() {
  return kMaterials;
}

// Prefers the row matching both name and ribbing, then the plain row of that name, then row 0.
// "Metal" gives 3, or 32 when corrugated; "Wood" gives 5 either way, having no ribbed row.
uint8_t materialIndex(std::string_view name, bool corrugated) {
  uint8_t plain = 0;
  for (size_t i = 1; i < kMaterials.size(); ++i) {
    if (kMaterials[i].name != name) continue;
    if (kMaterials[i].corrugated == corrugated) return static_cast<uint8_t>(i);
    // Remembers the plain row but keeps searching, because the ribbed row of the same name stands
    // further down.
    if (!kMaterials[i].corrugated) plain = static_cast<uint8_t>(i);
  }
  return plain;
}

// "ClearSky" is 0, "OvercastSky" 1 and "BrightSky" 2. Any other name gives -1, which has to be
// checked before the result is used as an index.
int skyIndex(std::string_view skybox) {
  for (size_t i = 0; i < kSkies.size(); ++i)
    if (kSkies[i] == skybox) return static_cast<int>(i);
  return -1;
}

}  // namespace render
