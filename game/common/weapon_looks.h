#pragma once
// What each of the ten weapons looks like, as one list of parts: the model the player holds is
// built from it and the shop's picture is painted from it seen side on, so the two always show
// the same gun. Metres, in the gun's own axes: z along the barrel towards the muzzle, y up, x to
// the right; the origin is the top of the pistol grip, where the firing hand closes.
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace common {

// The surfaces a gun is made of.
enum class Finish {
  Gunmetal,  // dark steel with a sheen
  Blued,     // near-black steel: bolts, sights, the scope's tube
  Polymer,   // matt dark furniture
  Wood,
  Tan,      // desert-tan furniture and receiver
  Olive,    // olive-drab furniture and receiver
  Gold,     // the top weapons' trim
  Rubber,   // butt pads and grip caps
  Lens,     // a scope's or a sight's glass
  Reticle,  // a reflex sight's glowing red dot
};

enum class PartForm {
  Block,     // a box
  Bevelled,  // a box with its four edges along z cut off
  Tube,      // a cylinder along z
  Rod,       // a cylinder across the gun, along x (a bolt handle, a knob)
  Post,      // a cylinder standing along y (a turret, a bipod leg)
};

// The parts that move on their own: the magazine comes out on a reload, the bolt cycles after a
// sniper rifle's shot.
enum class PartGroup { Body, Magazine, Bolt };

struct WeaponPart {
  PartForm form = PartForm::Block;
  eng::Vec3 centre;
  eng::Vec3 size;   // along x, y and z of the part before it is tilted
  float pitch = 0;  // degrees about x; positive turns the part's front downwards
  Finish finish = Finish::Gunmetal;
  PartGroup group = PartGroup::Body;
};

struct WeaponLook {
  std::string_view name;
  std::vector<WeaponPart> parts;
  eng::Vec3 muzzle;       // where the flash shows, just beyond the barrel
  eng::Vec3 frontHand;    // where the other hand holds the handguard
  float sightHeight = 0;  // the line of the sights above the origin
  float rearSight = 0;    // z of the sight nearest the eye
  float length = 0;       // from the butt to the muzzle
  bool scoped = false;
};

// The look of the weapon of that catalogue name; null for any other.
const WeaponLook* weaponLook(std::string_view name);

// The colour of a finish, as the model and the picture show it.
eng::Color finishColor(Finish finish);

}  // namespace common
