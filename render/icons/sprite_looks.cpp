/*
 * Answers how a named sprite is to be drawn, from one table of plates and two short exceptions for
 * icons. The same table feeds both functions: spriteLook hands out a plate's colours and sizes,
 * while registerPlates gives the asset registry its name and a text recipe. A row added to the
 * table therefore reaches both at once. No state is kept between calls.
 */
#include "render/icons/sprite_looks.h"

#include <array>
#include <string>

#include "render/icons/painter.h"

namespace render::icons {

namespace {

using namespace palette;

struct PlateEntry {
  std::string_view sprite;
  std::string_view recipe;  // what the asset registry says of it
  Rgba fill, edge;
  float radius, edgeWidth;
};

// The art direction's slate with a lighter 1 px edge, and its variants.
const Rgba kPanel = rgb(0x14181F, 0.85f);
const Rgba kPanelEdge = rgb(0xFFFFFF, 0.14f);

// Rows without an edge pair rgb(0, 0) with an edge width of 0. The shared colours are read while
// this table is built, so they must stay defined above it.
const std::array kPlates{
    PlateEntry{"panel", "slate card", kPanel, kPanelEdge, 8, 1},
    PlateEntry{"reward_panel", "full-screen dim", rgb(0x000000, 0.6f), rgb(0, 0), 0, 0},
    PlateEntry{"trial_offer", "full-screen dim", rgb(0x000000, 0.7f), rgb(0, 0), 0, 0},
    // An offer over the main menu: solid, so the menu's title does not read through its picture.
    PlateEntry{"offer_card", "opaque slate card", rgb(0x14181F), kPanelEdge, 8, 1},
    PlateEntry{"prize_panel", "slate card, gold edge", kPanel, rgb(0xF2C14E, 0.8f), 12, 2},
    PlateEntry{"weapon_card", "slate card", rgb(0x1B2029, 0.92f), kPanelEdge, 10, 1},
    PlateEntry{"package_card", "slate card, gold edge", rgb(0x1B2029, 0.92f), rgb(0xF2C14E, 0.6f),
               10, 2},
    PlateEntry{"daily_tile", "slate card", rgb(0x1B2029, 0.92f), kPanelEdge, 10, 1},
    PlateEntry{"page_lock", "slate card over the page, lock dim", rgb(0x0B0E13, 0.8f), kPanelEdge,
               12, 1},
    PlateEntry{"tab_pressed", "signal-orange underline", rgb(0xFF8A1F, 0.95f), rgb(0, 0), 8, 0},
    PlateEntry{"health_bar_back", "dark track", rgb(0x0B0E13, 0.7f), rgb(0xFFFFFF, 0.25f), 6, 1},
    PlateEntry{"health_bar_fill", "cash-green fill", rgb(0x6BCB77), rgb(0, 0), 5, 0},
    PlateEntry{"level_bar", "energy-cyan fill", rgb(0x4CC9F0), rgb(0, 0), 4, 0},
};

// Icons drawn other than kept to their shape.
constexpr std::array<std::string_view, 2> kStretched{"damage_arc", "equipped_marker"};
constexpr std::string_view kCovering = "scope_frame";

}  // namespace

SpriteLook spriteLook(std::string_view sprite) {
  SpriteLook look;
  for (const PlateEntry& plate : kPlates) {
    // Names must match exactly, and the first matching row wins.
    if (plate.sprite != sprite) continue;
    look.kind = SpriteLook::Kind::Plate;
    look.fill = plate.fill;
    look.edge = plate.edge;
    look.radius = plate.radius;
    look.edgeWidth = plate.edgeWidth;
    return look;
  }
  // Reached only for names that are not plates, so listing a plate's name in kStretched has no
  // effect. "damage_arc" comes back as an icon with stretch set, "scope_frame" as one with cover
  // set, and an unknown name as an icon with neither.
  for (std::string_view stretched : kStretched) look.stretch = look.stretch || sprite == stretched;
  look.cover = sprite == kCovering;
  return look;
}

void registerPlates(eng::AssetRegistry& registry) {
  for (const PlateEntry& plate : kPlates)
    registry.define(eng::AssetKind::Sprite, std::string(plate.sprite),
                    eng::AssetSource::generated(kPlateShapes, std::string(plate.recipe)));
}

}  // namespace render::icons
