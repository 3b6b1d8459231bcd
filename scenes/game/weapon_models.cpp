#include "scenes/game/weapon_models.h"

#include "engine/render.h"
#include "game/common/mesh_piece.h"
#include "game/common/weapon_looks.h"
#include "game/common/weapon_meshes.h"
#include "game/kit/layers.h"

namespace scenes::game {

namespace {

using Shape = eng::MeshRenderer::Shape;
using eng::Color;
using eng::Vec3;

constexpr Color kSleeve{0.34f, 0.35f, 0.25f, 1};  // the player's olive field jacket
constexpr Color kCuff{0.27f, 0.28f, 0.2f, 1};
// Coyote-brown gloves, so the hands stand out on a dark gun.
constexpr Color kGlove{0.45f, 0.37f, 0.26f, 1};
constexpr Color kKnuckle{0.36f, 0.29f, 0.2f, 1};
constexpr Color kOlive{0.30f, 0.33f, 0.20f, 1};
constexpr Color kGold{0.92f, 0.72f, 0.28f, 1};
constexpr Color kSteel{0.24f, 0.25f, 0.27f, 1};

eng::Object& part(eng::Engine& engine, eng::Object& parent, std::string name, Shape shape,
                  Vec3 centre, Vec3 size, Color color, std::string_view material, Vec3 euler = {}) {
  eng::Object& p = common::addMeshPiece(engine, parent, std::move(name), shape, centre, size, color,
                                        material, euler);
  p.setLayer(kit::layers::kViewModel);
  // The weapon camera draws no shadow map of its own: nothing in hand casts into the world.
  p.get<eng::MeshRenderer>()->castsShadows = false;
  return p;
}

// A part of the weapon's look as a mesh in the weapon camera's layer, casting no shadow (the
// weapon camera draws no shadow map of its own).
void buildPart(eng::Engine& engine, eng::Object& gun, const common::WeaponPart& w) {
  eng::Object& p = common::buildWeaponPart(engine, gun, w);
  p.setLayer(kit::layers::kViewModel);
  p.get<eng::MeshRenderer>()->castsShadows = false;
}

// A forearm in its sleeve, from the wrist at wrist back along direction towards the elbow out of
// sight, with the glove's cuff over the sleeve's end.
void forearm(eng::Engine& engine, eng::Object& parent, Vec3 wrist, Vec3 direction) {
  const Vec3 d = direction.normalized();
  const Vec3 facing = eng::eulerFacing(d);
  constexpr float kLength = 0.42f;
  part(engine, parent, "Sleeve", Shape::BevelledBox, wrist + d * (0.05f + kLength / 2),
       {0.088f, 0.082f, kLength}, kSleeve, "Cloth", facing);
  part(engine, parent, "SleeveCuff", Shape::BevelledBox, wrist + d * 0.06f,
       {0.094f, 0.088f, 0.035f}, kCuff, "Cloth", facing);
  part(engine, parent, "GloveCuff", Shape::BevelledBox, wrist + d * 0.025f, {0.07f, 0.064f, 0.06f},
       kKnuckle, "", facing);
}

// Four fingers closing round something in front of the palm, from the side they curl over.
void fingers(eng::Engine& engine, eng::Object& parent, Vec3 first, Vec3 step, float side,
             float pitch) {
  for (int i = 0; i < 4; ++i) {
    const Vec3 at = first + step * float(i);
    const float length = i == 3 ? 0.034f : 0.044f;
    part(engine, parent, "Finger", Shape::BevelledBox, at, {0.04f, 0.017f, 0.019f}, kGlove, "",
         {pitch, 0, 0});
    part(engine, parent, "Fingertip", Shape::BevelledBox,
         at + Vec3{side * (0.02f + length / 2), 0, -0.004f}, {length * 0.6f, 0.016f, 0.018f},
         kKnuckle, "", {pitch, 0, 0});
  }
}

// The firing hand round the pistol grip (which leans back 18°), its forearm going back and down
// to the right.
void firingHand(eng::Engine& engine, eng::Object& gun) {
  eng::Object& hand = engine.createObject("RightHand", &gun);
  part(engine, hand, "Palm", Shape::BevelledBox, {0.012f, -0.045f, -0.03f}, {0.036f, 0.085f, 0.05f},
       kGlove, "", {18, 0, 0});
  part(engine, hand, "BackOfHand", Shape::BevelledBox, {0.024f, -0.035f, -0.012f},
       {0.016f, 0.075f, 0.06f}, kKnuckle, "", {18, 0, 0});
  // The thumb over the grip's left, the fingers wrapped round its front.
  part(engine, hand, "Thumb", Shape::BevelledBox, {-0.022f, 0.004f, 0.0f}, {0.018f, 0.018f, 0.05f},
       kGlove, "", {-8, -10, 0});
  fingers(engine, hand, {0.0f, -0.028f, 0.018f}, {0, -0.019f, -0.006f}, -1, 18);
  part(engine, hand, "TriggerFinger", Shape::BevelledBox, {-0.008f, -0.012f, 0.04f},
       {0.016f, 0.016f, 0.045f}, kGlove, "", {10, 0, 0});
  forearm(engine, hand, {0.02f, -0.075f, -0.075f}, {0.32f, -0.5f, -0.8f});
}

// The other hand under the handguard, the fingers up its left side, the thumb along its right.
void supportHand(eng::Engine& engine, eng::Object& gun, Vec3 at) {
  eng::Object& hand = engine.createObject("LeftHand", &gun);
  part(engine, hand, "Palm", Shape::BevelledBox, at + Vec3{0, -0.012f, 0}, {0.058f, 0.028f, 0.085f},
       kGlove, "");
  fingers(engine, hand, at + Vec3{-0.028f, 0.02f, 0.03f}, {0, 0, -0.021f}, 1, 0);
  part(engine, hand, "Thumb", Shape::BevelledBox, at + Vec3{0.03f, 0.012f, 0.01f},
       {0.018f, 0.018f, 0.06f}, kGlove, "", {0, 6, 0});
  forearm(engine, hand, at + Vec3{-0.01f, -0.03f, -0.05f}, {-0.5f, -0.45f, -0.75f});
}

}  // namespace

bool buildWeaponModel(eng::Engine& engine, eng::Object& weapon, std::string_view name) {
  const common::WeaponLook* look = common::weaponLook(name);
  if (!look) return false;
  eng::Object& gun = engine.createObject("Gun", &weapon);
  eng::Object& magazine = engine.createObject("Magazine", &gun);
  eng::Object& bolt = engine.createObject("Bolt", &gun);
  for (const common::WeaponPart& w : look->parts) {
    eng::Object& group = w.group == common::PartGroup::Magazine ? magazine
                         : w.group == common::PartGroup::Bolt   ? bolt
                                                                : gun;
    buildPart(engine, group, w);
  }
  eng::Object& muzzle = engine.createObject("Muzzle", &weapon);
  muzzle.transform().setLocalPosition(look->muzzle);
  firingHand(engine, weapon);
  supportHand(engine, weapon, look->frontHand);
  return true;
}

void buildGrenadeModel(eng::Engine& engine, eng::Object& grenade) {
  // In the right hand, the lever under the palm; the left hand is free.
  part(engine, grenade, "Body", Shape::Sphere, {0, 0.01f, 0.05f}, {0.062f, 0.078f, 0.062f}, kOlive,
       "Metal");
  part(engine, grenade, "Fuse", Shape::Cylinder, {0, 0.056f, 0.05f}, {0.024f, 0.02f, 0.024f},
       kSteel, "Metal");
  part(engine, grenade, "Lever", Shape::BevelledBox, {0.012f, 0.03f, 0.05f},
       {0.012f, 0.06f, 0.016f}, kSteel, "Metal", {0, 0, -15});
  part(engine, grenade, "Ring", Shape::Cylinder, {-0.022f, 0.062f, 0.05f}, {0.026f, 0.004f, 0.026f},
       kGold, "Brass", {0, 0, 90});
  eng::Object& hand = engine.createObject("RightHand", &grenade);
  part(engine, hand, "Palm", Shape::BevelledBox, {0.03f, -0.012f, 0.045f}, {0.03f, 0.08f, 0.075f},
       kGlove, "", {0, 0, -20});
  fingers(engine, hand, {-0.012f, -0.03f, 0.075f}, {0, 0.0f, -0.018f}, -1, 0);
  part(engine, hand, "Thumb", Shape::BevelledBox, {0.0f, 0.035f, 0.03f}, {0.018f, 0.018f, 0.05f},
       kGlove, "", {0, 30, 0});
  forearm(engine, hand, {0.04f, -0.04f, 0.0f}, {0.3f, -0.55f, -0.8f});
}

}  // namespace scenes::game
