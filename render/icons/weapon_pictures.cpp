// The ten weapons side on, muzzle to the right, painted from the same looks their models in hand
// are built from: each part seen from the right, so the picture shows the same parts in the same
// colours, the silhouette first (barrel, stock, magazine, scope) and the finish second.
#include <algorithm>
#include <cmath>
#include <string>

#include "game/common/weapon_looks.h"
#include "game/profile/weapon_catalogue.h"
#include "render/icons/icon_book.h"

namespace render::icons {

namespace {

using namespace palette;
using common::PartForm;
using common::WeaponPart;

constexpr float kWidth = 250, kHeight = 100;  // design units of a 640 x 256 picture
constexpr float kMargin = 7;

Rgba rgbaOf(common::Finish finish) {
  const eng::Color c = common::finishColor(finish);
  return {c.r, c.g, c.b, 1};
}
Rgba shade(Rgba c, float f) {
  return {std::min(c.r * f, 1.f), std::min(c.g * f, 1.f), std::min(c.b * f, 1.f), c.a};
}

// A part's outline seen from the right, in the gun's metres: z to the right, y up.
std::vector<Point> outline(const WeaponPart& w) {
  const float r = w.pitch * eng::kDegToRad, c = std::cos(r), s = std::sin(r);
  float halfZ = w.size.z / 2, halfY = w.size.y / 2;
  if (w.form == PartForm::Rod) halfZ = halfY;  // seen end on
  std::vector<Point> corners;
  for (auto [z, y] : {std::pair{-halfZ, -halfY}, {halfZ, -halfY}, {halfZ, halfY}, {-halfZ, halfY}})
    corners.push_back({w.centre.z + y * s + z * c, w.centre.y + y * c - z * s});
  return corners;
}

void paintWeapon(Painter& p, const common::WeaponLook& look) {
  // The parts from the far side to the near, so what stands out on the right covers the rest.
  std::vector<const WeaponPart*> parts;
  for (const WeaponPart& w : look.parts) parts.push_back(&w);
  std::stable_sort(parts.begin(), parts.end(), [](const WeaponPart* a, const WeaponPart* b) {
    return a->centre.x < b->centre.x;
  });
  // Fitted into the picture: metres to design units, y turned downwards.
  float minZ = 1e9f, maxZ = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (const WeaponPart* w : parts)
    for (Point q : outline(*w)) {
      minZ = std::min(minZ, q.x), maxZ = std::max(maxZ, q.x);
      minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
    }
  const float scale =
      std::min((kWidth - 2 * kMargin) / (maxZ - minZ), (kHeight - 2 * kMargin) / (maxY - minY));
  const float left = (kWidth - (maxZ - minZ) * scale) / 2;
  const float top = (kHeight - (maxY - minY) * scale) / 2;
  auto place = [&](Point q) {
    return Point{left + (q.x - minZ) * scale, top + (maxY - q.y) * scale};
  };

  std::vector<std::pair<Path, Paint>> faces;
  for (const WeaponPart* w : parts) {
    const Rgba colour = rgbaOf(w->finish);
    Path path;
    float y0 = 1e9f, y1 = -1e9f;
    if (w->form == PartForm::Rod) {
      const Point c = place({w->centre.z, w->centre.y});
      const float radius = w->size.y / 2 * scale;
      path.circle(c, radius);
      y0 = c.y - radius, y1 = c.y + radius;
    } else {
      std::vector<Point> corners;
      for (Point q : outline(*w)) {
        corners.push_back(place(q));
        y0 = std::min(y0, corners.back().y), y1 = std::max(y1, corners.back().y);
      }
      path.polygon(corners);
    }
    // Lit from above, as the model in hand is: light on top, shade beneath.
    faces.emplace_back(std::move(path),
                       Paint::linear({0, y0}, shade(colour, 1.45f), {0, y1}, shade(colour, 0.75f)));
  }
  // A light steel rim round the whole weapon so a dark gun stands out on a card's dark slate, a
  // dark edge round each part so parts that touch stay apart, then the faces.
  for (auto& [path, paint] : faces) p.stroke(path, 5, kSteelLight);
  for (auto& [path, paint] : faces) p.stroke(path, 1.6f, kInk);
  for (auto& [path, paint] : faces) p.fill(path, paint);
}

}  // namespace

std::vector<IconSpec> weaponPictures() {
  std::vector<IconSpec> out;
  for (const profile::WeaponEntry& weapon : profile::allWeapons()) {
    const common::WeaponLook* look = common::weaponLook(weapon.name);
    out.push_back({"weapon_" + std::string(weapon.name), 640, 256,
                   [look](Painter& p) { paintWeapon(p, *look); }});
  }
  return out;
}

}  // namespace render::icons
