/*
 * Cuts a script's member text at its separators and copies the pieces into structs, throwing
 * ScriptError at the first piece of the wrong shape. The field path is taken apart from the right,
 * child path first and index next, so that a plain Type.field is left to split like a member name.
 */
#include "app/driver/member_path.h"

#include "app/driver/script_error.h"
#include "app/driver/value_text.h"

namespace app::driver {

namespace {

[[noreturn]] void malformed(std::string_view text, std::string_view shape) {
  throw ScriptError("\"" + std::string(text) + "\" is not " + std::string(shape));
}

// A separator left over from a cut fails here: "A.b.c" splits at its first dot into "A" and "b.c",
// and the second is refused.
bool isName(std::string_view name) {
  return !name.empty() && name.find_first_of(".[]/") == std::string_view::npos;
}

}  // namespace

MemberName parseMemberName(std::string_view text) {
  const size_t dot = text.find('.');
  if (dot == std::string_view::npos) malformed(text, "Type.member");
  MemberName name{std::string(text.substr(0, dot)), std::string(text.substr(dot + 1))};
  if (!isName(name.type) || !isName(name.member)) malformed(text, "Type.member");
  return name;
}

FieldPath parseFieldPath(std::string_view text) {
  constexpr std::string_view kShape = "Type.field, Type.field[INDEX] or Type.field[INDEX]/Child";
  FieldPath path;
  std::string_view rest = text;

  // The slash goes first because a child's name may itself hold dots or brackets, which must not
  // be taken for the field's.
  const size_t slash = rest.find('/');
  if (slash != std::string_view::npos) {
    path.childPath = std::string(rest.substr(slash + 1));
    rest = rest.substr(0, slash);
    // Every step of A/B/C names a child.
    size_t from = 0;
    while (true) {
      const size_t next = path.childPath.find('/', from);
      // The first test catches an empty step, as in "A//B"; the second an empty path or a trailing
      // slash, as "A/" leaves from at 2, its size.
      if (next == from || from == path.childPath.size()) malformed(text, kShape);
      if (next == std::string::npos) break;
      from = next + 1;
    }
  }

  const size_t open = rest.find('[');
  if (open != std::string_view::npos) {
    if (rest.back() != ']') malformed(text, kShape);
    // The check above also keeps this length from wrapping below zero, since a '[' at the very end
    // has been refused. "T.f[12]" has size 7 and open 3, which leaves 2 digits.
    std::optional<long long> index = parseLong(rest.substr(open + 1, rest.size() - open - 2));
    if (!index || *index < 0) malformed(text, kShape);
    path.index = static_cast<size_t>(*index);
    rest = rest.substr(0, open);
  }

  const size_t dot = rest.find('.');
  if (dot == std::string_view::npos) malformed(text, kShape);
  path.name = {std::string(rest.substr(0, dot)), std::string(rest.substr(dot + 1))};
  if (!isName(path.name.type) || !isName(path.name.member)) malformed(text, kShape);
  return path;
}

}  // namespace app::driver
