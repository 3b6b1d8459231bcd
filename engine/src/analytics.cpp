#include "engine/analytics.h"

#include <fstream>
#include <system_error>

namespace eng {

namespace fs = std::filesystem;

void Analytics::customEvent(const std::string& name) {
  events_.add(name);
  if (file_.empty()) return;
  rotateWhenFull();
  std::ofstream out(file_, std::ios::app);
  out << name << '\n';
}

// events.log -> events.log.1 -> events.log.2, the oldest dropped: a long life of play keeps the
// file's share of the disk bounded.
void Analytics::rotateWhenFull() {
  std::error_code error;
  const auto size = fs::file_size(file_, error);
  if (error || size < kRotateAtBytes) return;
  const auto older = [this](int n) { return fs::path(file_.string() + "." + std::to_string(n)); };
  for (int n = kOlderFilesKept; n > 1; --n) fs::rename(older(n - 1), older(n), error);
  fs::rename(file_, older(1), error);
}

}  // namespace eng
