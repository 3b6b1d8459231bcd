// Pictures with a scene in them: the three promoted games' banners, the login buttons' marks,
// the rays behind an offered weapon and the desktop's advertisement picture.
#include <cmath>

#include "render/icons/icon_book.h"

namespace render::icons {

namespace {

using namespace palette;

constexpr float kPi = 3.14159265f;

Paint sky(Rgba top, Rgba horizon, float y1) {
  return Paint::linear({0, 0}, top, {0, y1}, horizon);
}

void frame(Painter& p) {
  const float w = p.width();
  p.stroke(Path().roundedRect(1, 1, w - 2, 98, 8), 2, rgb(0xFFFFFF, 0.35f));
}

void clipCorners(Painter& p) {
  const float w = p.width();
  p.erase(Path().rect(-1, -1, w + 2, 102).roundedRect(0, 0, w, 100, 8, true));
}

// Dunes at sunset and a sniper lying on the crest.
void paintDesertSniper(Painter& p) {
  const float w = p.width();
  p.fill(Path().rect(0, 0, w, 100), sky(rgb(0x3B1F4A), rgb(0xFF8A1F), 70));
  p.fill(Path().circle({w * 0.7f, 58}, 16), rgb(0xFFD37A));
  p.fill(Path()
             .moveTo({0, 70})
             .quadTo({w * 0.3f, 52}, {w * 0.6f, 68})
             .quadTo({w * 0.8f, 76}, {w, 62})
             .lineTo({w, 100})
             .lineTo({0, 100})
             .close(),
         rgb(0x7A4A2A));
  p.fill(Path()
             .moveTo({0, 84})
             .quadTo({w * 0.5f, 70}, {w, 88})
             .lineTo({w, 100})
             .lineTo({0, 100})
             .close(),
         rgb(0x4E2E1C));
  // The sniper: body, head and a long rifle pointing right.
  p.fill(Path().ellipse({w * 0.28f, 60}, 22, 5), kInk);
  p.fill(Path().circle({w * 0.36f, 55}, 5), kInk);
  p.fill(Path().rect(w * 0.34f, 53, 46, 2.5f).rect(w * 0.34f + 10, 49, 14, 3.5f), kInk);
  clipCorners(p);
  frame(p);
}

// A green night, a full moon and a ragged crowd of silhouettes.
void paintZombieFrontier(Painter& p) {
  const float w = p.width();
  p.fill(Path().rect(0, 0, w, 100), sky(rgb(0x08140C), rgb(0x2E5C34), 90));
  p.fill(Path().circle({w * 0.78f, 30}, 18), rgb(0xE8F5C8));
  p.fill(Path().circle({w * 0.78f, 30}, 26),
         Paint::radial({w * 0.78f, 30}, rgb(0xE8F5C8, 0.35f), 26, rgb(0xE8F5C8, 0)));
  Path crowd;
  for (int i = 0; i < 9; ++i) {
    const float x = w * (0.06f + 0.11f * static_cast<float>(i));
    const float h = 30 + 8 * std::sin(static_cast<float>(i) * 1.7f);
    crowd.roundedRect(x - 5, 100 - h, 10, h, 4);
    crowd.circle({x + 1, 100 - h - 4}, 5);
    crowd.polygon({{x + 3, 100 - h + 6},
                   {x + 16, 100 - h + 2},
                   {x + 16, 100 - h + 5},
                   {x + 4, 100 - h + 10}});
  }
  p.fill(crowd, rgb(0x050A06));
  p.fill(Path().rect(0, 92, w, 8), rgb(0x050A06));
  clipCorners(p);
  frame(p);
}

// A tank rolling out of the smoke of an explosion.
void paintTankAssault(Painter& p) {
  const float w = p.width();
  p.fill(Path().rect(0, 0, w, 100), sky(rgb(0x2B3340), rgb(0x8C7A66), 80));
  p.fill(Path().circle({w * 0.25f, 52}, 30),
         Paint::radial({w * 0.25f, 52}, rgb(0xFFD37A), 30, rgb(0xE5484D, 0)));
  p.fill(Path().rect(0, 82, w, 18), rgb(0x3A3328));
  const float x = w * 0.45f;
  Path tank;
  tank.roundedRect(x, 62, 120, 20, 9);                                      // tracks
  tank.polygon({{x + 8, 62}, {x + 16, 50}, {x + 104, 50}, {x + 114, 62}});  // hull
  tank.roundedRect(x + 34, 38, 46, 14, 5);                                  // turret
  tank.rect(x + 78, 42, 66, 4.5f);                                          // gun
  p.fill(tank, rgb(0x1B1F16));
  Path wheels;
  for (int i = 0; i < 6; ++i) wheels.circle({x + 12 + 19.0f * static_cast<float>(i), 72}, 6);
  p.fill(wheels, rgb(0x3F4A30));
  clipCorners(p);
  frame(p);
}

// Rays in the accent colour, behind a weapon on offer.
void paintRays(Painter& p) {
  const float w = p.width();
  const Point c{w / 2, 50};
  Path rays;
  for (int i = 0; i < 16; ++i) {
    const float a = static_cast<float>(i) / 16 * 2 * kPi, da = kPi / 32;
    rays.polygon({c,
                  {c.x + 200 * std::cos(a - da), c.y + 200 * std::sin(a - da)},
                  {c.x + 200 * std::cos(a + da), c.y + 200 * std::sin(a + da)}});
  }
  // Faded out before the picture's top and bottom edges, so the burst ends round, never cut off.
  p.fill(rays, Paint::radial(c, rgb(0xFF8A1F, 0.6f), 49, rgb(0xFF8A1F, 0)));
  p.fill(Path().circle(c, 40), Paint::radial(c, rgb(0xF2C14E, 0.45f), 40, rgb(0xF2C14E, 0)));
}

// Login marks: a speech bubble with a face for the one, two bubbles for the other.
void paintLoginQq(Painter& p) {
  p.fill(Path().circle({50, 50}, 46), Paint::linear({0, 4}, rgb(0x5AB8F5), {0, 96}, rgb(0x1E74C8)));
  p.fill(Path().ellipse({50, 44}, 20, 24), kWhite);
  p.fill(Path().ellipse({50, 72}, 28, 12), kWhite);
  p.fill(Path().circle({43, 40}, 3.5f).circle({57, 40}, 3.5f), kInk);
  p.fill(Path().ellipse({50, 56}, 14, 3.5f), kGold);
}

void paintLoginWeChat(Painter& p) {
  p.fill(Path().circle({50, 50}, 46), Paint::linear({0, 4}, rgb(0x5FD46A), {0, 96}, rgb(0x1F9A3A)));
  p.fill(Path().ellipse({42, 44}, 22, 18).polygon({{28, 56}, {26, 68}, {38, 60}}), kWhite);
  p.fill(Path().ellipse({62, 60}, 18, 15).polygon({{72, 70}, {76, 80}, {66, 73}}), rgb(0xEFFFF0));
  p.fill(
      Path().circle({35, 40}, 3).circle({49, 40}, 3).circle({57, 57}, 2.5f).circle({67, 57}, 2.5f),
      rgb(0x1F9A3A));
}

}  // namespace

// The desktop's stand-in for an advertisement video: a target of rings and cross hairs around a
// play mark, which the overlay turns and sweeps while its countdown runs.
void paintVideoPicture(Painter& p) {
  const Point c{50, 50};
  p.fill(Path().circle(c, 48), kSlate);
  for (int ring = 0; ring < 3; ++ring)
    p.stroke(Path().circle(c, 44.0f - 12.0f * static_cast<float>(ring)), 3.5f,
             ring % 2 == 0 ? kOrange : kSteelLight);
  p.fill(Path()
             .rect(48.5f, 2, 3, 22)
             .rect(48.5f, 76, 3, 22)
             .rect(2, 48.5f, 22, 3)
             .rect(76, 48.5f, 22, 3),
         kWhite);
  p.fill(Path().polygon({{43, 38}, {63, 50}, {43, 62}}), kGold);
}

std::vector<IconSpec> gamePictures() {
  return {
      {"promo_desert_sniper", 576, 256, paintDesertSniper},
      {"promo_zombie_frontier", 576, 256, paintZombieFrontier},
      {"promo_tank_assault", 576, 256, paintTankAssault},
      {"offer_rays", 640, 320, paintRays},
      {"login_qq", 128, 128, paintLoginQq},
      {"login_wechat", 128, 128, paintLoginWeChat},
      {"host_video_picture", 256, 256, paintVideoPicture},
  };
}

}  // namespace render::icons
