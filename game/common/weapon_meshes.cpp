/*
 * Turns one part of a weapon's look into a mesh piece: its finish picks the colour and the
 * material's name, its form the shape and how size and tilt are passed on.
 */
#include "game/common/weapon_meshes.h"

#include <string>

#include "engine/render.h"
#include "game/common/mesh_piece.h"

namespace common {

namespace {

using Shape = eng::MeshRenderer::Shape;

}  // namespace

// Finishes that share a material, as tan and olive do, differ only by finishColor.
std::string_view materialOf(Finish f) {
  switch (f) {
    case Finish::Gunmetal:
    case Finish::Blued:
      return "Metal";
    case Finish::Gold:
      return "Brass";
    case Finish::Wood:
      return "Wood";
    case Finish::Lens:
      return "Glass";
    case Finish::Reticle:
      return "Glow";
    case Finish::Polymer:
    case Finish::Tan:
    case Finish::Olive:
      return "Polymer";
    case Finish::Rubber:
      break;
  }
  return "";
}

eng::Object& buildWeaponPart(eng::Engine& engine, eng::Object& gun, const WeaponPart& w) {
  const eng::Color color = finishColor(w.finish);
  const std::string_view material = materialOf(w.finish);
  switch (w.form) {
    case PartForm::Block:
      break;
    case PartForm::Bevelled:
      return addMeshPiece(engine, gun, "Part", Shape::BevelledBox, w.centre, w.size, color,
                          material, {w.pitch, 0, 0});
    case PartForm::Tube:
      // Size applies before the turn, so the length goes in the y slot: a scope tube of 0.03,
      // 0.03, 0.22 is passed as 0.03, 0.22, 0.03.
      return addMeshPiece(engine, gun, "Part", Shape::Cylinder, w.centre,
                          {w.size.x, w.size.z, w.size.y}, color, material, {90 + w.pitch, 0, 0});
    case PartForm::Rod:
      // Length and height swap likewise; a rod's pitch is not used.
      return addMeshPiece(engine, gun, "Part", Shape::Cylinder, w.centre,
                          {w.size.y, w.size.x, w.size.z}, color, material, {0, 0, 90});
    case PartForm::Post:
      return addMeshPiece(engine, gun, "Part", Shape::Cylinder, w.centre, w.size, color, material,
                          {w.pitch, 0, 0});
  }
  // Blocks leave the switch to be built here.
  return addMeshPiece(engine, gun, "Part", Shape::Box, w.centre, w.size, color, material,
                      {w.pitch, 0, 0});
}

}  // namespace common
