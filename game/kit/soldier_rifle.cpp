#include "game/kit/soldier_rifle.h"

#include <span>

#include "engine/render.h"

namespace kit {

namespace {

using Shape = eng::MeshRenderer::Shape;
using eng::Color;
using eng::Vec3;

constexpr Color kSteel{0.09f, 0.09f, 0.10f, 1};
constexpr Color kPolymer{0.14f, 0.13f, 0.11f, 1};
constexpr Color kGlass{0.10f, 0.16f, 0.20f, 1};

// A part: where its middle sits on the rifle, its size, and its pitch in degrees (a cylinder
// pitched 90 lies along the rifle).
struct Part {
  const char* name;
  Shape shape;
  Vec3 at, size;
  float pitch;
  Color color;
  const char* material;
};

constexpr Part kAssault[] = {
    {"Receiver", Shape::Box, {0, 0, -0.02f}, {0.055f, 0.09f, 0.3f}, 0, kSteel, "Metal"},
    {"Cover", Shape::Box, {0, 0.05f, -0.02f}, {0.042f, 0.016f, 0.28f}, 0, kSteel, "Metal"},
    {"Handguard", Shape::Box, {0, -0.005f, 0.2f}, {0.062f, 0.07f, 0.17f}, 0, kPolymer, "Metal"},
    {"Barrel", Shape::Cylinder, {0, 0.01f, 0.34f}, {0.022f, 0.2f, 0.022f}, 90, kSteel, "Metal"},
    {"Muzzle Brake",
     Shape::Cylinder,
     {0, 0.01f, 0.44f},
     {0.034f, 0.05f, 0.034f},
     90,
     kSteel,
     "Metal"},
    {"Front Sight", Shape::Box, {0, 0.05f, 0.27f}, {0.012f, 0.05f, 0.014f}, 0, kSteel, "Metal"},
    {"Rear Sight", Shape::Box, {0, 0.068f, -0.12f}, {0.03f, 0.025f, 0.03f}, 0, kSteel, "Metal"},
    {"Magazine", Shape::Box, {0, -0.1f, 0.045f}, {0.034f, 0.13f, 0.07f}, -12, kSteel, "Metal"},
    {"Magazine Tip",
     Shape::Box,
     {0, -0.185f, 0.07f},
     {0.032f, 0.07f, 0.065f},
     -28,
     kSteel,
     "Metal"},
    {"Grip", Shape::Box, {0, -0.09f, -0.115f}, {0.036f, 0.1f, 0.045f}, 18, kPolymer, "Metal"},
    {"Trigger Guard",
     Shape::Box,
     {0, -0.058f, -0.055f},
     {0.02f, 0.014f, 0.065f},
     0,
     kSteel,
     "Metal"},
    {"Stock", Shape::Box, {0, -0.02f, -0.29f}, {0.046f, 0.085f, 0.2f}, 0, kPolymer, "Metal"},
    {"Butt", Shape::Box, {0, -0.03f, -0.395f}, {0.05f, 0.12f, 0.02f}, 0, kSteel, "Metal"},
};

constexpr Part kLong[] = {
    {"Receiver", Shape::Box, {0, 0, -0.02f}, {0.055f, 0.085f, 0.34f}, 0, kSteel, "Metal"},
    {"Handguard", Shape::Box, {0, -0.005f, 0.24f}, {0.06f, 0.065f, 0.22f}, 0, kPolymer, "Metal"},
    {"Barrel", Shape::Cylinder, {0, 0.01f, 0.5f}, {0.022f, 0.36f, 0.022f}, 90, kSteel, "Metal"},
    {"Muzzle Brake",
     Shape::Cylinder,
     {0, 0.01f, 0.7f},
     {0.036f, 0.06f, 0.036f},
     90,
     kSteel,
     "Metal"},
    {"Scope", Shape::Cylinder, {0, 0.1f, -0.02f}, {0.046f, 0.28f, 0.046f}, 90, kSteel, "Metal"},
    {"Scope Bell", Shape::Cylinder, {0, 0.1f, 0.13f}, {0.062f, 0.05f, 0.062f}, 90, kSteel, "Metal"},
    {"Lens", Shape::Cylinder, {0, 0.1f, 0.157f}, {0.052f, 0.006f, 0.052f}, 90, kGlass, "Glass"},
    {"Scope Mount", Shape::Box, {0, 0.06f, -0.08f}, {0.03f, 0.04f, 0.03f}, 0, kSteel, "Metal"},
    {"Scope Mount", Shape::Box, {0, 0.06f, 0.05f}, {0.03f, 0.04f, 0.03f}, 0, kSteel, "Metal"},
    {"Magazine", Shape::Box, {0, -0.085f, 0.03f}, {0.034f, 0.09f, 0.08f}, 0, kSteel, "Metal"},
    {"Grip", Shape::Box, {0, -0.09f, -0.13f}, {0.036f, 0.1f, 0.045f}, 18, kPolymer, "Metal"},
    {"Stock", Shape::Box, {0, -0.025f, -0.34f}, {0.05f, 0.1f, 0.3f}, 0, kPolymer, "Metal"},
    {"Cheek Rest", Shape::Box, {0, 0.04f, -0.32f}, {0.046f, 0.03f, 0.16f}, 0, kPolymer, "Metal"},
    {"Butt", Shape::Box, {0, -0.035f, -0.495f}, {0.054f, 0.13f, 0.02f}, 0, kSteel, "Metal"},
    {"Bipod", Shape::Box, {0, -0.05f, 0.33f}, {0.04f, 0.02f, 0.16f}, 0, kSteel, "Metal"},
};

constexpr Part kShort[] = {
    {"Receiver", Shape::Box, {0, 0, -0.01f}, {0.052f, 0.085f, 0.24f}, 0, kSteel, "Metal"},
    {"Handguard", Shape::Box, {0, -0.005f, 0.15f}, {0.06f, 0.065f, 0.1f}, 0, kPolymer, "Metal"},
    {"Barrel", Shape::Cylinder, {0, 0.01f, 0.23f}, {0.022f, 0.1f, 0.022f}, 90, kSteel, "Metal"},
    {"Muzzle", Shape::Cylinder, {0, 0.01f, 0.29f}, {0.03f, 0.03f, 0.03f}, 90, kSteel, "Metal"},
    {"Front Sight", Shape::Box, {0, 0.05f, 0.18f}, {0.012f, 0.04f, 0.014f}, 0, kSteel, "Metal"},
    {"Magazine", Shape::Box, {0, -0.095f, 0.03f}, {0.032f, 0.12f, 0.05f}, -6, kSteel, "Metal"},
    {"Grip", Shape::Box, {0, -0.09f, -0.1f}, {0.036f, 0.1f, 0.045f}, 18, kPolymer, "Metal"},
    {"Folded Stock",
     Shape::Box,
     {0.035f, -0.01f, -0.03f},
     {0.012f, 0.05f, 0.24f},
     0,
     kSteel,
     "Metal"},
    {"Butt", Shape::Box, {0.035f, -0.02f, -0.15f}, {0.014f, 0.09f, 0.02f}, 0, kSteel, "Metal"},
};

std::span<const Part> partsOf(RifleKind kind) {
  switch (kind) {
    case RifleKind::Long:
      return kLong;
    case RifleKind::Short:
      return kShort;
    case RifleKind::Assault:
      break;
  }
  return kAssault;
}

}  // namespace

const RifleHold& holdOf(RifleKind kind) {
  static constexpr RifleHold kAssaultHold{
      {0, -0.08f, -0.12f}, {0, -0.06f, 0.16f}, {0, 0.01f, 0.47f}};
  static constexpr RifleHold kLongHold{{0, -0.08f, -0.13f}, {0, -0.06f, 0.2f}, {0, 0.01f, 0.73f}};
  static constexpr RifleHold kShortHold{{0, -0.08f, -0.1f}, {0, -0.06f, 0.13f}, {0, 0.01f, 0.31f}};
  return kind == RifleKind::Long ? kLongHold : kind == RifleKind::Short ? kShortHold : kAssaultHold;
}

void buildSoldierRifle(eng::Engine& engine, eng::Object& rifle, RifleKind kind) {
  for (const Part& part : partsOf(kind)) {
    eng::Object& p = engine.createObject(part.name, &rifle);
    p.transform().setLocalPosition(part.at);
    if (part.pitch != 0) p.transform().setLocalEulerAngles({part.pitch, 0, 0});
    auto& look = p.add<eng::MeshRenderer>();
    look.shape = part.shape;
    look.size = part.size;
    look.color = part.color;
    look.material = part.material;
  }
}

}  // namespace kit
