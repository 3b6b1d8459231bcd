#include "engine/analytics.h"

#include <fstream>

namespace eng {

void Analytics::customEvent(const std::string& name) {
  events_.push_back(name);
  if (file_.empty()) return;
  std::ofstream out(file_, std::ios::app);
  out << name << '\n';
}

std::vector<std::string> Analytics::takeNew() {
  std::vector<std::string> fresh(events_.begin() + static_cast<std::ptrdiff_t>(taken_), events_.end());
  taken_ = events_.size();
  return fresh;
}

}  // namespace eng
