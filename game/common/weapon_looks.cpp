#include "game/common/weapon_looks.h"

#include <array>
#include <cmath>
#include <tuple>
#include <utility>

namespace common {

namespace {

using eng::Vec3;
using Form = PartForm;

enum class Stock { Solid, Skeleton, Telescoping, Thumbhole, None };
enum class Magazine { Curved, Straight, Box };
enum class Sight { Iron, CarryHandle, RedDot, Scope };
enum class Muzzle { Hider, SlantBrake, Brake };

// A gun's build: where its receiver, handguard and barrel end along z, and which kind of each
// part it carries.
struct Build {
  std::string_view name;
  float receiverBack, receiverFront;
  float guard;      // handguard length ahead of the receiver
  float barrelEnd;  // z of the muzzle
  float bore;
  Stock stock;
  float stockLength;
  Magazine magazine;
  float magazineLength, magazineAt;
  Sight sight;
  Muzzle muzzle;
  bool rail, bipod;
  Finish metal, furniture;
  bool goldTrim;
};

constexpr Build kBuilds[] = {
    // A compact submachine gun: short barrel, short stock, curved magazine, hooded sights.
    {"MP5", -0.11f, 0.15f, 0.13f, 0.35f, 0.018f, Stock::Telescoping, 0.19f, Magazine::Curved, 0.17f,
     0.075f, Sight::Iron, Muzzle::Hider, false, false, Finish::Gunmetal, Finish::Polymer, false},
    // Wooden furniture, the long curved magazine, the slanted brake.
    {"AK47", -0.13f, 0.19f, 0.17f, 0.57f, 0.02f, Stock::Solid, 0.27f, Magazine::Curved, 0.22f, 0.1f,
     Sight::Iron, Muzzle::SlantBrake, false, false, Finish::Gunmetal, Finish::Wood, false},
    // The carbine with the carry-handle sight and the telescoping stock.
    {"M4", -0.1f, 0.17f, 0.18f, 0.52f, 0.018f, Stock::Telescoping, 0.23f, Magazine::Straight, 0.18f,
     0.09f, Sight::CarryHandle, Muzzle::Hider, true, false, Finish::Blued, Finish::Polymer, false},
    // A bullpup in olive: the magazine behind the grip, the butt at the receiver's end.
    {"C46", -0.3f, 0.12f, 0.17f, 0.5f, 0.022f, Stock::None, 0, Magazine::Straight, 0.17f, -0.15f,
     Sight::Iron, Muzzle::Brake, true, false, Finish::Olive, Finish::Olive, false},
    // The desert-tan battle rifle with a reflex sight, gold-trimmed: the top assault weapon.
    {"MK16", -0.11f, 0.18f, 0.21f, 0.54f, 0.02f, Stock::Telescoping, 0.24f, Magazine::Straight,
     0.17f, 0.1f, Sight::RedDot, Muzzle::Brake, true, false, Finish::Tan, Finish::Tan, true},
    // An anti-materiel rifle: a thick barrel, a big brake, a bipod.
    {"AS50", -0.14f, 0.26f, 0.3f, 0.95f, 0.03f, Stock::Solid, 0.3f, Magazine::Box, 0.1f, 0.12f,
     Sight::Scope, Muzzle::Brake, true, true, Finish::Blued, Finish::Polymer, false},
    // A hunting-style rifle with a wooden thumbhole stock.
    {"S32A", -0.12f, 0.22f, 0.26f, 0.8f, 0.022f, Stock::Thumbhole, 0.3f, Magazine::Box, 0.08f, 0.1f,
     Sight::Scope, Muzzle::Hider, false, false, Finish::Gunmetal, Finish::Wood, false},
    {"KSR29", -0.12f, 0.24f, 0.3f, 0.83f, 0.024f, Stock::Solid, 0.3f, Magazine::Box, 0.09f, 0.1f,
     Sight::Scope, Muzzle::Brake, false, true, Finish::Olive, Finish::Olive, false},
    // Long and thin, a skeleton stock in wood, a curved magazine.
    {"DragonOv", -0.12f, 0.2f, 0.22f, 0.9f, 0.018f, Stock::Skeleton, 0.3f, Magazine::Curved, 0.14f,
     0.1f, Sight::Scope, Muzzle::SlantBrake, false, false, Finish::Gunmetal, Finish::Wood, false},
    // The top sniper rifle: black with gold trim, a skeleton stock, rails and a bipod.
    {"MSR", -0.13f, 0.26f, 0.32f, 0.88f, 0.024f, Stock::Skeleton, 0.3f, Magazine::Box, 0.09f, 0.1f,
     Sight::Scope, Muzzle::Brake, true, true, Finish::Blued, Finish::Polymer, true},
};

// Heights above the grip's top: the bore, the receiver's top, and the sights' line.
constexpr float kBore = 0.045f;
constexpr float kReceiverTop = 0.068f;
constexpr float kRailTop = 0.08f;
constexpr float kScopeAxis = 0.118f;

class Parts {
 public:
  explicit Parts(std::vector<WeaponPart>& out) : out_(out) {}
  void add(Form form, Vec3 centre, Vec3 size, Finish finish, float pitch = 0) {
    out_.push_back({form, centre, size, pitch, finish, group});
  }
  PartGroup group = PartGroup::Body;
  // A tube between two points along z at one height.
  void tube(float y, float from, float to, float diameter, Finish finish) {
    add(Form::Tube, {0, y, (from + to) / 2}, {diameter, diameter, to - from}, finish);
  }
  // A box between two points along z.
  void span(Form form, float y, float from, float to, float width, float height, Finish finish) {
    add(form, {0, y, (from + to) / 2}, {width, height, to - from}, finish);
  }
  // A chain of segments hanging down from top, each turned further forward: a magazine's curve.
  void hang(Vec3 top, float length, std::initializer_list<float> pitches, Vec3 section,
            Finish finish) {
    const float each = length / float(pitches.size());
    for (float pitch : pitches) {
      const float r = pitch * eng::kDegToRad;
      const Vec3 down{0, -std::cos(r), -std::sin(r)};
      add(Form::Bevelled, top + down * (each / 2), {section.x, each * 1.04f, section.z}, finish,
          pitch);
      top += down * each;
    }
    add(Form::Block, top, {section.x * 1.15f, 0.012f, section.z * 1.1f}, Finish::Blued,
        *(pitches.end() - 1));
  }

 private:
  std::vector<WeaponPart>& out_;
};

void addReceiver(Parts& p, const Build& b) {
  const float back = b.receiverBack, front = b.receiverFront;
  const Finish metal = b.metal;
  p.span(Form::Bevelled, 0.036f, back, front, 0.048f, 0.064f, metal);
  p.span(Form::Bevelled, kReceiverTop + 0.003f, back + 0.01f, front - 0.01f, 0.04f, 0.012f,
         Finish::Blued);
  // The ejection port and the bolt's handle on the right, a selector on each side.
  p.add(Form::Block, {0.025f, 0.045f, front - 0.09f}, {0.004f, 0.018f, 0.06f}, Finish::Blued);
  p.group = PartGroup::Bolt;
  if (b.sight == Sight::Scope) {
    p.add(Form::Rod, {0.045f, 0.05f, back + 0.07f}, {0.05f, 0.011f, 0.011f}, Finish::Blued);
    p.add(Form::Rod, {0.072f, 0.05f, back + 0.07f}, {0.014f, 0.022f, 0.022f}, Finish::Blued);
  } else {
    p.add(Form::Block, {0.026f, 0.058f, front - 0.035f}, {0.012f, 0.01f, 0.02f}, Finish::Blued);
  }
  p.group = PartGroup::Body;
  for (float side : {-1.f, 1.f})
    p.add(Form::Rod, {side * 0.025f, 0.02f, -0.025f}, {0.006f, 0.012f, 0.012f}, Finish::Blued);
  // Grip, trigger and its guard; a bullpup's trigger group sits at the grip as any other.
  p.add(Form::Bevelled, {0, -0.048f, -0.018f}, {0.032f, 0.1f, 0.044f}, b.furniture, 18);
  p.add(Form::Block, {0, -0.1f, -0.034f}, {0.034f, 0.01f, 0.048f}, Finish::Rubber, 18);
  p.add(Form::Block, {0, -0.032f, 0.038f}, {0.01f, 0.006f, 0.064f}, Finish::Blued);
  p.add(Form::Block, {0, -0.014f, 0.068f}, {0.01f, 0.036f, 0.006f}, Finish::Blued);
  p.add(Form::Block, {0, -0.014f, 0.03f}, {0.005f, 0.02f, 0.006f}, Finish::Blued, 12);
  if (b.goldTrim)
    for (float side : {-1.f, 1.f})
      p.add(Form::Block, {side * 0.0245f, 0.058f, (back + front) / 2},
            {0.002f, 0.006f, front - back - 0.02f}, Finish::Gold);
}

void addBarrel(Parts& p, const Build& b) {
  const float front = b.receiverFront, guardEnd = front + b.guard;
  p.span(Form::Bevelled, kBore - 0.002f, front - 0.005f, guardEnd, 0.054f, 0.056f, b.furniture);
  // Vents down each side of the handguard.
  for (int i = 0; i < 3; ++i)
    for (float side : {-1.f, 1.f})
      p.add(Form::Block, {side * 0.027f, kBore, front + b.guard * (0.25f + 0.25f * float(i))},
            {0.004f, 0.014f, b.guard * 0.14f}, Finish::Blued);
  if (b.rail)
    p.span(Form::Block, kBore + 0.03f, front, guardEnd - 0.01f, 0.022f, 0.008f, Finish::Blued);
  const float device = b.muzzle == Muzzle::Brake ? 0.075f : 0.05f;
  p.tube(kBore, guardEnd, b.barrelEnd - device, b.bore, Finish::Blued);
  const float d = b.barrelEnd - device;
  switch (b.muzzle) {
    case Muzzle::Hider:
      p.tube(kBore, d, b.barrelEnd, b.bore * 1.45f, Finish::Blued);
      break;
    case Muzzle::SlantBrake:
      p.tube(kBore, d, b.barrelEnd, b.bore * 1.5f, Finish::Blued);
      p.add(Form::Block, {0, kBore + b.bore * 0.5f, b.barrelEnd - 0.012f},
            {b.bore * 1.2f, b.bore * 0.5f, 0.02f}, Finish::Blued, -20);
      break;
    case Muzzle::Brake:
      p.span(Form::Bevelled, kBore, d, b.barrelEnd, b.bore * 2.3f, b.bore * 1.7f, b.metal);
      for (float at : {0.25f, 0.55f})
        p.add(Form::Block, {0, kBore, d + device * at}, {b.bore * 2.4f, b.bore * 1.2f, 0.008f},
              Finish::Blued);
      break;
  }
  if (b.goldTrim) p.tube(kBore, d - 0.012f, d, b.bore * 1.6f, Finish::Gold);
  // Assault weapons carry a gas block at the handguard's end, with the front sight on it.
  if (b.sight != Sight::Scope) {
    p.span(Form::Block, kBore + 0.005f, guardEnd, guardEnd + 0.025f, 0.028f, 0.034f, b.metal);
    p.tube(kBore + 0.014f, front, guardEnd, 0.012f, Finish::Blued);
  }
}

void addMagazine(Parts& p, const Build& b) {
  p.span(Form::Bevelled, 0.0f, b.magazineAt - 0.04f, b.magazineAt + 0.04f, 0.044f, 0.024f, b.metal);
  const Vec3 top{0, 0.01f, b.magazineAt};
  p.group = PartGroup::Magazine;
  const Finish finish = b.furniture == Finish::Wood ? Finish::Gunmetal : Finish::Polymer;
  switch (b.magazine) {
    case Magazine::Curved:
      p.hang(top, b.magazineLength, {-6, -16, -27}, {0.028f, 0, 0.062f}, finish);
      break;
    case Magazine::Straight:
      p.hang(top, b.magazineLength, {-7}, {0.026f, 0, 0.06f}, finish);
      break;
    case Magazine::Box:
      p.hang(top, b.magazineLength, {0}, {0.036f, 0, 0.085f}, finish);
      break;
  }
  p.group = PartGroup::Body;
}

void addStock(Parts& p, const Build& b) {
  const float back = b.receiverBack, end = back - b.stockLength;
  const Finish f = b.furniture;
  switch (b.stock) {
    case Stock::Solid:
      p.span(Form::Bevelled, 0.03f, back - 0.09f, back, 0.04f, 0.05f, f);
      p.add(Form::Bevelled, {0, 0.012f, end + (b.stockLength - 0.09f) / 2},
            {0.042f, 0.1f, b.stockLength - 0.09f}, f, -3);
      p.span(Form::Bevelled, 0.066f, end + 0.03f, back - 0.06f, 0.036f, 0.014f, f);
      break;
    case Stock::Skeleton:
      p.span(Form::Bevelled, 0.05f, end + 0.02f, back, 0.03f, 0.026f, f);
      p.add(Form::Bevelled, {0, -0.035f, end + 0.02f + (b.stockLength - 0.08f) / 2},
            {0.028f, 0.022f, b.stockLength - 0.06f}, f, -9);
      p.span(Form::Bevelled, 0.005f, end, end + 0.04f, 0.038f, 0.13f, f);
      p.span(Form::Bevelled, 0.074f, end + 0.05f, back - 0.06f, 0.03f, 0.016f, Finish::Blued);
      break;
    case Stock::Telescoping:
      p.tube(0.045f, end + 0.06f, back, 0.03f, Finish::Blued);
      p.span(Form::Bevelled, 0.024f, end + 0.01f, end + 0.12f, 0.04f, 0.085f, f);
      p.span(Form::Bevelled, 0.06f, end + 0.015f, end + 0.1f, 0.036f, 0.02f, f);
      break;
    case Stock::Thumbhole:
      p.span(Form::Bevelled, 0.055f, end + 0.05f, back, 0.036f, 0.03f, f);
      p.add(Form::Bevelled, {0, -0.03f, (end + back) / 2 + 0.02f},
            {0.04f, 0.045f, b.stockLength - 0.04f}, f, -6);
      p.span(Form::Bevelled, 0.012f, end, end + 0.07f, 0.042f, 0.13f, f);
      break;
    case Stock::None:
      break;
  }
  // The butt pad at the very end, the receiver's own for a bullpup.
  const float pad = b.stock == Stock::None ? back : end;
  p.span(Form::Bevelled, 0.015f, pad - 0.015f, pad, 0.044f, 0.12f, Finish::Rubber);
}

// The sights, returning the height of their line above the grip and the rear sight's place.
std::pair<float, float> addSights(Parts& p, const Build& b) {
  const float back = b.receiverBack, front = b.receiverFront, guardEnd = front + b.guard;
  const bool railed = b.rail || b.sight == Sight::Scope || b.sight == Sight::RedDot;
  if (railed) {
    p.span(Form::Block, kReceiverTop + 0.007f, back + 0.01f, front, 0.022f, 0.01f, Finish::Blued);
    // The rail's teeth.
    for (float z = back + 0.02f; z < front - 0.01f; z += 0.022f)
      p.add(Form::Block, {0, kRailTop - 0.002f, z}, {0.024f, 0.006f, 0.008f}, Finish::Blued);
  }
  switch (b.sight) {
    case Sight::Iron: {
      const float line = 0.094f;
      // A hooded post at the front, a notch at the back.
      p.add(Form::Block, {0, line - 0.012f, guardEnd + 0.012f}, {0.005f, 0.024f, 0.008f},
            Finish::Blued);
      for (float side : {-1.f, 1.f})
        p.add(Form::Block, {side * 0.01f, line - 0.01f, guardEnd + 0.012f}, {0.004f, 0.03f, 0.018f},
              Finish::Blued);
      for (float side : {-1.f, 1.f})
        p.add(Form::Block, {side * 0.007f, line - 0.01f, back + 0.04f}, {0.006f, 0.022f, 0.014f},
              Finish::Blued);
      return {line, back + 0.03f};
    }
    case Sight::CarryHandle: {
      const float line = 0.112f;
      p.span(Form::Bevelled, line - 0.008f, back + 0.02f, front - 0.03f, 0.02f, 0.014f, b.metal);
      for (float z : {back + 0.03f, front - 0.04f})
        p.add(Form::Block, {0, kReceiverTop + 0.02f, z}, {0.02f, 0.03f, 0.02f}, b.metal);
      p.add(Form::Block, {0, line - 0.025f, guardEnd + 0.012f}, {0.006f, 0.05f, 0.008f},
            Finish::Blued);
      return {line, back + 0.02f};
    }
    case Sight::RedDot: {
      // A hollow window the eye looks through: a base, two side posts and a hood.
      const float line = 0.112f, z = back + 0.09f;
      p.add(Form::Bevelled, {0, kRailTop + 0.006f, z}, {0.036f, 0.012f, 0.07f}, Finish::Blued);
      for (float side : {-1.f, 1.f})
        p.add(Form::Block, {side * 0.016f, line, z + 0.01f}, {0.005f, 0.04f, 0.05f}, Finish::Blued);
      p.add(Form::Bevelled, {0, line + 0.022f, z + 0.01f}, {0.037f, 0.006f, 0.05f}, Finish::Blued);
      // The dot hangs in the window on the sights' line, where the crosshair was.
      p.add(Form::Rod, {0, line, z + 0.03f}, {0.002f, 0.0025f, 0.0025f}, Finish::Reticle);
      return {line, z - 0.035f};
    }
    case Sight::Scope: {
      const float centre = (back + front) / 2 + 0.01f;
      const Finish rings = b.goldTrim ? Finish::Gold : Finish::Blued;
      for (float at : {centre - 0.07f, centre + 0.07f}) {
        p.span(Form::Block, (kRailTop + kScopeAxis) / 2, at - 0.01f, at + 0.01f, 0.02f,
               kScopeAxis - kRailTop, Finish::Blued);
        p.tube(kScopeAxis, at - 0.01f, at + 0.01f, 0.04f, rings);
      }
      p.tube(kScopeAxis, centre - 0.12f, centre + 0.1f, 0.03f, Finish::Blued);
      p.tube(kScopeAxis, centre + 0.1f, centre + 0.13f, 0.04f, Finish::Blued);
      p.tube(kScopeAxis, centre + 0.13f, centre + 0.2f, 0.052f, Finish::Blued);
      p.tube(kScopeAxis, centre + 0.2f, centre + 0.203f, 0.046f, Finish::Lens);
      p.tube(kScopeAxis, centre - 0.19f, centre - 0.12f, 0.042f, Finish::Blued);
      p.tube(kScopeAxis, centre - 0.193f, centre - 0.19f, 0.036f, Finish::Lens);
      p.add(Form::Post, {0, kScopeAxis + 0.025f, centre}, {0.024f, 0.024f, 0.024f}, Finish::Blued);
      p.add(Form::Rod, {0.025f, kScopeAxis, centre}, {0.024f, 0.024f, 0.024f}, Finish::Blued);
      return {kScopeAxis, centre - 0.193f};
    }
  }
  return {0.1f, back};
}

void addBipod(Parts& p, const Build& b) {
  const float at = b.receiverFront + b.guard * 0.8f;
  p.span(Form::Block, kBore - 0.035f, at - 0.02f, at + 0.02f, 0.03f, 0.014f, Finish::Blued);
  // Folded forward along the handguard, feet towards the muzzle.
  for (float side : {-1.f, 1.f})
    p.add(Form::Post, {side * 0.016f, kBore - 0.05f, at + 0.07f}, {0.011f, 0.16f, 0.011f},
          Finish::Blued, -74);
}

WeaponLook lookOf(const Build& b) {
  WeaponLook look;
  look.name = b.name;
  Parts p(look.parts);
  addStock(p, b);
  addReceiver(p, b);
  addMagazine(p, b);
  addBarrel(p, b);
  std::tie(look.sightHeight, look.rearSight) = addSights(p, b);
  if (b.bipod) addBipod(p, b);
  look.muzzle = {0, kBore, b.barrelEnd + 0.02f};
  look.frontHand = {0, kBore - 0.028f, b.receiverFront + b.guard * 0.5f};
  look.length =
      b.barrelEnd - (b.stock == Stock::None ? b.receiverBack : b.receiverBack - b.stockLength);
  look.scoped = b.sight == Sight::Scope;
  return look;
}

}  // namespace

const WeaponLook* weaponLook(std::string_view name) {
  static const std::array<WeaponLook, std::size(kBuilds)> looks = [] {
    std::array<WeaponLook, std::size(kBuilds)> all;
    for (size_t i = 0; i < all.size(); ++i) all[i] = lookOf(kBuilds[i]);
    return all;
  }();
  for (const WeaponLook& look : looks)
    if (look.name == name) return &look;
  return nullptr;
}

eng::Color finishColor(Finish finish) {
  switch (finish) {
    case Finish::Gunmetal:
      return {0.25f, 0.26f, 0.28f, 1};
    case Finish::Blued:
      return {0.11f, 0.115f, 0.125f, 1};
    case Finish::Polymer:
      return {0.16f, 0.16f, 0.17f, 1};
    case Finish::Wood:
      return {0.46f, 0.26f, 0.12f, 1};
    case Finish::Tan:
      return {0.72f, 0.6f, 0.42f, 1};
    case Finish::Olive:
      return {0.33f, 0.36f, 0.22f, 1};
    case Finish::Gold:
      return {0.93f, 0.73f, 0.3f, 1};
    case Finish::Rubber:
      return {0.07f, 0.07f, 0.075f, 1};
    case Finish::Lens:
      return {0.16f, 0.3f, 0.42f, 1};
    case Finish::Reticle:
      return {1.0f, 0.15f, 0.1f, 1};
  }
  return {0.5f, 0.5f, 0.5f, 1};
}

}  // namespace common
