#pragma once
// One coloured shape of a model built in code (a soldier, a gun in hand, the kill cam's bullet),
// hung below its parent.
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/render.h"

namespace common {

// centre: metres in the parent's frame; size: metres along the piece's own axes; euler: degrees.
eng::Object& addMeshPiece(eng::Engine& engine, eng::Object& parent, std::string name,
                          eng::MeshRenderer::Shape shape, eng::Vec3 centre, eng::Vec3 size,
                          eng::Color color, std::string_view material, eng::Vec3 euler = {});

}  // namespace common
