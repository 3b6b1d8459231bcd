/*
 * Builds clip names from fixed prefixes; the material overloads reduce a material to its family
 * first.
 */
#include "game/sound/clip_names.h"

namespace sound::clips {

std::string shot(std::string_view weaponName) {
  return "shot_" + std::string(weaponName);
}

std::string impact(Surface family) {
  return "impact_" + std::string(familyName(family));
}

std::string footstep(Surface ground, int step) {
  // Steps 0, 1, 2 give endings 1, 2, 1. The step must not be negative: -1 % 2 is -1, which would
  // give 0.
  return "footstep_" + std::string(familyName(ground)) + "_" + std::to_string(step % 2 + 1);
}

std::string impact(std::string_view material) {
  return impact(impactFamily(material));
}

std::string footstep(std::string_view groundMaterial, int step) {
  return footstep(groundFamily(groundMaterial), step);
}

}  // namespace sound::clips
