#pragma once
// Reads a script one line at a time, with a bound on the line's length so that a runaway input
// (a binary file, an endless pipe without line breaks) stops the run instead of growing memory.
#include <cstddef>
#include <istream>
#include <optional>
#include <string>

namespace app::driver {

inline constexpr size_t kMaxScriptLineBytes = 1 << 20;

class ScriptReader {
 public:
  explicit ScriptReader(std::istream& in) : in_(in) {}

  // The next line without its line break (and a carriage return before it), or nothing at the
  // end. Throws ScriptError for a line longer than kMaxScriptLineBytes or an input that cannot be
  // read to its end.
  std::optional<std::string> next();

 private:
  std::istream& in_;
};

}  // namespace app::driver
