// The ten weapons side on, muzzle to the right, drawn from one table of parts so each reads by
// its silhouette first (barrel, stock, magazine, scope) and its finish second.
#include <string>

#include "render/icons/icon_book.h"

namespace render::icons {

namespace {

using namespace palette;

// None does more than leave the stock out: it also moves the grip and the magazine in paintWeapon.
enum class Stock { Folding, Solid, Skeleton, Thumbhole, None };
enum class Magazine { Curved, Straight, Box, Drum };

struct WeaponLook {
  const char* name;
  // Horizontal positions with the butt end at the low side. Every row keeps receiverStart <
  // receiverEnd < barrelEnd, and the widths computed in paintWeapon stay positive only while that
  // holds.
  float receiverStart, receiverEnd;  // along the 250-unit length
  float barrelEnd;
  Stock stock;
  Magazine magazine;
  bool scope, bipod, brake, carryHandle;
  Rgba metal, furniture;  // furniture: stock, grip and handguard
  bool goldTrim;
};

const Rgba kDarkMetal = rgb(0x2B2F36);
const Rgba kBlackMetal = rgb(0x1C1F24);
const Rgba kWood = rgb(0x8A5A33);
const Rgba kTan = rgb(0xC8AE7D);
const Rgba kOliveDrab = rgb(0x4F5A3A);
const Rgba kPolymer = rgb(0x30343B);

// Rows are filled by position: after the magazine come scope, bipod, brake and carryHandle, then
// the two colours and goldTrim. A field inserted in the middle of WeaponLook shifts the values of
// every row.
const WeaponLook kWeapons[] = {
    {"MP5", 70, 150, 190, Stock::Folding, Magazine::Curved, false, false, false, false, kDarkMetal,
     kPolymer, false},
    {"AK47", 62, 150, 232, Stock::Solid, Magazine::Curved, false, false, false, false, kDarkMetal,
     kWood, false},
    {"M4", 66, 146, 228, Stock::Folding, Magazine::Straight, false, false, false, true, kBlackMetal,
     kPolymer, false},
    {"C46", 40, 160, 222, Stock::None, Magazine::Straight, false, false, true, false, kOliveDrab,
     kOliveDrab, false},
    {"MK16", 64, 150, 230, Stock::Folding, Magazine::Straight, true, false, true, false, kTan, kTan,
     true},
    {"AS50", 58, 150, 244, Stock::Solid, Magazine::Box, true, true, true, false, kBlackMetal,
     kPolymer, false},
    {"S32A", 60, 132, 240, Stock::Thumbhole, Magazine::Box, true, false, false, false, kDarkMetal,
     kWood, false},
    {"KSR29", 60, 140, 240, Stock::Solid, Magazine::Box, true, true, false, false, kOliveDrab,
     kOliveDrab, false},
    {"DragonOv", 60, 140, 246, Stock::Skeleton, Magazine::Curved, true, false, true, false,
     kDarkMetal, kWood, false},
    {"MSR", 60, 146, 246, Stock::Skeleton, Magazine::Box, true, true, true, false, kBlackMetal,
     kPolymer, true},
};

// Scales the colour and leaves alpha alone: a channel of 0x2B (43) becomes about 58 at 1.35 and
// about 32 at 0.75.
Rgba shade(Rgba c, float f) {
  return {c.r * f, c.g * f, c.b * f, c.a};
}
// A gradient straight down from y0 to y1, lighter at the top, so parts look lit from above.
// Callers pass roughly the part's own top and bottom.
Paint finish(Rgba c, float y0, float y1) {
  return Paint::linear({0, y0}, shade(c, 1.35f), {0, y1}, shade(c, 0.75f));
}

// Every part is drawn three times: a light steel rim around the whole weapon, so a dark gun still
// stands out on the dark slate of a card; a dark edge a little larger than the part; then its
// face, so parts that touch stay apart to the eye.
struct PartPainter {
  Painter& p;
  // In the order added, which is also the painting order: a later face covers an earlier one where
  // they overlap.
  std::vector<std::pair<Path, Paint>> faces;
  void add(Path path, Paint paint) { faces.emplace_back(std::move(path), std::move(paint)); }
  // Each pass runs over all the parts before the next begins. Finishing one part at a time would
  // lay a later part's rim over its neighbour's face. Half of each stroke falls outside the
  // outline, so the 8-unit rim reaches 4 units out, the 3-unit edge covers the inner 1.5, and 2.5
  // units of light rim stay visible.
  void draw() {
    for (auto& [path, paint] : faces) p.stroke(path, 8, kSteelLight);
    for (auto& [path, paint] : faces) p.stroke(path, 3, kInk);
    for (auto& [path, paint] : faces) p.fill(path, paint);
  }
};

// Places every part relative to the receiver's ends, the barrel's end and the top and bottom band,
// so a row of the table moves whole groups of parts together. Parts are only gathered until draw()
// runs, and the order of the add calls decides what overlaps what.
void paintWeapon(Painter& p, const WeaponLook& w) {
  PartPainter parts{p, {}};
  const float top = 40, bottom = 56;  // the receiver's height band
  const float rs = w.receiverStart, re = w.receiverEnd;

  // Stock.
  switch (w.stock) {
    case Stock::Solid:
      // The butt stays at fixed positions and only the front edge follows rs, so a receiver that
      // starts further left shortens the stock.
      parts.add(Path().polygon({{rs, top + 2}, {8, 44}, {6, 70}, {18, 72}, {rs, bottom + 4}}),
                finish(w.furniture, 40, 72));
      break;
    case Stock::Thumbhole:
      // The ellipse runs the other way round and so cuts the thumb opening. It spans y 48 to 56
      // and clears the stock's lower corner at {34, 58} by 2 units.
      parts.add(
          Path()
              .polygon({{rs, top + 2}, {6, 42}, {6, 72}, {22, 72}, {34, 58}, {rs, bottom + 6}})
              .ellipse({34, 52}, 7, 4, true),
          finish(w.furniture, 40, 72));
      break;
    case Stock::Skeleton:
      parts.add(Path()
                    .polygon({{rs, top + 2}, {10, 42}, {8, 72}, {22, 72}, {rs, bottom + 4}})
                    .polygon({{rs - 12, 48}, {26, 50}, {22, 64}, {rs - 12, 57}}),
                finish(w.furniture, 40, 72));
      break;
    // The frame is an open line, so stroke() first turns it into a band that PartPainter can
    // outline and fill like any other part. The butt pad is added second to cover the frame's rear
    // end.
    case Stock::Folding: {
      Path frame;
      frame.moveTo({rs, top + 4}).lineTo({20, 44}).lineTo({18, 66}).lineTo({rs, 54});
      parts.add(frame.stroke(5), finish(w.metal, 40, 66));
      parts.add(Path().roundedRect(12, 42, 10, 28, 3), finish(w.furniture, 42, 70));
      break;
    }
    case Stock::None:  // a bullpup: the receiver runs back to the shoulder
      parts.add(Path().roundedRect(rs - 8, top, 20, 30, 4), finish(w.furniture, 40, 70));
      break;
  }

  // Barrel, brake and handguard.
  parts.add(Path().rect(re - 4, 45, w.barrelEnd - re - 2, 5), finish(w.metal, 45, 50));
  if (w.brake)
    parts.add(Path().roundedRect(w.barrelEnd - 12, 42.5f, 12, 10, 1.5f), finish(w.metal, 42, 53));
  else
    parts.add(Path().rect(w.barrelEnd - 5, 43.5f, 5, 8), finish(w.metal, 43, 52));
  // 55% of the way from the receiver to the muzzle: 172 for the MP5. The front sight, the bipod
  // and the gold trim are also placed from it.
  const float guardEnd = re + (w.barrelEnd - re) * 0.55f;
  parts.add(Path().roundedRect(re - 2, top + 1, guardEnd - re, 14, 3), finish(w.furniture, 41, 55));

  // Receiver, grip, trigger guard.
  parts.add(Path().roundedRect(rs, top, re - rs, bottom - top, 2.5f), finish(w.metal, top, bottom));
  // The grip's rear top corner: 14 units into the receiver, or 28 short of its front on a bullpup.
  const float grip = w.stock == Stock::None ? re - 28 : rs + 14;
  parts.add(
      Path().polygon({{grip, bottom - 1}, {grip + 12, bottom - 1}, {grip + 6, 78}, {grip - 6, 76}}),
      finish(w.furniture, bottom, 78));
  Path guard;
  guard.moveTo({grip + 12, bottom + 1}).quadTo({grip + 16, 66}, {grip + 26, bottom + 1});
  parts.add(guard.stroke(2.5f), w.metal);

  // Magazine, ahead of the grip.
  const float mag = w.stock == Stock::None ? rs + 10 : grip + 30;
  switch (w.magazine) {
    // Like the other box-fed shapes here, it starts at bottom - 1, one unit inside the receiver,
    // so no gap opens between the two.
    case Magazine::Curved:
      parts.add(Path()
                    .moveTo({mag, bottom - 1})
                    .lineTo({mag + 13, bottom - 1})
                    .quadTo({mag + 18, 72}, {mag + 30, 86})
                    .lineTo({mag + 17, 90})
                    .quadTo({mag + 6, 74}, {mag, bottom - 1})
                    .close(),
                finish(w.metal, bottom, 90));
      break;
    case Magazine::Straight:
      parts.add(Path().polygon(
                    {{mag, bottom - 1}, {mag + 12, bottom - 1}, {mag + 15, 84}, {mag + 3, 85}}),
                finish(w.metal, bottom, 85));
      break;
    case Magazine::Box:
      parts.add(Path().roundedRect(mag, bottom - 1, 16, 14, 2), finish(w.metal, bottom, 70));
      break;
    case Magazine::Drum:
      parts.add(Path().circle({mag + 8, bottom + 12}, 12), finish(w.metal, bottom, 80));
      break;
  }

  // The top bar runs from rs + 26 to re - 20, so the receiver must be longer than 46 units or the
  // handle folds over itself. The M4's is 80.
  if (w.carryHandle) {
    Path handle;
    handle.moveTo({rs + 22, top})
        .lineTo({rs + 26, top - 9})
        .lineTo({re - 20, top - 9})
        .lineTo({re - 16, top});
    parts.add(handle.stroke(3.5f), finish(w.metal, top - 10, top));
    parts.add(Path().rect(guardEnd - 6, top - 8, 4, 9), w.metal);  // front sight
  }
  if (w.scope) {
    // The tube runs from s0 + 6 to s1 - 6 and overlaps the rear piece by 4 units and the front one
    // by 6. Both end pieces are added after it and hide the joins.
    const float s0 = rs + 12, s1 = re - 6;
    parts.add(Path().rect(s0 + 10, top - 6, 6, 7).rect(s1 - 18, top - 6, 6, 7), w.metal);  // rings
    parts.add(Path().roundedRect(s0 + 6, top - 17, s1 - s0 - 12, 11, 5),
              finish(kBlackMetal, top - 17, top - 6));
    parts.add(Path().roundedRect(s0 - 4, top - 19, 14, 15, 3),
              finish(kBlackMetal, top - 19, top - 4));
    parts.add(Path().roundedRect(s1 - 12, top - 21, 16, 19, 3),
              finish(kBlackMetal, top - 21, top - 2));
  }
  if (w.bipod) {
    // The second moveTo starts a separate outline, so the legs are not joined to each other. Both
    // begin one unit above the handguard's lower edge and are added last, in front of it.
    Path legs;
    legs.moveTo({guardEnd - 4, top + 14}).lineTo({guardEnd - 14, 90});
    legs.moveTo({guardEnd - 2, top + 14}).lineTo({guardEnd + 8, 90});
    parts.add(legs.stroke(3), w.metal);
  }
  // Must come before the glint and the trim, which are painted straight onto the finished faces
  // and get no rim or edge of their own.
  parts.draw();

  // A lens glint on the scope and the top weapons' gold trim.
  if (w.scope) p.fill(Path().ellipse({re - 6, top - 11.5f}, 2.5f, 6), rgb(0x7FD6FF, 0.9f));
  if (w.goldTrim) {
    Path trim;
    // Two separate lines: for the MK16 one from 67 to 147 along the receiver, then one from 150 to
    // 190 along the handguard, a unit lower.
    trim.moveTo({rs + 3, top + 3}).lineTo({re - 3, top + 3});
    trim.moveTo({re, top + 4}).lineTo({guardEnd - 4, top + 4});
    p.stroke(trim, 2.2f, kGold);
  }
}

}  // namespace

std::vector<IconSpec> weaponPictures() {
  std::vector<IconSpec> out;
  for (const WeaponLook& look : kWeapons) {
    // 640 by 256 has the proportions of 250 by 100 units, the space the parts are laid out in. The
    // lambda keeps its own copy of the row, since it is run after this function has returned. The
    // name in the table becomes part of the icon's name, as in "weapon_MP5".
    out.push_back({std::string("weapon_") + look.name, 640, 256,
                   [look](Painter& p) { paintWeapon(p, look); }});
  }
  return out;
}

}  // namespace render::icons
