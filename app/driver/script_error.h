#pragma once
// A script line the driver cannot run: malformed, or naming a command, type, field or handler
// that does not exist. It stops the run with exit code 2 and a message naming the line.
#include <stdexcept>
#include <string>

namespace app::driver {

class ScriptError : public std::runtime_error {
 public:
  explicit ScriptError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace app::driver
