#pragma once
// The names scripts use to reach into components: `Type.member` for a handler or field, and
// `Type.field[INDEX]/Child/Grandchild` to pick a list entry and then an object below it, as in
// `LevelSelectionManager.levels[4]/LockImage`.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace app::driver {

struct MemberName {
  std::string type;
  std::string member;
};

struct FieldPath {
  MemberName name;
  std::optional<size_t> index;  // [INDEX]
  std::string childPath;        // after the first '/', empty for none
};

// Both throw ScriptError for text of another shape.
MemberName parseMemberName(std::string_view text);
FieldPath parseFieldPath(std::string_view text);

}  // namespace app::driver
