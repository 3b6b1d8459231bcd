/*
 * Turns the laid-out elements of the scene's canvases into one list of coloured triangles, cut
 * into runs by icon page. Each element starts from the placement and opacity stored for its
 * parent, adds its own turn, press and fade, and stores the result for its children. It then
 * appends its picture, focus ring, particles and label in that order, so later triangles cover
 * earlier ones. Glyphs come from an atlas that may start over during a build, in which case the
 * whole list is built a second time. The times at which panels first showed carry over from frame
 * to frame.
 */
#include "render/ui/ui_batch.h"

#include <algorithm>
#include <cmath>

#include "engine/rect_transform.h"
#include "engine/render.h"
#include "engine/ui_layout.h"
#include "render/icons/painter.h"
#include "render/icons/sprite_looks.h"
#include "render/text/label_layout.h"

namespace render::ui {

namespace {

using icons::Rgba;

constexpr float kPi = 3.14159265f;
constexpr float kDisabledOpacity = 0.4f;
constexpr float kPressedDrop = 2;  // reference units a pressed button sinks

// A 2D affine placement: x' = a x + c y + e, y' = b x + d y + f.
struct Place {
  float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  eng::Vec2 apply(eng::Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  // Applies this placement first and outer second, so an element's own turn goes inside and its
  // parent's placement outside. The order matters: a shift by (10, 0) and then a quarter turn
  // about the origin takes (0, 0) to (0, -10), while the turn followed by the shift takes it to
  // (10, 0).
  Place then(const Place& outer) const {
    return {outer.a * a + outer.c * b,           outer.b * a + outer.d * b,
            outer.a * c + outer.c * d,           outer.b * c + outer.d * d,
            outer.a * e + outer.c * f + outer.e, outer.b * e + outer.d * f + outer.f};
  }
  // A turn about a point; positive degrees turn counter-clockwise on screen, as a z rotation does.
  static Place turn(eng::Vec2 about, float degrees) {
    // Because y points down, the sines carry the opposite signs to the textbook matrix: 90 degrees
    // about the origin takes (1, 0) to (0, -1), from the right to the top. The last two terms are
    // chosen so that the point turned about stays where it is.
    const float r = degrees * kPi / 180, cs = std::cos(r), sn = std::sin(r);
    return {cs,
            -sn,
            sn,
            cs,
            about.x - cs * about.x - sn * about.y,
            about.y + sn * about.x - cs * about.y};
  }
  static Place shift(float x, float y) { return {1, 0, 0, 1, x, y}; }
};

// Opacity has to go into the colour channels as well as alpha, since blending adds the source
// colour unscaled. Colour (1, 0.5, 0) with alpha 0.5 at opacity 0.5 becomes (0.25, 0.125, 0) with
// alpha 0.25.
Rgba premultiplied(const eng::Color& c, float opacity) {
  const float a = c.a * opacity;
  return {c.r * a, c.g * a, c.b * a, a};
}

Rgba premultiplied(const Rgba& c, float opacity) {
  const float a = c.a * opacity;
  return {c.r * a, c.g * a, c.b * a, a};
}

// Works on straight colours, so it has to come before premultiplied; afterwards the tint's alpha
// would miss the colour channels.
Rgba tinted(const Rgba& c, const eng::Color& tint) {
  return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

Rgba toRgba(const eng::Color& c) {
  return {c.r, c.g, c.b, c.a};
}

// Takes a straight colour and leaves alpha alone. The cap at 1 matters when lightening: a channel
// of 0.9 times 1.2 would be 1.08, and premultiplied it would exceed its alpha.
Rgba shadeBy(Rgba c, float f) {
  return {std::min(1.0f, c.r * f), std::min(1.0f, c.g * f), std::min(1.0f, c.b * f), c.a};
}

// An exact comparison that ignores alpha, so a half-transparent white button still counts as white
// and gets the plain plate.
bool isWhite(const eng::Color& c) {
  return c.r == 1 && c.g == 1 && c.b == 1;
}

// A full-window panel: stretched over its parent with nothing left out, taking the taps of what
// is under it. Overlays that let taps through (the scope) show at once.
bool isPanel(const eng::Object& object) {
  const eng::RectTransform* rect = object.get<eng::RectTransform>();
  const eng::Image* image = object.get<eng::Image>();
  return rect && image && image->raycastTarget && rect->anchorMin == eng::Vec2{0, 0} &&
         rect->anchorMax == eng::Vec2{1, 1} && rect->size == eng::Vec2{0, 0};
}

// The part of the unit square an image's fill shows, as a polygon (x right, y down).
std::vector<eng::Vec2> fillShape(const eng::Image& image) {
  // The points run in order round the shape, because polygon() fans triangles from the first one.
  // An empty result draws nothing.
  const float amount = image.fillAmount();
  if (amount >= 1) return {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  if (amount <= 0) return {};
  switch (image.fillMethod) {
    case eng::FillMethod::Horizontal: {
      // Origin 1 fills from the right, any other from the left: an amount of 0.25 covers x from
      // 0.75 to 1, or from 0 to 0.25.
      const float x0 = image.fillOrigin == 1 ? 1 - amount : 0;
      const float x1 = image.fillOrigin == 1 ? 1 : amount;
      return {{x0, 0}, {x1, 0}, {x1, 1}, {x0, 1}};
    }
    case eng::FillMethod::Vertical: {
      // Origin 1 fills down from the top, any other up from the bottom, where y is 1: an amount of
      // 0.25 covers y from 0.75 to 1.
      const float y0 = image.fillOrigin == 1 ? 0 : 1 - amount;
      const float y1 = image.fillOrigin == 1 ? amount : 1;
      return {{0, y0}, {1, y0}, {1, y1}, {0, y1}};
    }
    case eng::FillMethod::Radial: {
      // Screen angles, y down: bottom 90, right 0, top 270, left 180; clockwise adds.
      const float starts[] = {90, 0, 270, 180};
      // Origins count bottom, right, top, left; the clamp keeps a value outside 0 to 3 from
      // reading past the table.
      const float start = starts[std::clamp(image.fillOrigin, 0, 3)];
      // The sign carries the direction. A clockwise quarter from the bottom runs from 90 to 180
      // degrees, that is from the bottom to the left.
      const float sweep = 360 * amount * (image.clockwise ? 1.0f : -1.0f);
      std::vector<float> angles;
      for (int i = 0; i <= 72; ++i) angles.push_back(start + sweep * static_cast<float>(i) / 72);
      // The square's corners inside the sweep, so it keeps them sharp.
      for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // The sweep can run below 0 or beyond 360, so each corner is tried at several full turns
        // and kept where it falls strictly between the two ends. For the sweep from 90 to 180 only
        // 135 qualifies.
        for (float k = -720; k <= 720; k += 360) {
          const float a = corner + k;
          if ((a - start) * (sweep > 0 ? 1 : -1) > 0 && std::fabs(a - start) < std::fabs(sweep))
            angles.push_back(a);
        }
      }
      // The corners were added at the end, so the angles are put back in sweep order; otherwise
      // the fan would fold over itself. A corner that coincides with a sampled angle only adds a
      // triangle of no area.
      std::sort(angles.begin(), angles.end(),
                [&](float x, float y) { return sweep > 0 ? x < y : x > y; });
      // The centre comes first, which makes it the hub of the fan. A sweep of more than half a
      // turn is not convex and could not be fanned from a point on its rim.
      std::vector<eng::Vec2> shape{{0.5f, 0.5f}};
      for (float deg : angles) {
        const float r = deg * kPi / 180, dx = std::cos(r), dy = std::sin(r);
        // Stretches the direction until its longer component is 0.5, which puts the point on the
        // square's edge instead of a circle. At 135 degrees both components are about 0.707 in
        // size, t is about 0.707, and the point is the corner (0, 1).
        const float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
        shape.push_back({0.5f + dx * t, 0.5f + dy * t});
      }
      return shape;
    }
  }
  return {};
}

}  // namespace

// What one build keeps while it walks the laid-out elements.
struct UiBatcher::Frame {
  UiBatch& batch;
  std::unordered_map<const eng::Object*, eng::Rect> rects;
  std::unordered_map<const eng::Object*, Place> places;
  std::unordered_map<const eng::Object*, float> opacities;

  // Starts a new run when the icon page changes. It has to come before the vertices it covers,
  // since the run's start is taken from the current end of the vertex list.
  void use(int page) {
    if (batch.draws.empty() || batch.draws.back().iconPage != page)
      batch.draws.push_back({page, static_cast<int>(batch.vertices.size()), 0});
  }

  // A convex (or centre-fanned) polygon in the unit square of rect.
  void polygon(const std::vector<eng::Vec2>& unit, const eng::Rect& rect, const Place& place,
               Shade shade, const Rgba& colour, const icons::IconPlace* icon, int pageSize,
               float radius = 0, float edge = 0) {
    if (unit.size() < 3 || colour.a <= 0) return;
    // A shape without an icon samples no page, so it joins the current run whatever its page is.
    // An icon, a plate and another icon from the same page therefore stay one draw, in order.
    use(icon ? icon->page : (batch.draws.empty() ? -1 : batch.draws.back().iconPage));
    auto vertex = [&](eng::Vec2 u) {
      const eng::Vec2 p = place.apply({rect.x + u.x * rect.width, rect.y + u.y * rect.height});
      UiVertex v{};
      v.x = p.x;
      v.y = p.y;
      if (icon) {
        // The texture point comes from the same unit point as the position, so a partly filled
        // icon is cut off rather than squeezed.
        v.u = (static_cast<float>(icon->x) + u.x * static_cast<float>(icon->width)) / pageSize;
        v.v = (static_cast<float>(icon->y) + u.y * static_cast<float>(icon->height)) / pageSize;
      }
      v.r = colour.r, v.g = colour.g, v.b = colour.b, v.a = colour.a;
      v.shade = static_cast<float>(shade);
      // Measured before the placement is applied, so corners and edges keep their shape when the
      // element is turned. They refer to the whole rectangle even when the polygon covers only
      // part of it.
      v.localX = (u.x - 0.5f) * rect.width;
      v.localY = (u.y - 0.5f) * rect.height;
      v.halfWidth = rect.width / 2;
      v.halfHeight = rect.height / 2;
      v.radius = radius;
      v.edge = edge;
      return v;
    };
    // A fan from the first point: four points give two triangles and six vertices.
    for (size_t i = 1; i + 1 < unit.size(); ++i) {
      batch.vertices.push_back(vertex(unit[0]));
      batch.vertices.push_back(vertex(unit[i]));
      batch.vertices.push_back(vertex(unit[i + 1]));
      batch.draws.back().count += 3;
    }
  }

  // A particle effect under a canvas, in its reference units from the object's place (y up, as
  // the effect moves them): each particle a small card, turning as it flies.
  void pieces(const eng::ParticleEffect& effect, eng::Vec2 origin, const Place& place,
              float opacity, float scale, int pageSize) {
    const eng::Vec3 from = effect.object().transform().position();
    int index = 0;
    for (const eng::ParticleEffect::Particle& p : effect.particles()) {
      const float size = effect.sizeAt(p) * scale;
      // The offset from the effect's object is scaled to window pixels, and its y is negated
      // because the effect counts up and the window counts down.
      const eng::Vec2 at{origin.x + (p.position.x - from.x) * scale,
                         origin.y - (p.position.y - from.y) * scale};
      // Five turning speeds, from 180 to 660 degrees a second, go round by place in the list. The
      // index is already one higher when the starting angle uses it, so the first card starts at
      // 37 degrees.
      const float spin = 180 + 120 * static_cast<float>(index++ % 5);
      const eng::Rect card{at.x - size / 2, at.y - size * 0.3f, size, size * 0.6f};
      polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, card,
              Place::turn(at, spin * p.age + 37.0f * static_cast<float>(index)).then(place),
              Shade::Plate, premultiplied(effect.colorAt(p), opacity), nullptr, pageSize);
    }
  }

  void glyph(float x0, float y0, float w, float h, const text::AtlasGlyph& g, int atlasSize,
             const Place& place, const Rgba& colour) {
    // A glyph without area, such as a space, adds no vertices and opens no run.
    if (w <= 0 || h <= 0 || colour.a <= 0) return;
    use(batch.draws.empty() ? -1 : batch.draws.back().iconPage);
    const float s = static_cast<float>(atlasSize);
    const eng::Vec2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    UiVertex v[4];
    for (int i = 0; i < 4; ++i) {
      const eng::Vec2 p = place.apply({x0 + corners[i].x * w, y0 + corners[i].y * h});
      v[i] = UiVertex{};
      v[i].x = p.x, v[i].y = p.y;
      v[i].u = (static_cast<float>(g.x) + corners[i].x * static_cast<float>(g.width)) / s;
      v[i].v = (static_cast<float>(g.y) + corners[i].y * static_cast<float>(g.height)) / s;
      v[i].r = colour.r, v[i].g = colour.g, v[i].b = colour.b, v[i].a = colour.a;
      v[i].shade = static_cast<float>(Shade::Glyph);
    }
    // Corners run clockwise from the top left, so the two triangles share the diagonal from corner
    // 0 to corner 2.
    for (int i : {0, 1, 2, 0, 2, 3}) batch.vertices.push_back(v[i]);
    batch.draws.back().count += 6;
  }
};

UiBatcher::UiBatcher(text::FontSet& fonts, text::GlyphAtlas& glyphs, const icons::IconAtlas& icons)
    : fonts_(fonts), glyphs_(glyphs), icons_(&icons) {}

const UiBatch& UiBatcher::build(const eng::Engine& engine, eng::Vec2 window, double seconds,
                                const PointerLook& pointer) {
  // Read before the first pass, so that a restart at any point during it is noticed. The second
  // pass gets the same seconds, so a panel first seen in the first pass keeps the same start time.
  // The returned batch is overwritten by the next build.
  const uint64_t generation = glyphs_.generation();
  buildOnce(engine, window, seconds, pointer);
  // The glyph page started over part way: the glyphs placed before it are void, so once more.
  if (glyphs_.generation() != generation) buildOnce(engine, window, seconds, pointer);
  return batch_;
}

void UiBatcher::buildOnce(const eng::Engine& engine, eng::Vec2 window, double seconds,
                          const PointerLook& pointer) {
  batch_.vertices.clear();
  batch_.draws.clear();
  Frame frame{batch_, {}, {}, {}};
  const int pageSize = icons_->pageSize();
  // Filled afresh with the panels met in this pass. One that is not laid out drops out, and so
  // fades in again when it returns.
  std::unordered_map<uint64_t, double> shown;

  for (const eng::UiElement& element : eng::layoutUi(engine, window)) {
    const eng::Object& object = *element.object;
    const eng::Rect rect = element.rect;
    const float scale = element.scale;
    frame.rects[&object] = rect;

    // Placement and opacity come down from the parent.
    const eng::Object* parent = object.parent();
    // A parent has to be visited before its children for its entries to be found. Without them an
    // element starts unmoved and fully opaque.
    Place place = parent && frame.places.count(parent) ? frame.places[parent] : Place{};
    float opacity = parent && frame.opacities.count(parent) ? frame.opacities[parent] : 1.0f;
    const float turn = object.transform().localEulerAngles().z;
    if (turn != 0) place = Place::turn(rect.center(), turn).then(place);
    const eng::Button* button = object.get<eng::Button>();
    const bool buttonShown = button && button->isActiveAndEnabled();
    // Held down and still under the pointer: sliding off a held button raises it again.
    const bool pressed = buttonShown && button == pointer.pressed && button == pointer.hovered;
    // Goes inside the button's placement, so a turned button sinks along its own axis, and its
    // children, which start from that placement, sink with it.
    if (pressed) place = Place::shift(0, kPressedDrop * scale).then(place);
    if (buttonShown && !button->interactable) opacity *= kDisabledOpacity;
    // A panel's backdrop comes at once, so nothing under it shows through while what it holds
    // fades in.
    float heldOpacity = opacity;
    // Only what is handed to the children is faded; the panel's own image and text use the unfaded
    // opacity. Halfway through the fade, after 0.09 seconds, the children are at half strength.
    if (isPanel(object)) {
      auto it = shownSince_.find(object.serial());
      const double since = it == shownSince_.end() ? seconds : it->second;
      shown[object.serial()] = since;
      heldOpacity *= static_cast<float>(std::clamp((seconds - since) / kFadeSeconds, 0.0, 1.0));
    }
    frame.places[&object] = place;
    frame.opacities[&object] = heldOpacity;

    if (const eng::Image* image = object.get<eng::Image>(); image && image->isActiveAndEnabled()) {
      const std::vector<eng::Vec2> shape = fillShape(*image);
      if (image->sprite.empty() && buttonShown) {
        // A button's plate: its own colour (white means the plain one), lighter under the
        // pointer, darker held down.
        Rgba fill = isWhite(image->color) ? icons::rgb(0x2A3140, 0.95f) : toRgba(image->color);
        // Replaces the alpha set above, so the image's own alpha counts for a plain plate too:
        // white at alpha 0.5 gives 0.475.
        fill.a = image->color.a * (isWhite(image->color) ? 0.95f : 1.0f);
        if (pressed)
          fill = shadeBy(fill, 0.75f);
        else if (button == pointer.hovered && button->interactable)
          fill = shadeBy(fill, 1.2f);
        const float radius = 8 * scale;
        frame.polygon(shape, rect, place, Shade::Plate, premultiplied(fill, opacity), nullptr,
                      pageSize, radius);
        frame.polygon(shape, rect, place, Shade::Ring,
                      premultiplied(icons::rgb(0xFFFFFF, 0.22f), opacity), nullptr, pageSize,
                      radius, std::max(1.0f, scale));
      } else if (image->sprite.empty()) {
        frame.polygon(shape, rect, place, Shade::Plate, premultiplied(image->color, opacity),
                      nullptr, pageSize);
      } else {
        // A sprite is either drawn from its look as a plate, or looked up in the icon atlas. If
        // the atlas has no place for it, nothing is drawn.
        const icons::SpriteLook look = icons::spriteLook(image->sprite);
        if (look.kind == icons::SpriteLook::Kind::Plate) {
          const float radius = look.radius * scale;
          frame.polygon(shape, rect, place, Shade::Plate,
                        premultiplied(tinted(look.fill, image->color), opacity), nullptr, pageSize,
                        radius);
          if (look.edgeWidth > 0)
            frame.polygon(shape, rect, place, Shade::Ring,
                          premultiplied(tinted(look.edge, image->color), opacity), nullptr,
                          pageSize, radius, std::max(1.0f, look.edgeWidth * scale));
        } else if (const icons::IconPlace* icon = icons_->find(image->sprite)) {
          eng::Rect at = rect;
          // The smaller of the two ratios wins. An icon of 64 by 32 in a box of 100 by 100 is
          // scaled by 1.5625 to 100 by 50 and moved down by 25.
          if (!look.stretch) {
            // Kept to its shape, as large as fits, centred.
            const float fit = std::min(rect.width / static_cast<float>(icon->width),
                                       rect.height / static_cast<float>(icon->height));
            at.width = static_cast<float>(icon->width) * fit;
            at.height = static_cast<float>(icon->height) * fit;
            at.x = rect.x + (rect.width - at.width) / 2;
            at.y = rect.y + (rect.height - at.height) / 2;
          }
          // The black sides go in before the picture, so the picture lies over the pixel where
          // they overlap.
          if (look.cover) {
            const Rgba black = premultiplied(icons::rgb(0x000000), opacity);
            // The sides reach a pixel into the picture, whose filtered edge is not quite opaque,
            // so no seam of the world shows between them.
            const float seam = 1;
            const eng::Rect sides[] = {{rect.x, rect.y, at.x - rect.x + seam, rect.height},
                                       {at.x + at.width - seam, rect.y,
                                        rect.x + rect.width - at.x - at.width + seam, rect.height},
                                       {rect.x, rect.y, rect.width, at.y - rect.y + seam},
                                       {rect.x, at.y + at.height - seam, rect.width,
                                        rect.y + rect.height - at.y - at.height + seam}};
            // A side no wider or no taller than the overlap has no gap to fill. A picture as wide
            // as its box leaves left and right strips of exactly one pixel, which are skipped.
            for (const eng::Rect& side : sides)
              if (side.width > seam && side.height > seam)
                frame.polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, side, place, Shade::Plate, black,
                              nullptr, pageSize);
          }
          frame.polygon(shape, at, place, Shade::Icon, premultiplied(image->color, opacity), icon,
                        pageSize);
        }
      }
    }

    // The corner radius grows by the gap, from the plate's 8 to 12 units, so the ring runs
    // parallel to a plain button's corners.
    if (buttonShown && button == pointer.focused) {
      const float gap = kFocusRingGap * scale;
      const eng::Rect ring{rect.x - gap, rect.y - gap, rect.width + 2 * gap, rect.height + 2 * gap};
      frame.polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, ring, place, Shade::Ring,
                    premultiplied(icons::palette::kOrange, opacity), nullptr, pageSize,
                    (8 + kFocusRingGap) * scale, std::max(1.0f, kFocusRingWidth * scale));
    }

    if (const eng::ParticleEffect* effect = object.get<eng::ParticleEffect>();
        effect && effect->isActiveAndEnabled())
      frame.pieces(*effect, rect.center(), place, opacity, scale, pageSize);

    if (const eng::Text* label = object.get<eng::Text>();
        label && label->isActiveAndEnabled() && !label->text.empty()) {
      const text::TextLayout layout =
          text::layoutLabel(fonts_, *label, engine.shownText(*label), rect, scale);
      const Rgba colour = premultiplied(label->color, opacity);
      // A soft shadow under every label keeps it readable on pictures; a label over the world
      // gets a dark rim round every glyph as well, which holds on white fog and a bright sky.
      const float drop = std::max(1.0f, std::round(1.5f * scale));
      // Both sizes are whole pixels and at least 1, so neither vanishes in a small window. At
      // scale 1 the drop rounds from 1.5 to 2 and the rim is 2.
      const int rim = label->outline ? std::max(1, static_cast<int>(std::lround(2 * scale))) : 0;
      const Rgba shadow = premultiplied(icons::rgb(0x000000, 0.55f * label->color.a), opacity);
      const Rgba edge = premultiplied(icons::rgb(0x0B0E13, 0.9f * label->color.a), opacity);
      const float left = std::round(rect.x), top = std::round(rect.y);
      // Each call goes over the whole label, so a glyph's shadow or rim never covers its
      // neighbour's face. Asking for a glyph may restart the atlas page, which build() checks for
      // afterwards. The outline width is part of the key, so rimmed and plain shapes are separate
      // entries.
      auto glyphs = [&](int outlinePx, float offset, const Rgba& tint) {
        for (const text::PlacedGlyph& g : layout.glyphs) {
          const text::AtlasGlyph& a = glyphs_.glyph({g.glyph, layout.pixelSize, outlinePx});
          const float x = left + g.x + static_cast<float>(a.left) + offset;
          const float y = top + g.y - static_cast<float>(a.top) + offset;
          frame.glyph(x, y, static_cast<float>(a.width), static_cast<float>(a.height), a,
                      glyphs_.size(), place, tint);
        }
      };
      // Back to front: shadow, rim, face. With a rim the shadow takes the rimmed shape, or the rim
      // would hide most of it.
      glyphs(rim, drop, shadow);
      if (rim > 0) glyphs(rim, 0, edge);
      glyphs(0, 0, colour);
    }
  }

  // The platform's busy indicator: a spinner turning once a second in the middle of the window.
  if (engine.busyIndicator().shown()) {
    if (const icons::IconPlace* spinner = icons_->find("loading_spinner")) {
      // Sized by the window's height alone, as it belongs to no canvas: 80 pixels at a height of
      // 720, 120 at 1080.
      const float size = 80 * window.y / 720;
      const eng::Rect at{window.x / 2 - size / 2, window.y / 2 - size / 2, size, size};
      // The whole seconds are dropped while still a double, since a float would turn coarse after
      // a long run. The minus sign makes it clockwise: at 12.25 seconds it stands a quarter turn
      // to the right.
      const Place spin =
          Place::turn(at.center(), static_cast<float>(-360 * std::fmod(seconds, 1.0)));
      frame.polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, at, spin, Shade::Icon, icons::rgb(0xFFFFFF),
                    spinner, pageSize);
    }
  }
  // Replaced only after the loop, which reads the previous frame's times.
  shownSince_ = std::move(shown);
}

}  // namespace render::ui
