#pragma once
// Splits one script line into words. Words are separated by spaces or tabs; a word starting with
// `#` starts a comment that runs to the end of the line; a double-quoted part may hold spaces and
// the escapes \" and \\. A bare `==` word ends the words: the rest of the line after "== " is the
// value an `expect` compares with, kept exactly as written (quotes and `#` included).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::driver {

struct ScriptLine {
  std::vector<std::string> words;
  std::optional<std::string> expected;  // after `==`
};

// Throws ScriptError for an unterminated quote or an unknown escape.
ScriptLine tokenize(std::string_view line);

}  // namespace app::driver
