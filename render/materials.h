#pragma once
// The named materials the scenes use and how each is drawn: a procedural pattern laid out in
// world metres (so a brick is a brick at any box size), how much it shines, how strongly its
// detail shows and at what scale.
#include <cstdint>
#include <span>
#include <string_view>

namespace render {

enum class Pattern : uint8_t {
  Plain,       // the colour with a faint mottle
  Mottled,     // concrete, stone, adobe: blotches at two scales
  Brick,       // courses of bricks with mortar; at night, a facade with lit windows
  Planks,      // boards with grain
  Corrugated,  // ridged sheet metal
  Ground,      // sand, snow, mud, moss, asphalt: noise with speckle
  Water,       // dark, glossy ripples
  Emissive,    // gives light: lamps, streaks
  Metal,       // brushed metal with a sheen
  Cobbles,     // rounded stones in rows
  Fabric,      // woven cloth, canvas, thatch
  Foliage,     // leaves in clumps
  Burn,        // soot laid over the ground, darkest at its heart and gone at its rim
};

// The patterns drawn as marks over what lies under them, blended in after everything else (they
// come last among the patterns, which draw in order). A mark is left mid-play (a blast's burn),
// so its programs are made ready with every level's.
constexpr uint32_t kMarkPatterns = 1u << unsigned(Pattern::Burn);

struct MaterialLook {
  std::string_view name;
  Pattern pattern;
  float shine;              // 0 matt to 1 polished
  float detail;             // how strongly the pattern darkens and lightens the colour
  float scale;              // metres per repeat of the pattern
  bool corrugated = false;  // the ribbed sheet of its name
  // A soldier's kit: drawn to keep his outline through fog and dark, so he stands out from the
  // level behind him.
  bool standsOut = false;
};

// Every material, the unnamed flat colour first (index 0).
std::span<const MaterialLook> materials();
// Index into materials(); 0 for an empty or unknown name. Corrugated asks for the ribbed sheet
// of that name, and gets the plain material where it has none.
uint8_t materialIndex(std::string_view name, bool corrugated = false);

// The three procedural skies the scenes name; -1 for none.
int skyIndex(std::string_view skybox);

}  // namespace render
