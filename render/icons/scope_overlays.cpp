// Looking through a sniper scope: the frame (black round the lens, darkening towards its rim) and
// each sniper weapon's own reticle, drawn square and centred on the screen by the HUD.
#include <cmath>
#include <string>

#include "render/icons/icon_book.h"

namespace render::icons {

namespace {

using namespace palette;

constexpr int kScope = 1000;
constexpr float kLens = 46;  // the lens's radius, in the 100-unit square
const Rgba kReticle = rgb(0x000000, 0.92f);

void paintFrame(Painter& p) {
  p.fill(Path().rect(0, 0, 100, 100).circle({50, 50}, kLens, true), rgb(0x000000));
  p.fill(Path().circle({50, 50}, kLens).circle({50, 50}, kLens - 9, true),
         Paint::radial({50, 50}, rgb(0x000000, 0), kLens, rgb(0x000000, 0.85f)));
  p.stroke(Path().circle({50, 50}, kLens + 0.4f), 1.2f, rgb(0x2B2F36));
}

void line(Path& path, Point a, Point b) {
  path.moveTo(a).lineTo(b);
}

// Thick posts from the rim and a fine cross in the middle.
void paintDuplex(Painter& p, float fineReach) {
  Path posts, fine;
  line(posts, {50, 50 - kLens}, {50, 50 - fineReach});
  line(posts, {50, 50 + kLens}, {50, 50 + fineReach});
  line(posts, {50 - kLens, 50}, {50 - fineReach, 50});
  line(posts, {50 + kLens, 50}, {50 + fineReach, 50});
  line(fine, {50, 50 - fineReach}, {50, 50 + fineReach});
  line(fine, {50 - fineReach, 50}, {50 + fineReach, 50});
  p.stroke(posts, 1.6f, kReticle);
  p.stroke(fine, 0.25f, kReticle);
}

void paintMilDots(Painter& p) {
  paintDuplex(p, 26);
  Path dots;
  for (int i = 1; i <= 4; ++i) {
    const float d = 5.0f * static_cast<float>(i);
    for (Point c : {Point{50 + d, 50}, Point{50 - d, 50}, Point{50, 50 + d}, Point{50, 50 - d}})
      dots.circle(c, 0.6f);
  }
  p.fill(dots, kReticle);
}

// A chevron over range marks that step down below it.
void paintChevronReticle(Painter& p) {
  paintDuplex(p, 20);
  Path chevron;
  chevron.moveTo({47, 53.5f}).lineTo({50, 50}).lineTo({53, 53.5f});
  p.stroke(chevron, 0.5f, kReticle);
  Path marks;
  for (int i = 1; i <= 5; ++i) {
    const float y = 50 + 3.5f * static_cast<float>(i), half = 3.0f - 0.4f * static_cast<float>(i);
    line(marks, {50 - half, y}, {50 + half, y});
  }
  p.stroke(marks, 0.35f, kReticle);
}

// A range-finding curve at the lower left and a row of side ticks, with a lit chevron.
void paintRangeFinder(Painter& p) {
  Path ticks;
  line(ticks, {20, 50}, {80, 50});
  for (int i = -3; i <= 3; ++i) {
    if (i == 0) continue;
    const float x = 50 + 7.0f * static_cast<float>(i);
    line(ticks, {x, 50}, {x, 52.5f});
  }
  for (int i = 1; i <= 3; ++i) {
    const float y = 50 + 4.0f * static_cast<float>(i);
    Path chevron;
    chevron.moveTo({48, y + 2.5f}).lineTo({50, y}).lineTo({52, y + 2.5f});
    p.stroke(chevron, 0.4f, kReticle);
  }
  Path curve;
  curve.moveTo({22, 70}).cubicTo({28, 66}, {34, 64}, {42, 63});
  line(curve, {22, 64}, {42, 64});
  p.stroke(ticks, 0.4f, kReticle);
  p.stroke(curve, 0.35f, kReticle);
  Path top;
  top.moveTo({47.5f, 52.5f}).lineTo({50, 50}).lineTo({52.5f, 52.5f});
  p.stroke(top, 0.6f, rgb(0xE5484D));
}

// Fine lines with numbered-length ticks and an illuminated centre dot.
void paintFineTicks(Painter& p) {
  paintDuplex(p, 32);
  Path ticks;
  for (int i = 1; i <= 6; ++i) {
    const float d = 5.0f * static_cast<float>(i), len = i % 2 == 0 ? 1.6f : 0.9f;
    line(ticks, {50 + d, 50 - len}, {50 + d, 50 + len});
    line(ticks, {50 - d, 50 - len}, {50 - d, 50 + len});
    line(ticks, {50 - len, 50 + d}, {50 + len, 50 + d});
  }
  p.stroke(ticks, 0.3f, kReticle);
  p.fill(Path().circle({50, 50}, 0.9f), rgb(0xE5484D));
  p.fill(Path().circle({50, 50}, 2.2f),
         Paint::radial({50, 50}, rgb(0xE5484D, 0.35f), 2.2f, rgb(0xE5484D, 0)));
}

// The lens tint each scope glass gives, lightly over the whole view.
void tint(Painter& p, Rgba colour) {
  p.fill(Path().circle({50, 50}, kLens), colour);
}

}  // namespace

std::vector<IconSpec> scopeOverlays() {
  return {
      {"scope_frame", kScope, kScope, paintFrame},
      {"scope_AS50", kScope, kScope,
       [](Painter& p) {
         tint(p, rgb(0x4CC9F0, 0.05f));
         paintMilDots(p);
       }},
      {"scope_S32A", kScope, kScope,
       [](Painter& p) {
         tint(p, rgb(0xF2C14E, 0.05f));
         paintDuplex(p, 14);
       }},
      {"scope_KSR29", kScope, kScope,
       [](Painter& p) {
         tint(p, rgb(0x6BCB77, 0.05f));
         paintChevronReticle(p);
       }},
      {"scope_DragonOv", kScope, kScope,
       [](Painter& p) {
         tint(p, rgb(0xFF8A1F, 0.06f));
         paintRangeFinder(p);
       }},
      {"scope_MSR", kScope, kScope,
       [](Painter& p) {
         tint(p, rgb(0x4CC9F0, 0.04f));
         paintFineTicks(p);
       }},
  };
}

}  // namespace render::icons
