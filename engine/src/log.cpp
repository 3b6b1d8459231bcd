#include "engine/log.h"

namespace eng {

void Log::write(std::string line) {
  if (echo_) echo_(line);
  lines_.push_back(std::move(line));
}

std::vector<std::string> Log::takeNew() {
  std::vector<std::string> fresh(lines_.begin() + static_cast<std::ptrdiff_t>(taken_), lines_.end());
  taken_ = lines_.size();
  return fresh;
}

}  // namespace eng
