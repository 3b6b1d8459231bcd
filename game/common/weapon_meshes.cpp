#include "game/common/weapon_meshes.h"

#include <string>

#include "engine/render.h"

namespace common {

namespace {

using Shape = eng::MeshRenderer::Shape;

eng::Object& mesh(eng::Engine& engine, eng::Object& parent, Shape shape, eng::Vec3 centre,
                  eng::Vec3 size, eng::Color color, std::string_view material, eng::Vec3 euler) {
  eng::Object& p = engine.createObject("Part", &parent);
  p.transform().setLocalPosition(centre);
  p.transform().setLocalEulerAngles(euler);
  auto& look = p.add<eng::MeshRenderer>();
  look.shape = shape;
  look.size = size;
  look.color = color;
  look.material = std::string(material);
  return p;
}

}  // namespace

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
      return mesh(engine, gun, Shape::BevelledBox, w.centre, w.size, color, material,
                  {w.pitch, 0, 0});
    case PartForm::Tube:
      return mesh(engine, gun, Shape::Cylinder, w.centre, {w.size.x, w.size.z, w.size.y}, color,
                  material, {90 + w.pitch, 0, 0});
    case PartForm::Rod:
      return mesh(engine, gun, Shape::Cylinder, w.centre, {w.size.y, w.size.x, w.size.z}, color,
                  material, {0, 0, 90});
    case PartForm::Post:
      return mesh(engine, gun, Shape::Cylinder, w.centre, w.size, color, material, {w.pitch, 0, 0});
  }
  return mesh(engine, gun, Shape::Box, w.centre, w.size, color, material, {w.pitch, 0, 0});
}

}  // namespace common
