#pragma once
// The interface of a frame as triangles: every shown panel, picture, button and label under the
// scene's canvases, laid out for the window and turned with their objects, in draw order. Built
// on the CPU (and so testable without a GPU); the renderer only uploads and draws it.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/engine.h"
#include "render/icons/icon_atlas.h"
#include "render/text/glyph_atlas.h"

namespace render::ui {

// How a triangle's pixels are coloured.
enum class Shade : uint8_t {
  Plate,  // a rounded rectangle, solid, its edge anti-aliased
  Ring,   // the edge line of a rounded rectangle
  Icon,   // an icon atlas page, premultiplied, times the colour
  Glyph,  // the glyph atlas's coverage times the colour
};

struct UiVertex {
  float x, y;            // window pixels, top left origin
  float u, v;            // texture coordinates (icon page or glyph atlas)
  float r, g, b, a;      // premultiplied colour
  float shade;           // a Shade
  float localX, localY;  // pixels from the rounded rectangle's centre (Plate and Ring)
  float halfWidth, halfHeight, radius, edge;
};

// A run of triangles that use one icon page (-1: none).
struct UiDraw {
  int iconPage = -1;
  int first = 0, count = 0;
};

struct UiBatch {
  std::vector<UiVertex> vertices;
  std::vector<UiDraw> draws;
};

// The pointer as the renderer shows it: the button under it, and the one held down; and the
// button the keyboard's or pad's focus is on, ringed while one of those was used last.
struct PointerLook {
  const eng::Button* hovered = nullptr;
  const eng::Button* pressed = nullptr;
  const eng::Button* focused = nullptr;
};

// The focus ring: this far outside its button, this wide, in the accent colour (reference units).
inline constexpr float kFocusRingGap = 4;
inline constexpr float kFocusRingWidth = 3;

// What a panel holds fades in over this long when it shows (its backdrop comes at once); the
// rules it serves never wait for it.
inline constexpr double kFadeSeconds = 0.18;

class UiBatcher {
 public:
  UiBatcher(text::FontSet& fonts, text::GlyphAtlas& glyphs, const icons::IconAtlas& icons);

  // The frame's interface at seconds of real time.
  const UiBatch& build(const eng::Engine& engine, eng::Vec2 window, double seconds,
                       const PointerLook& pointer = {});
  // The atlas the next frames' icons come from (one painted later than the first frames').
  void useIcons(const icons::IconAtlas& icons) { icons_ = &icons; }

 private:
  struct Frame;
  void buildOnce(const eng::Engine& engine, eng::Vec2 window, double seconds,
                 const PointerLook& pointer);

  text::FontSet& fonts_;
  text::GlyphAtlas& glyphs_;
  const icons::IconAtlas* icons_;
  UiBatch batch_;
  // When each panel shown last frame first showed, by object serial.
  std::unordered_map<uint64_t, double> shownSince_;
};

}  // namespace render::ui
