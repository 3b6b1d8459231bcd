#include "engine/host.h"

namespace eng {

void RecordingHost::call(std::string_view method, const std::vector<std::string>& args) {
  std::string line(method);
  for (const auto& a : args) line += " " + a;
  calls_.push_back(std::move(line));
}

void RecordingHost::openUrl(std::string_view address) { calls_.push_back("open " + std::string(address)); }

std::vector<std::string> RecordingHost::takeNew() {
  std::vector<std::string> fresh(calls_.begin() + static_cast<std::ptrdiff_t>(taken_), calls_.end());
  taken_ = calls_.size();
  return fresh;
}

}  // namespace eng
