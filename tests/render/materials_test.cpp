#include "render/materials.h"

#include <gtest/gtest.h>

namespace render {
namespace {

// A ribbed sheet is asked for by its material's name: metal and rust have one, under their own
// names; any other material, or none, stays as it is.
TEST(Materials, ACorrugatedMeshGetsItsMaterialsRibbedSheetWhereThereIsOne) {
  const struct {
    const char* name;
    bool corrugated;
    Pattern pattern;
  } kCases[] = {
      {"Metal", false, Pattern::Metal},  {"Metal", true, Pattern::Corrugated},
      {"Rust", false, Pattern::Mottled}, {"Rust", true, Pattern::Corrugated},
      {"Wood", true, Pattern::Planks},   {"", true, Pattern::Plain},
      {"Unknown", true, Pattern::Plain},
  };
  for (const auto& c : kCases) {
    const MaterialLook& look = materials()[materialIndex(c.name, c.corrugated)];
    EXPECT_EQ(look.pattern, c.pattern) << c.name << " " << c.corrugated;
    if (look.pattern != Pattern::Plain) {
      EXPECT_EQ(look.name, c.name);
    }
  }
}

}  // namespace
}  // namespace render
