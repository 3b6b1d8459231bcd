// Balances, controls, stars, locks and markers: flat shapes with a soft gradient and a dark edge,
// so they read on the slate panels and over the world alike.
#include <cmath>

#include "render/icons/icon_book.h"

namespace render::icons {

namespace {

using namespace palette;

// Paints the interface's small pictures, each by a free function that draws on the Painter it is
// given, in units where a picture is 100 high whatever its size in pixels. Shapes are laid from
// back to front, usually a dark edge first and the coloured face over it, so the order of calls in
// a function is the order of its layers. Shared shapes set no transform of their own, so a caller
// can place them through the painter's transform and clear it afterwards. The table at the end
// ties each sprite name to a size and a function, and the atlas runs those functions from several
// threads, so they keep no shared state.
constexpr int kIcon = 160;  // pixels: a 100-unit icon on a 1080-line window

// Both ends of the gradient lie at x = 0, so the colour changes only with height. Callers pass the
// top and bottom of the shape they fill, so that the whole blend falls inside it.
Paint vertical(Rgba top, Rgba bottom, float y0 = 0, float y1 = 100) {
  return Paint::linear({0, y0}, top, {0, y1}, bottom);
}

// Scales the colour towards black and keeps its opacity: a channel of 0.5 becomes 0.3 at the
// default factor.
Rgba darker(Rgba c, float f = 0.6f) {
  return {c.r * f, c.g * f, c.b * f, c.a};
}
// Moves each channel the fraction f of its way to white: 0.5 becomes 0.5 + 0.5 * 0.45 = 0.725.
// With f from 0 to 1 a channel cannot pass 1, and the opacity stays as it was.
Rgba lighter(Rgba c, float f = 0.45f) {
  return {c.r + (1 - c.r) * f, c.g + (1 - c.g) * f, c.b + (1 - c.b) * f, c.a};
}

void paintCash(Painter& p) {
  // Two notes, the back one turned a little, the front with a medallion and corner marks.
  p.setTransform(Affine::translate(50, 50) * Affine::rotate(-12) * Affine::translate(-50, -50));
  p.fill(Path().roundedRect(10, 26, 80, 46, 6), darker(kCash, 0.55f));
  // The transform holds until it is set again, so without this the front note would be turned as
  // well.
  p.setTransform({});
  p.fill(Path().roundedRect(8, 30, 84, 48, 6), kInk);
  // Two units smaller than the ink on every side, which leaves the ink showing as the note's
  // border. The gradient's 32 to 76 are this rectangle's top and bottom.
  p.fill(Path().roundedRect(10, 32, 80, 44, 5), vertical(lighter(kCash, 0.2f), kCash, 32, 76));
  p.stroke(Path().roundedRect(16, 37, 68, 34, 3), 2, darker(kCash, 0.7f));
  p.fill(Path().circle({50, 54}, 12), darker(kCash, 0.7f));
  // The dollar sign: an S along two arcs and a bar through it.
  Path s;
  s.arcTo({50, 49.5f}, 4.5f, 20, 270).arcTo({50, 58.5f}, 4.5f, -90, 160);
  p.stroke(s, 2.6f, lighter(kCash, 0.6f));
  Path bar;
  bar.moveTo({50, 42}).lineTo({50, 66});
  p.stroke(bar, 2.2f, lighter(kCash, 0.6f));
  for (float x : {21.0f, 79.0f}) p.fill(Path().circle({x, 54}, 3), darker(kCash, 0.7f));
}

void paintGold(Painter& p) {
  // A gold bar seen from the front and above.
  const std::vector<Point> top{{28, 30}, {72, 30}, {84, 48}, {16, 48}};
  const std::vector<Point> front{{16, 48}, {84, 48}, {90, 74}, {10, 74}};
  Path outline;
  // The six outer corners of both faces together. The edge they share at y = 48 is left out, so no
  // ink line is drawn across the bar.
  outline.polygon({{28, 30}, {72, 30}, {84, 48}, {90, 74}, {10, 74}, {16, 48}});
  p.stroke(outline, 5, kInk);
  p.fill(Path().polygon(front), vertical(kGold, kGoldDark, 48, 74));
  p.fill(Path().polygon(top), vertical(lighter(kGold, 0.55f), kGold, 30, 48));
  Path shine;
  shine.moveTo({32, 35}).lineTo({56, 35});
  p.stroke(shine, 3, rgb(0xFFFFFF, 0.8f));
  p.stroke(Path().polygon({{24, 54}, {76, 54}, {80, 68}, {20, 68}}), 1.6f, darker(kGold, 0.75f));
}

// Also drawn by paintEnergySpent under a transform; setting one in here would lose the caller's
// placing.
void paintEnergy(Painter& p) {
  const std::vector<Point> bolt{{58, 6}, {20, 56}, {46, 56}, {38, 94}, {80, 40}, {54, 40}};
  // A stroke lies half on each side of its line. The fill then covers the inner half, so 3 of the
  // 6 units remain as a dark edge round the bolt.
  p.stroke(Path().polygon(bolt), 6, kInk);
  p.fill(Path().polygon(bolt), vertical(lighter(kEnergy, 0.5f), kEnergyDark, 6, 94));
}

// Drawn by paintTouchGrenade too, shrunk through the painter's transform, so this leaves the
// transform alone.
void paintGrenade(Painter& p) {
  const Rgba olive = rgb(0x5E6B3A), oliveDark = rgb(0x39431F);
  // Spoon and pin first, the body over them.
  p.fill(Path().roundedRect(46, 14, 22, 12, 3), kInk);
  p.fill(Path().roundedRect(48, 16, 18, 8, 2), kSteelLight);
  Path lever;
  lever.moveTo({62, 22}).cubicTo({76, 24}, {80, 36}, {76, 52});
  p.stroke(lever, 7, kInk);
  p.stroke(lever, 4, kSteelLight);
  p.stroke(Path().circle({40, 18}, 7), 3.5f, kGold);
  p.fill(Path().ellipse({50, 60}, 27, 32), kInk);
  // The gradient's centre sits up and to the left of the body's, which puts the light on that side
  // and the shade at the lower right.
  p.fill(Path().ellipse({50, 60}, 24, 29),
         Paint::radial({42, 50}, lighter(olive, 0.3f), 34, oliveDark));
  // Each groove ends 21 units from the middle, just inside the body: at y = 48 and y = 72 the
  // ellipse is about 21.8 units wide to each side. The control point 4 units down makes the line
  // sag by 2, as if it ran round a curved surface.
  for (float y : {48.0f, 60.0f, 72.0f}) {
    Path groove;
    groove.moveTo({29, y}).quadTo({50, y + 4}, {71, y});
    p.stroke(groove, 1.8f, rgb(0x000000, 0.45f));
  }
  Path centre;
  centre.moveTo({50, 32}).lineTo({50, 88});
  p.stroke(centre, 1.8f, rgb(0x000000, 0.45f));
}

void paintHealthKit(Painter& p) {
  // The handle comes before the case, which starts at y = 26 and hides the handle's lower part.
  p.stroke(Path().roundedRect(36, 14, 28, 20, 6), 5, kInk);
  p.stroke(Path().roundedRect(36, 14, 28, 20, 6), 3, kSteelLight);
  p.fill(Path().roundedRect(10, 26, 80, 62, 10), kInk);
  p.fill(Path().roundedRect(13, 29, 74, 56, 8), vertical(rgb(0xF4F6F8), rgb(0xC9CED6), 29, 85));
  Path cross;
  // Both bars are centred on (50, 57), the middle of the white case. As one path they are filled
  // once, with a single gradient running over the whole cross.
  cross.rect(43, 38, 14, 38).rect(31, 50, 38, 14);
  p.fill(cross, vertical(lighter(kDanger, 0.2f), darker(kDanger, 0.8f), 38, 76));
}

// One silhouette for the filled and the empty star, so that swapping one sprite for the other does
// not shift the outline.
Path starShape() {
  return Path().star({50, 53}, 5, 46, 19);
}

void paintStarFilled(Painter& p) {
  p.stroke(starShape(), 6, kInk);
  p.fill(starShape(), vertical(lighter(kGold, 0.5f), kGoldDark, 8, 96));
  p.fill(Path().star({50, 53}, 5, 30, 12), rgb(0xFFFFFF, 0.18f));
}

void paintStarEmpty(Painter& p) {
  p.stroke(starShape(), 6, kInk);
  p.fill(starShape(), rgb(0x2A303B, 0.9f));
  // Comes last, over the edge of the fill. It reaches 1.25 units outwards, so 1.75 of the ink's
  // outer 3 units still show round it.
  p.stroke(starShape(), 2.5f, rgb(0x7A8294));
}

// The body's colour is the caller's: gold for the plain lock, steel over a level button. It draws
// under whatever transform is set, which paintLevelLock uses to shrink it.
void paintLockShape(Painter& p, Rgba body) {
  Path shackle;
  // Angles are in degrees and grow clockwise, since y points down. From 180 to 360 the arc goes
  // from (32, 32) over the top at (50, 14) to (68, 32). Both legs end at y = 50, behind the body,
  // which starts at 44 and is painted later.
  shackle.moveTo({32, 50}).lineTo({32, 32}).arcTo({50, 32}, 18, 180, 360).lineTo({68, 50});
  p.stroke(shackle, 13, kInk);
  p.stroke(shackle, 8, vertical(rgb(0xDDE2EA), rgb(0x8B93A3), 12, 50));
  p.fill(Path().roundedRect(18, 44, 64, 48, 9), kInk);
  p.fill(Path().roundedRect(21, 47, 58, 42, 7),
         vertical(lighter(body, 0.35f), darker(body, 0.8f), 47, 89));
  Path keyhole;
  keyhole.circle({50, 62}, 6).polygon({{46, 64}, {54, 64}, {56, 80}, {44, 80}});
  p.fill(keyhole, kInk);
}

void paintLock(Painter& p) {
  paintLockShape(p, kGold);
}

// Over a locked level button: the button dimmed, a lock in the middle.
void paintLevelLock(Painter& p) {
  p.fill(Path().roundedRect(0, 0, 100, 100, 8), rgb(0x0B0E13, 0.72f));
  // Keeps the lock centred across the button: its middle, x = 50, lands at 22 + 50 * 0.56 = 50.
  // The dimming plate is painted before this so that it still covers the full square.
  p.setTransform(Affine::translate(22, 20) * Affine::scale(0.56f, 0.56f));
  paintLockShape(p, kSteelLight);
  p.setTransform({});
}

// A round control: a dark disc with a light edge and a white mark drawn by `mark`.
template <class Mark>
void paintRound(Painter& p, Mark mark) {
  p.fill(Path().circle({50, 50}, 48), rgb(0x14181F, 0.85f));
  p.stroke(Path().circle({50, 50}, 46), 2.5f, rgb(0xFFFFFF, 0.35f));
  mark(p);
}

void paintPause(Painter& p) {
  paintRound(p, [](Painter& q) {
    q.fill(Path().roundedRect(33, 28, 12, 44, 3).roundedRect(55, 28, 12, 44, 3), kWhite);
  });
}

void paintPlay(Painter& p) {
  paintRound(p, [](Painter& q) {
    Path tri;
    // The corners' mean x is (38 + 74 + 38) / 3 = 50, so the triangle's weight sits at the disc's
    // centre although its box does not.
    tri.polygon({{38, 27}, {74, 50}, {38, 73}});
    q.fill(tri, kWhite);
    q.stroke(tri, 4, kWhite);
  });
}

void paintBack(Painter& p) {
  paintRound(p, [](Painter& q) {
    Path arrow;
    arrow.moveTo({48, 30}).lineTo({28, 50}).lineTo({48, 70});
    Path shaft;
    shaft.moveTo({30, 50}).lineTo({72, 50});
    q.stroke(arrow, 9, kWhite);
    q.stroke(shaft, 9, kWhite);
  });
}

void paintClose(Painter& p) {
  paintRound(p, [](Painter& q) {
    q.stroke(Path().moveTo({34, 34}).lineTo({66, 66}), 9, kWhite);
    q.stroke(Path().moveTo({66, 34}).lineTo({34, 66}), 9, kWhite);
  });
}

// The left arrow is the right one mirrored, each x becoming 100 - x. With no disc behind it, the
// chevron needs the wider ink stroke to stand out from what lies below.
void paintChevron(Painter& p, bool right) {
  Path c;
  if (right) {
    c.moveTo({38, 20}).lineTo({68, 50}).lineTo({38, 80});
  } else {
    c.moveTo({62, 20}).lineTo({32, 50}).lineTo({62, 80});
  }
  p.stroke(c, 17, kInk);
  p.stroke(c, 11, kWhite);
}

void paintSettings(Painter& p) {
  paintRound(p, [](Painter& q) {
    Path gear;
    gear.circle({50, 50}, 22);
    for (int i = 0; i < 8; ++i) {
      const float a = static_cast<float>(i) * 45.0f;
      Path tooth;
      // Each tooth is built upright about the origin, then turned and moved to the centre. It
      // reaches from 33 units out down to 17, inside the disc's radius of 22, so no gap opens
      // between tooth and disc.
      tooth.roundedRect(-6, -33, 12, 16, 2);
      for (const auto& poly : tooth.flatten(Affine::translate(50, 50) * Affine::rotate(a), 0.05f))
        gear.polygon(poly);
    }
    // Wound the other way, the circle cancels the disc's winding and leaves a hole. That works
    // because the teeth stop 17 units from the centre: where a tooth overlapped the hole, the
    // count would be 2 - 1 and the spot would stay filled.
    gear.circle({50, 50}, 9, true);
    q.fill(gear, kWhite);
  });
}

// The note alone, without the disc, so that it can be a mark by itself or lie under the slash.
void paintNote(Painter& q) {
  q.fill(Path().ellipse({36, 68}, 10, 8).ellipse({64, 62}, 10, 8), kWhite);
  q.fill(Path().polygon(
             {{43, 68}, {43, 30}, {74, 24}, {74, 62}, {70, 62}, {70, 31}, {47, 36}, {47, 68}}),
         kWhite);
  q.fill(Path().polygon({{43, 30}, {74, 24}, {74, 32}, {43, 38}}), kWhite);
}

void paintSpeaker(Painter& q) {
  q.fill(Path().polygon({{24, 40}, {36, 40}, {52, 26}, {52, 74}, {36, 60}, {24, 60}}), kWhite);
}

void paintSlash(Painter& q) {
  Path slash;
  slash.moveTo({24, 24}).lineTo({76, 76});
  // The wider slate stroke leaves 2.5 units on each side of the red one, parting it from the white
  // mark it crosses. The slash therefore has to be painted after the mark.
  q.stroke(slash, 12, kSlate);
  q.stroke(slash, 7, kDanger);
}

void paintMusicOn(Painter& p) {
  paintRound(p, paintNote);
}
void paintMusicOff(Painter& p) {
  paintRound(p, [](Painter& q) {
    paintNote(q);
    paintSlash(q);
  });
}

void paintSoundOn(Painter& p) {
  paintRound(p, [](Painter& q) {
    paintSpeaker(q);
    for (float r : {12.0f, 22.0f}) {
      Path wave;
      // From -45 to 45 degrees the arc opens to the right, away from the speaker, whose mouth ends
      // at x = 52.
      wave.arcTo({54, 50}, r, -45, 45);
      q.stroke(wave, 5, kWhite);
    }
  });
}

void paintSoundOff(Painter& p) {
  paintRound(p, [](Painter& q) {
    paintSpeaker(q);
    Path x;
    x.moveTo({62, 40}).lineTo({78, 58});
    Path y;
    y.moveTo({78, 40}).lineTo({62, 58});
    q.stroke(x, 6, kDanger);
    q.stroke(y, 6, kDanger);
  });
}

void paintTick(Painter& p) {
  p.fill(Path().circle({50, 50}, 44), kInk);
  p.fill(Path().circle({50, 50}, 40), vertical(lighter(kCash, 0.25f), kCashDark));
  Path tick;
  tick.moveTo({30, 52}).lineTo({44, 66}).lineTo({71, 36});
  p.stroke(tick, 10, kWhite);
}

// Twelve dots round a circle, fading behind the lead, turned by the scene as it loads.
void paintSpinner(Painter& p) {
  constexpr float kPi = 3.14159265f;
  for (int i = 0; i < 12; ++i) {
    // Dividing by 12 spaces the dots evenly without the last landing on the first; taking off a
    // quarter turn puts dot 0 at the top.
    const float a = static_cast<float>(i) / 12.0f * 2 * kPi - kPi / 2;
    // Divided by 11, so that the last dot reaches full strength: 0.15 for dot 0, and 0.15 + 0.85 =
    // 1 for dot 11. The radius follows it, from 4.6 up to 8.
    const float fade = 0.15f + 0.85f * static_cast<float>(i) / 11.0f;
    p.fill(Path().circle({50 + 38 * std::cos(a), 50 + 38 * std::sin(a)}, 4 + 4 * fade),
           rgb(0xFF8A1F, fade));
  }
}

// The spin wheel's pointer: an orange drop pointing down into the wheel.
void paintWheelPointer(Painter& p) {
  Path drop;
  // Starts at the tip, goes up the left side and over the round top, and close() draws the right
  // side back down. With its stroke the drop spans x from 0 to 66, which fits the 66.7 units that
  // 100 by 150 pixels give.
  drop.moveTo({33, 94}).lineTo({3, 30}).arcTo({33, 30}, 30, 180, 360).close();
  p.stroke(drop, 6, kInk);
  p.fill(drop, vertical(lighter(kOrange, 0.3f), darker(kOrange, 0.8f)));
  p.fill(Path().circle({33, 30}, 10), kWhite);
}

// Thin, with a gap at the centre and a dark edge so it reads on snow and at night.
void paintCrosshair(Painter& p) {
  Path arms;
  arms.moveTo({50, 8}).lineTo({50, 36});
  arms.moveTo({50, 64}).lineTo({50, 92});
  arms.moveTo({8, 50}).lineTo({36, 50});
  arms.moveTo({64, 50}).lineTo({92, 50});
  // The four arms are separate lines in one path, each begun by its own moveTo. The dark pass is 6
  // wide and the white one 3, leaving 1.5 units of shade on either side.
  p.stroke(arms, 6, rgb(0x000000, 0.55f));
  p.stroke(arms, 3, kWhite);
  p.fill(Path().circle({50, 50}, 3.5f), rgb(0x000000, 0.55f));
  p.fill(Path().circle({50, 50}, 2), kWhite);
}

void paintHitMarker(Painter& p) {
  Path marks;
  marks.moveTo({18, 18}).lineTo({38, 38});
  marks.moveTo({82, 18}).lineTo({62, 38});
  marks.moveTo({18, 82}).lineTo({38, 62});
  marks.moveTo({82, 82}).lineTo({62, 62});
  p.stroke(marks, 9, rgb(0x000000, 0.5f));
  p.stroke(marks, 5, kWhite);
}

// An arc at the screen's edge, strongest in its middle; the HUD turns it towards the shooter.
void paintDamageArc(Painter& p) {
  const float w = p.width();
  Path arc;
  // A band between two circles centred far below the picture, 25 degrees to each side of straight
  // up. The inner arc runs backwards so that the outline goes round the band instead of crossing
  // it. At the middle the band lies from y = 900 - 892 = 8 to y = 900 - 870 = 30.
  arc.arcTo({w / 2, 900}, 892, 245, 295).arcTo({w / 2, 900}, 870, 295, 245).close();
  // Centred on the band's highest point and fading out over half the width. The band's ends, which
  // dip below the picture, are almost clear by then, so no hard cut shows.
  p.fill(arc, Paint::radial({w / 2, 8}, rgb(0xE5484D, 0.95f), w / 2, rgb(0xE5484D, 0)));
}

// Across the bottom of an equipped weapon's card, under the caption that says so.
void paintEquippedMarker(Painter& p) {
  const float w = p.width();
  p.fill(Path().roundedRect(0, 10, w, 80, 14), vertical(lighter(kCash, 0.15f), kCashDark, 10, 90));
}

// Where a stat is fully upgraded: a gold plate with three rising chevrons.
void paintUpgradedSign(Painter& p) {
  const float w = p.width();
  p.fill(Path().roundedRect(2, 6, w - 4, 88, 16), kInk);
  p.fill(Path().roundedRect(6, 10, w - 12, 80, 13),
         vertical(lighter(kGold, 0.35f), kGoldDark, 10, 90));
  for (int i = 0; i < 3; ++i) {
    Path chevron;
    // The chevrons stand at y = 70, 53 and 36, counted from the bottom up.
    const float y = 70 - 17.0f * static_cast<float>(i);
    chevron.moveTo({w / 2 - 22, y}).lineTo({w / 2, y - 16}).lineTo({w / 2 + 22, y});
    p.stroke(chevron, 8, kInk);
  }
}

// The energy spent on a mission start: a bolt in a cyan ring, filled by the animation.
void paintEnergySpent(Painter& p) {
  const float w = p.width();
  p.fill(Path().roundedRect(2, 2, w - 4, 96, 16), rgb(0x14181F, 0.9f));
  p.stroke(Path().roundedRect(3, 3, w - 6, 94, 15), 2.5f, kEnergy);
  // Centres the bolt's 100-unit square at 0.72 of its size: half of it is 36, so its middle lands
  // on w / 2 across and on 14 + 36 = 50 down.
  p.setTransform(Affine::translate(w / 2 - 36, 14) * Affine::scale(0.72f, 0.72f));
  paintEnergy(p);
  p.setTransform({});
}

// The spin wheel's face: eight wedges, the first centred at the top and the rest following
// clockwise, as the segments stand; rim studs between them.
void paintSpinWheel(Painter& p) {
  const Point c{50, 50};
  const Rgba colours[] = {rgb(0xFF8A1F), rgb(0x232A36), rgb(0x4CC9F0), rgb(0x2E3644)};
  p.fill(Path().circle(c, 49.5f), kInk);
  p.fill(Path().circle(c, 47), Paint::linear({0, 0}, kGold, {0, 100}, kGoldDark));
  for (int i = 0; i < 8; ++i) {
    // 270 degrees is straight up and angles grow clockwise, so wedge 0 covers 247.5 to 292.5,
    // wedge 1 is centred at 315 and wedge 2 points right. The order has to match the wheel's
    // segments.
    const float mid = 270.0f + 45.0f * static_cast<float>(i);
    Path wedge;
    wedge.moveTo(c).arcTo(c, 43, mid - 22.5f, mid + 22.5f).close();
    // Four colours repeat twice round the eight wedges, so neighbours always differ, the last and
    // the first included, and opposite wedges match.
    const Rgba colour = colours[i % 4];
    p.fill(wedge, Paint::radial(c, lighter(colour, 0.25f), 43, darker(colour, 0.8f)));
  }
  // A loop of its own, after all the wedges, or the next wedge would paint over half of each line.
  for (int i = 0; i < 8; ++i) {
    // The border after wedge i, half a wedge past its middle: 292.5 for the first. It is turned
    // into radians here because std::cos and std::sin take them, while arcTo takes degrees.
    const float a = (270.0f + 22.5f + 45.0f * static_cast<float>(i)) * 3.14159265f / 180;
    Path spoke;
    spoke.moveTo(c).lineTo({c.x + 43 * std::cos(a), c.y + 43 * std::sin(a)});
    p.stroke(spoke, 0.8f, rgb(0xFFFFFF, 0.5f));
    p.fill(Path().circle({c.x + 45 * std::cos(a), c.y + 45 * std::sin(a)}, 1.3f), kWhite);
  }
  // The hub comes last, to cover the point where the spokes meet.
  p.fill(Path().circle(c, 9), kInk);
  p.fill(Path().circle(c, 7.5f), Paint::radial({48, 48}, lighter(kGold, 0.4f), 8, kGoldDark));
}

// The on-screen controls: round, see-through plates (the player sets how solid) with a bold white
// mark; fire is edged in signal orange, the one a thumb looks for.
template <class Mark>
void paintTouch(Painter& p, Rgba edge, Mark mark) {
  p.fill(Path().circle({50, 50}, 48), rgb(0x14181F, 0.7f));
  p.stroke(Path().circle({50, 50}, 45.5f), 4, edge);
  mark(p);
}

constexpr Rgba kTouchEdge = rgb(0xFFFFFF, 0.55f);

void paintTouchFire(Painter& p) {
  paintTouch(p, kOrange, [](Painter& q) {
    Path ticks;
    // Each tick runs from 32 units out to 18 units out, crossing the ring at 22 and stopping short
    // of the centre dot, whose radius is 7.
    ticks.moveTo({50, 18}).lineTo({50, 32}).moveTo({50, 68}).lineTo({50, 82});
    ticks.moveTo({18, 50}).lineTo({32, 50}).moveTo({68, 50}).lineTo({82, 50});
    q.stroke(Path().circle({50, 50}, 22), 5, kWhite);
    q.stroke(ticks, 5, kWhite);
    q.fill(Path().circle({50, 50}, 7), kOrange);
  });
}

void paintTouchAim(Painter& p) {
  paintTouch(p, kTouchEdge, [](Painter& q) {
    Path hair;
    hair.moveTo({50, 30}).lineTo({50, 70}).moveTo({30, 50}).lineTo({70, 50});
    q.stroke(Path().circle({50, 50}, 26), 6, kWhite);
    q.stroke(hair, 2.5f, kWhite);
  });
}

void paintTouchReload(Painter& p) {
  paintTouch(p, kTouchEdge, [](Painter& q) {
    Path turn;
    // A sweep of 280 degrees, which leaves the top of the circle open from 230 to 310.
    turn.arcTo({50, 50}, 24, -50, 230);
    q.stroke(turn, 7, kWhite);
    // The arrow's head at the arc's start, pointing on round.
    q.fill(Path().polygon({{58, 17}, {80, 27}, {62, 42}}), kWhite);
  });
}

void paintTouchJump(Painter& p) {
  paintTouch(p, kTouchEdge, [](Painter& q) {
    Path chevrons;
    chevrons.moveTo({30, 50}).lineTo({50, 30}).lineTo({70, 50});
    chevrons.moveTo({30, 70}).lineTo({50, 50}).lineTo({70, 70});
    q.stroke(chevrons, 8, kWhite);
  });
}

void paintTouchGrenade(Painter& p) {
  paintTouch(p, kTouchEdge, [](Painter& q) {
    // Shrinks the grenade about (50, 52): that point is moved to the origin, scaled and moved
    // back, so it stays put. The body's bottom at y = 92 comes to 52 + 40 * 0.62 = 76.8, well
    // inside the rim.
    q.setTransform(Affine::translate(50, 52) * Affine::scale(0.62f, 0.62f) *
                   Affine::translate(-50, -52));
    paintGrenade(q);
    q.setTransform({});
  });
}

void paintTouchSwitch(Painter& p) {
  paintTouch(p, kTouchEdge, [](Painter& q) {
    Path shafts;
    shafts.moveTo({26, 40}).lineTo({66, 40}).moveTo({34, 62}).lineTo({74, 62});
    q.stroke(shafts, 7, kWhite);
    // Each head's base overlaps the end of its shaft by 2 units, so no seam shows between them.
    q.fill(Path().polygon({{64, 28}, {80, 40}, {64, 52}}), kWhite);
    q.fill(Path().polygon({{36, 50}, {20, 62}, {36, 74}}), kWhite);
  });
}

void paintStickBase(Painter& p) {
  p.fill(Path().circle({50, 50}, 49), rgb(0x14181F, 0.35f));
  p.stroke(Path().circle({50, 50}, 47), 2.5f, rgb(0xFFFFFF, 0.6f));
  p.stroke(Path().circle({50, 50}, 8), 2, rgb(0xFFFFFF, 0.4f));
}

void paintStickThumb(Painter& p) {
  p.fill(Path().circle({50, 50}, 48), rgb(0x0B0E13, 0.5f));
  // Four units smaller than the dark disc beneath, which shows as a ring round it. The gradient
  // runs over exactly this circle's height, 6 to 94.
  p.fill(Path().circle({50, 50}, 44), vertical(rgb(0xFFFFFF, 0.85f), rgb(0xC9CED6, 0.75f), 6, 94));
}

}  // namespace

// The atlas looks pictures up by these names, so a name must be unique: a second entry with the
// same one would replace the first one's place. The pixel size also sets the shape of the drawing
// area: 512 by 64 gives paintDamageArc 800 units of width to 100 of height.
std::vector<IconSpec> interfaceIcons() {
  return {
      {"icon_cash", kIcon, kIcon, paintCash},
      {"icon_gold", kIcon, kIcon, paintGold},
      {"icon_energy", kIcon, kIcon, paintEnergy},
      {"grenade_icon", kIcon, kIcon, paintGrenade},
      {"icon_health_kit", kIcon, kIcon, paintHealthKit},
      {"star_filled", kIcon, kIcon, paintStarFilled},
      {"star_empty", kIcon, kIcon, paintStarEmpty},
      {"icon_lock", kIcon, kIcon, paintLock},
      {"level_lock", kIcon, kIcon, paintLevelLock},
      {"icon_pause", kIcon, kIcon, paintPause},
      {"icon_play", kIcon, kIcon, paintPlay},
      {"icon_back", kIcon, kIcon, paintBack},
      {"icon_close", kIcon, kIcon, paintClose},
      {"arrow_left", kIcon, kIcon, [](Painter& p) { paintChevron(p, false); }},
      {"arrow_right", kIcon, kIcon, [](Painter& p) { paintChevron(p, true); }},
      {"icon_settings", kIcon, kIcon, paintSettings},
      {"icon_music_on", kIcon, kIcon, paintMusicOn},
      {"icon_music_off", kIcon, kIcon, paintMusicOff},
      {"icon_sound_on", kIcon, kIcon, paintSoundOn},
      {"icon_sound_off", kIcon, kIcon, paintSoundOff},
      {"received_tick", kIcon, kIcon, paintTick},
      {"loading_spinner", kIcon, kIcon, paintSpinner},
      {"wheel_pointer", 100, 150, paintWheelPointer},
      {"crosshair", 96, 96, paintCrosshair},
      {"hit_marker", 96, 96, paintHitMarker},
      {"damage_arc", 512, 64, paintDamageArc},
      {"equipped_marker", 480, 90, paintEquippedMarker},
      {"upgraded_sign", 360, 105, paintUpgradedSign},
      {"energy_spent", 300, 180, paintEnergySpent},
      {"spin_wheel", 800, 800, paintSpinWheel},
      {"touch_fire", kIcon, kIcon, paintTouchFire},
      {"touch_aim", kIcon, kIcon, paintTouchAim},
      {"touch_reload", kIcon, kIcon, paintTouchReload},
      {"touch_jump", kIcon, kIcon, paintTouchJump},
      {"touch_grenade", kIcon, kIcon, paintTouchGrenade},
      {"touch_switch", kIcon, kIcon, paintTouchSwitch},
      {"touch_stick_base", kIcon, kIcon, paintStickBase},
      {"touch_stick_thumb", kIcon, kIcon, paintStickThumb},
  };
}

}  // namespace render::icons
