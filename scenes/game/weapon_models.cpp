/*
 * Turns a weapon name into a gun made of boxes and cylinders, parented under an object the caller
 * supplies. The name picks a row of proportions, and buildGun derives the placing of the pieces
 * from the lengths in that row, so a gun of different size needs other numbers, not other
 * geometry. Visible pieces go through one helper that sets layer, transform and look. The grenade
 * has fixed sizes and bypasses the table. No state is kept between calls.
 */
#include "scenes/game/weapon_models.h"

#include "engine/render.h"
#include "game/kit/layers.h"

namespace scenes::game {

namespace {

using Shape = eng::MeshRenderer::Shape;
using eng::Color;
using eng::Vec3;

constexpr Color kMetal{0.24f, 0.25f, 0.27f, 1};  // gunmetal that still shows its shading
constexpr Color kPolymer{0.17f, 0.17f, 0.18f, 1};
constexpr Color kWood{0.42f, 0.22f, 0.10f, 1};
constexpr Color kTan{0.72f, 0.60f, 0.42f, 1};
constexpr Color kOlive{0.30f, 0.33f, 0.20f, 1};
constexpr Color kGold{0.92f, 0.72f, 0.28f, 1};

enum class Furniture { Polymer, Wood, Tan, Olive };

// A gun's proportions in metres, along its barrel (z forward, y up, grip at the origin).
struct GunShape {
  std::string_view name;
  float body;         // receiver length
  float barrel;       // barrel length beyond the receiver
  float bore;         // barrel diameter
  float stock;        // stock length behind the receiver, 0 for none
  float magazine;     // magazine length, hanging below
  // Negated when it becomes the magazine's x rotation in buildGun.
  float magazineTilt; // degrees forward, for a curved magazine
  Furniture furniture;
  // Takes precedence over carryHandle; a gun with neither gets a front sight near the muzzle.
  bool scope;
  bool carryHandle;   // a raised rear sight over the receiver
  bool muzzleBrake;   // a heavy block at the muzzle
  bool bipod;
  bool goldTrim;
};

// Rows are filled by position, so their values must follow the field order of GunShape. Each name
// must match the weapon rack's spelling exactly, since a rack weapon without a row here gets no
// parts and no Muzzle.
constexpr GunShape kGuns[] = {
    // A compact submachine gun: short barrel, short stock, straight magazine.
    {"MP5", 0.26f, 0.12f, 0.022f, 0.16f, 0.16f, 8, Furniture::Polymer, false, false, false, false, false},
    // The curved magazine and wooden furniture.
    {"AK47", 0.32f, 0.28f, 0.022f, 0.26f, 0.2f, 22, Furniture::Wood, false, false, false, false, false},
    // A carbine with a carry-handle sight and a short telescoping stock.
    {"M4", 0.30f, 0.26f, 0.02f, 0.2f, 0.17f, 6, Furniture::Polymer, false, true, false, false, false},
    // A heavy-barrelled rifle in olive.
    {"C46", 0.34f, 0.34f, 0.028f, 0.24f, 0.19f, 10, Furniture::Olive, false, false, true, false, false},
    // The desert-tan battle rifle.
    {"MK16", 0.34f, 0.3f, 0.024f, 0.24f, 0.16f, 4, Furniture::Tan, false, true, false, false, false},
    // An anti-materiel rifle: thick barrel, big muzzle brake, bipod.
    {"AS50", 0.42f, 0.6f, 0.034f, 0.26f, 0.12f, 0, Furniture::Polymer, true, false, true, true, false},
    {"S32A", 0.36f, 0.55f, 0.024f, 0.3f, 0.08f, 0, Furniture::Polymer, true, false, false, false, false},
    {"KSR29", 0.38f, 0.58f, 0.026f, 0.3f, 0.1f, 0, Furniture::Olive, true, false, false, true, false},
    // Long and thin, in wood.
    {"DragonOv", 0.36f, 0.66f, 0.02f, 0.3f, 0.14f, 10, Furniture::Wood, true, false, false, false, false},
    // The top sniper rifle, gold-trimmed.
    {"MSR", 0.4f, 0.62f, 0.026f, 0.3f, 0.1f, 0, Furniture::Polymer, true, false, true, false, true},
};

Color furnitureColor(Furniture f) {
  switch (f) {
    case Furniture::Wood:
      return kWood;
    case Furniture::Tan:
      return kTan;
    case Furniture::Olive:
      return kOlive;
    case Furniture::Polymer:
      // Leaves the switch for the return below, which also gives the function a result on every
      // path.
      break;
  }
  return kPolymer;
}

// Polymer, tan and olive share the metal material, so colour alone sets them apart.
std::string_view furnitureMaterial(Furniture f) {
  return f == Furniture::Wood ? "Wood" : "Metal";
}

eng::Object& part(eng::Engine& engine, eng::Object& gun, std::string name, Shape shape,
                  Vec3 centre, Vec3 size, Color color, std::string_view material,
                  Vec3 euler = {}) {
  eng::Object& p = engine.createObject(std::move(name), &gun);
  // The weapon camera's culling mask holds only this layer, so a piece without it would be missing
  // from the gun in hand.
  p.setLayer(kit::layers::kViewModel);
  p.transform().setLocalPosition(centre);
  p.transform().setLocalEulerAngles(euler);
  auto& look = p.add<eng::MeshRenderer>();
  look.shape = shape;
  look.size = size;
  look.color = color;
  look.material = std::string(material);
  return p;
}

// A cylinder lying along the gun's barrel axis.
eng::Object& tube(eng::Engine& engine, eng::Object& gun, std::string name, Vec3 centre,
                  float diameter, float length, Color color, std::string_view material) {
  // The cylinder's length runs along its own y axis; the 90 degree turn about x lays it along z.
  return part(engine, gun, std::move(name), Shape::Cylinder, centre, {diameter, length, diameter},
              color, material, {90, 0, 0});
}

void buildGun(eng::Engine& engine, eng::Object& gun, const GunShape& g) {
  const Color trim = g.goldTrim ? kGold : kMetal;
  const Color furniture = furnitureColor(g.furniture);
  const std::string_view furnitureLook = furnitureMaterial(g.furniture);
  // The origin splits the receiver 60 to 40. For the MP5, body 0.26 puts front at 0.156, back at
  // -0.104 and centre at 0.026; its 0.12 barrel then ends at 0.276.
  const float front = g.body * 0.6f, back = -g.body * 0.4f;
  const float centre = (front + back) / 2;
  // Only tan furniture colours the receiver too; the others keep it gunmetal.
  part(engine, gun, "Receiver", Shape::Box, {0, 0.02f, centre}, {0.05f, 0.075f, g.body},
       g.furniture == Furniture::Tan ? kTan : kMetal, "Metal");
  // Starts at the receiver's front face and covers the first 40% of the barrel.
  part(engine, gun, "Handguard", Shape::Box, {0, 0.015f, front + g.barrel * 0.2f},
       {0.056f, 0.06f, g.barrel * 0.4f}, furniture, furnitureLook);
  tube(engine, gun, "Barrel", {0, 0.025f, front + g.barrel / 2}, g.bore, g.barrel, kMetal, "Metal");
  const float tip = front + g.barrel;
  if (g.muzzleBrake)
    part(engine, gun, "MuzzleBrake", Shape::Box, {0, 0.025f, tip}, {g.bore * 2.2f, g.bore * 1.6f, 0.06f},
         kMetal, "Metal");
  // An empty marker with nothing to draw. It sits 0.04 past the tip, which also clears a muzzle
  // brake, whose front face is 0.03 past it: on the AS50 the tip is at 0.852, the brake ends at
  // 0.882 and the marker is at 0.892.
  eng::Object& muzzle = engine.createObject("Muzzle", &gun);
  muzzle.transform().setLocalPosition({0, 0.025f, tip + 0.04f});
  part(engine, gun, "Grip", Shape::Box, {0, -0.05f, -0.02f}, {0.035f, 0.09f, 0.045f}, furniture,
       furnitureLook, {-18, 0, 0});
  if (g.stock > 0)
    part(engine, gun, "Stock", Shape::Box, {0, 0.0f, back - g.stock / 2}, {0.045f, 0.085f, g.stock},
         furniture, furnitureLook);
  if (g.magazine > 0)
    part(engine, gun, "Magazine", Shape::Box, {0, -0.02f - g.magazine / 2, front - 0.06f},
         {0.032f, g.magazine, 0.055f}, kPolymer, "Metal", {-g.magazineTilt, 0, 0});
  if (g.scope) {
    tube(engine, gun, "Scope", {0, 0.095f, centre + 0.02f}, 0.042f, 0.3f, g.goldTrim ? kGold : kPolymer,
         "Metal");
    // Wider than the scope tube and overlapping its front end: the tube reaches centre + 0.17, and
    // this piece runs from centre + 0.155 to centre + 0.195.
    tube(engine, gun, "ScopeLens", {0, 0.095f, centre + 0.175f}, 0.055f, 0.04f, kPolymer, "Metal");
    // Spans heights 0.05 to 0.08, sinking into both the receiver's top at 0.0575 and the tube's
    // underside at 0.074 so that no gap shows.
    part(engine, gun, "ScopeMount", Shape::Box, {0, 0.065f, centre + 0.02f}, {0.02f, 0.03f, 0.12f},
         kMetal, "Metal");
  } else if (g.carryHandle) {
    part(engine, gun, "CarryHandle", Shape::Box, {0, 0.08f, centre}, {0.02f, 0.035f, g.body * 0.5f},
         kMetal, "Metal");
  } else {
    part(engine, gun, "FrontSight", Shape::Box, {0, 0.06f, tip - 0.04f}, {0.01f, 0.03f, 0.01f},
         kMetal, "Metal");
  }
  // The sign of side mirrors both the offset and the outward roll, giving a left and a right leg.
  if (g.bipod)
    for (float side : {-1.f, 1.f})
      part(engine, gun, "BipodLeg", Shape::Box, {side * 0.03f, -0.06f, tip - 0.12f},
           {0.012f, 0.14f, 0.012f}, kMetal, "Metal", {-20, 0, side * 15});
  // Slightly wider than the receiver, 0.052 against 0.05, so the gold stands proud of its sides
  // instead of sharing their plane.
  if (g.goldTrim)
    part(engine, gun, "Trim", Shape::Box, {0, 0.06f, centre}, {0.052f, 0.008f, g.body}, trim, "Brass");
}

}  // namespace

// Matches the whole name, case included. False means nothing was created. Existing children are
// not removed, so a second call on the same weapon would add a second set of parts.
bool buildWeaponModel(eng::Engine& engine, eng::Object& weapon, std::string_view name) {
  for (const GunShape& g : kGuns)
    if (g.name == name) {
      buildGun(engine, weapon, g);
      return true;
    }
  return false;
}

void buildGrenadeModel(eng::Engine& engine, eng::Object& grenade) {
  part(engine, grenade, "Body", Shape::Sphere, {0, 0, 0.05f}, {0.07f, 0.085f, 0.07f}, kOlive, "Metal");
  part(engine, grenade, "Lever", Shape::Box, {0.0f, 0.05f, 0.05f}, {0.015f, 0.03f, 0.02f}, kMetal,
       "Metal");
  // A cylinder only 0.004 long and 0.02 across, turned about z so that this thin disc faces
  // sideways.
  part(engine, grenade, "Pin", Shape::Cylinder, {0.02f, 0.055f, 0.05f}, {0.02f, 0.004f, 0.02f}, kGold,
       "Brass", {0, 0, 90});
}

}  // namespace scenes::game
