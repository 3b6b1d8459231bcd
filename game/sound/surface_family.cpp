/*
 * Sorts material names into surface families through one table, and lists the families used for
 * impacts and for ground. The ground lookup starts from the impact lookup, so a new material needs
 * only a table row.
 */
#include "game/sound/surface_family.h"

#include <array>

namespace sound {

namespace {

struct MaterialSound {
  std::string_view material;
  Surface surface;
};

// Names match exactly, case included, and the first matching row wins.
constexpr MaterialSound kMaterials[] = {
    {"Concrete", Surface::Hard},  {"Brick", Surface::Hard},   {"Asphalt", Surface::Hard},
    {"Metal", Surface::Metal},    {"Rust", Surface::Metal},   {"Brass", Surface::Metal},
    {"Wood", Surface::Wood},      {"Sand", Surface::Dirt},    {"Grass", Surface::Dirt},
    {"Mud", Surface::Dirt},       {"Snow", Surface::Snow},    {"Water", Surface::Water},
    {"Glass", Surface::Glass},    {"Foliage", Surface::Soft}, {"Canvas", Surface::Soft},
    {"Cloth", Surface::Flesh},    {"Skin", Surface::Flesh},   {"Webbing", Surface::Flesh},
    {"Fatigues", Surface::Flesh}, {"Helmet", Surface::Metal},
};

constexpr std::array kImpactFamilies = {Surface::Hard,  Surface::Metal, Surface::Wood,
                                        Surface::Dirt,  Surface::Snow,  Surface::Water,
                                        Surface::Glass, Surface::Soft,  Surface::Flesh};
// Holds each family groundFamily can return; keep the two in step.
constexpr std::array kGroundFamilies = {Surface::Hard, Surface::Metal, Surface::Wood,
                                        Surface::Dirt, Surface::Snow,  Surface::Water};

}  // namespace

Surface impactFamily(std::string_view material) {
  for (const MaterialSound& m : kMaterials)
    if (m.material == material) return m.surface;
  // An unknown or empty name counts as hard.
  return Surface::Hard;
}

Surface groundFamily(std::string_view material) {
  Surface s = impactFamily(material);
  // "Canvas" is Soft for impacts and turns Hard here, while "Grass" stays Dirt.
  return s == Surface::Glass || s == Surface::Soft || s == Surface::Flesh ? Surface::Hard : s;
}

std::string_view familyName(Surface surface) {
  switch (surface) {
    case Surface::Hard:
      return "hard";
    case Surface::Metal:
      return "metal";
    case Surface::Wood:
      return "wood";
    case Surface::Dirt:
      return "dirt";
    case Surface::Snow:
      return "snow";
    case Surface::Water:
      return "water";
    case Surface::Glass:
      return "glass";
    case Surface::Soft:
      return "soft";
    case Surface::Flesh:
      return "flesh";
  }
  // Reached only by a value outside the enumerators; with no default case, compilers can warn when
  // a new family lacks a name.
  return "hard";
}

// The span views a constant with static lifetime, so callers may keep it.
std::span<const Surface> impactFamilies() {
  return kImpactFamilies;
}
std::span<const Surface> groundFamilies() {
  return kGroundFamilies;
}

}  // namespace sound
