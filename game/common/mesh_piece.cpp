/*
 * Creates a child object with a mesh renderer and returns it, so the caller can adjust it further.
 */
#include "game/common/mesh_piece.h"

namespace common {

eng::Object& addMeshPiece(eng::Engine& engine, eng::Object& parent, std::string name,
                          eng::MeshRenderer::Shape shape, eng::Vec3 centre, eng::Vec3 size,
                          eng::Color color, std::string_view material, eng::Vec3 euler) {
  eng::Object& piece = engine.createObject(std::move(name), &parent);
  // Position and rotation are set in the parent's frame, so the piece follows when the parent
  // moves.
  piece.transform().setLocalPosition(centre);
  piece.transform().setLocalEulerAngles(euler);
  auto& look = piece.add<eng::MeshRenderer>();
  look.shape = shape;
  look.size = size;
  look.color = color;
  look.material = std::string(material);
  return piece;
}

}  // namespace common
