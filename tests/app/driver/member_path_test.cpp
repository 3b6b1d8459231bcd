/*
 * Checks how a script's reference to a member is split into type, field, optional bracketed index
 * and optional child path. One test compares each parsed part with a table. The other feeds
 * malformed text to parseFieldPath and to the stricter parseMemberName, and expects ScriptError
 * from both.
 */
#include "app/driver/member_path.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/driver/script_error.h"

namespace {

using namespace app::driver;

TEST(MemberPath, FieldPathsPickEntriesAndChildren) {
  struct Case {
    const char* text;
    const char* type;
    const char* field;
    // No brackets gives nullopt, which stays distinct from an explicit index 0 as in A.b[0].
    std::optional<size_t> index;
    const char* child;
  };
  const Case cases[] = {
      {"GameManager.totalEnemies", "GameManager", "totalEnemies", std::nullopt, ""},
      {"LevelSelectionManager.levels[4]/LockImage", "LevelSelectionManager", "levels", 4,
       "LockImage"},
      {"LevelSelectionManager.levels[12]", "LevelSelectionManager", "levels", 12, ""},
      {"Shop.panel/Content/Price", "Shop", "panel", std::nullopt, "Content/Price"},
      {"A.b[0]/C/D/E", "A", "b", 0, "C/D/E"},
  };
  for (const auto& c : cases) {
    const FieldPath path = parseFieldPath(c.text);
    EXPECT_EQ(path.name.type, c.type) << c.text;
    EXPECT_EQ(path.name.member, c.field) << c.text;
    EXPECT_EQ(path.index, c.index) << c.text;
    EXPECT_EQ(path.childPath, c.child) << c.text;
  }
}

TEST(MemberPath, RejectsOtherShapes) {
  for (const char* text : {"GameManager", ".field", "Type.", "A.b.c", "A.b[", "A.b[]", "A.b[-1]",
                           "A.b[x]", "A.b[1]x", "A.b[1][2]", "A.b/", "A.b//C", "A.b/C/", "/A.b"}) {
    EXPECT_THROW(parseFieldPath(text), ScriptError) << text;
  }
  const MemberName name = parseMemberName("MainMenuManager._PlayButton");
  EXPECT_EQ(name.type, "MainMenuManager");
  EXPECT_EQ(name.member, "_PlayButton");
  // A plain member name allows neither index nor child path, so A.b[1] and A.b/C fail here
  // although both shapes are valid for parseFieldPath.
  for (const char* text : {"_PlayButton", "A.", ".b", "A.b[1]", "A.b/C"}) {
    EXPECT_THROW(parseMemberName(text), ScriptError) << text;
  }
}

}  // namespace
