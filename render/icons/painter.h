#pragma once
// Drawing one icon: the icon's own design units (100 to its height) mapped onto its pixels, with
// the interface's palette at hand.
#include "render/icons/canvas.h"

namespace render::icons {

namespace palette {
inline constexpr Rgba kSlate = rgb(0x14181F);
inline constexpr Rgba kOrange = rgb(0xFF8A1F);
inline constexpr Rgba kGold = rgb(0xF2C14E);
inline constexpr Rgba kGoldDark = rgb(0xB7862A);
inline constexpr Rgba kCash = rgb(0x6BCB77);
inline constexpr Rgba kCashDark = rgb(0x3C8A4A);
inline constexpr Rgba kEnergy = rgb(0x4CC9F0);
inline constexpr Rgba kEnergyDark = rgb(0x1E7FA8);
inline constexpr Rgba kDanger = rgb(0xE5484D);
inline constexpr Rgba kWhite = rgb(0xFFFFFF);
inline constexpr Rgba kInk = rgb(0x0B0E13);
inline constexpr Rgba kSteel = rgb(0x3A4150);
inline constexpr Rgba kSteelLight = rgb(0x6B7588);
}  // namespace palette

class Painter {
 public:
  // The canvas's height is 100 design units; its width follows at the same scale.
  explicit Painter(Canvas& canvas)
      : canvas_(canvas), scale_(static_cast<float>(canvas.height()) / 100.0f) {}

  float width() const { return static_cast<float>(canvas_.width()) / scale_; }  // design units

  void fill(const Path& path, const Paint& paint) { canvas_.fill(path, paint, placing()); }
  void stroke(const Path& path, float width, const Paint& paint) {
    canvas_.fill(path.stroke(width), paint, placing());
  }
  void erase(const Path& path) { canvas_.fill(path, rgb(0), placing(), Blend::Erase); }
  // Moves and turns what follows (in design units), until set back to the identity.
  void setTransform(const Affine& local) { local_ = local; }

 private:
  Affine placing() const { return Affine::scale(scale_, scale_) * local_; }
  Canvas& canvas_;
  float scale_;
  Affine local_;
};

}  // namespace render::icons
