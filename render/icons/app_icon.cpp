// A scope's reticle over a dusk-orange badge: what the game is about, legible at 64 pixels.
#include "render/icons/app_icon.h"

#include <algorithm>

#include "render/icons/painter.h"

namespace render::icons {

namespace {

using namespace palette;

// Later shapes cover earlier ones, so the order is the layering. The badge's ink plate reaches 2
// units beyond the orange one, leaving a rim.
void paintApplicationIcon(Painter& p) {
  p.fill(Path().roundedRect(4, 4, 92, 92, 18), kInk);
  p.fill(Path().roundedRect(6, 6, 88, 88, 16),
         Paint::linear({0, 6}, rgb(0xFFB04D), {0, 94}, rgb(0xC4520E)));
  p.fill(Path().circle({50, 50}, 32), kSlate);
  p.stroke(Path().circle({50, 50}, 26), 4, kWhite);
  Path arms;
  arms.moveTo({50, 14}).lineTo({50, 38});
  arms.moveTo({50, 62}).lineTo({50, 86});
  arms.moveTo({14, 50}).lineTo({38, 50});
  arms.moveTo({62, 50}).lineTo({86, 50});
  // The same arms are stroked twice: 4 wide in white over 8 wide in ink leaves a dark edge of 2 on
  // each side.
  p.stroke(arms, 8, kInk);
  p.stroke(arms, 4, kWhite);
  p.fill(Path().circle({50, 50}, 4), kDanger);
}

}  // namespace

std::vector<uint8_t> applicationIcon(int size) {
  Canvas canvas(size, size);
  Painter painter(canvas);
  paintApplicationIcon(painter);
  std::vector<uint8_t> pixels = canvas.rgba8();
  for (size_t i = 0; i < pixels.size(); i += 4) {
    const int a = pixels[i + 3];
    // Alpha 0 would divide by zero, and at 255 straight and premultiplied values are equal. In
    // between, a stored 100 at alpha 128 becomes 100 * 255 / 128 = 199.
    if (a == 0 || a == 255) continue;
    for (size_t c = i; c < i + 3; ++c)
      pixels[c] = static_cast<uint8_t>(std::min(255, pixels[c] * 255 / a));
  }
  return pixels;
}

}  // namespace render::icons
