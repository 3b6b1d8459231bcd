#pragma once
// Application log: plain text lines, no levels. Kept in memory for the driver and debug views,
// and echoed to an optional sink (stderr in a desktop run, nothing in tests).
#include <functional>
#include <string>
#include <vector>

#include "engine/journal.h"

namespace eng {

class Log {
 public:
  void write(std::string line);
  // Lines written since the previous call (the driver's `log` query).
  std::vector<std::string> takeNew() { return lines_.takeNew(); }
  const std::vector<std::string>& all() const { return lines_.all(); }
  void setEcho(std::function<void(const std::string&)> echo) { echo_ = std::move(echo); }

 private:
  Journal lines_;
  std::function<void(const std::string&)> echo_;
};

}  // namespace eng
