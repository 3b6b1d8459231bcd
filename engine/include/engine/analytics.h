#pragma once
// Analytics custom events by name, appended one a line to a local events file. The file is rotated
// when it reaches 1 MiB (FILE.1, FILE.2), keeping two older files.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/journal.h"

namespace eng {

class Analytics {
 public:
  static constexpr uintmax_t kRotateAtBytes = 1 << 20;
  static constexpr int kOlderFilesKept = 2;

  // Where events are appended; empty keeps them in memory only.
  void setFile(std::filesystem::path file) { file_ = std::move(file); }
  void customEvent(const std::string& name);
  // Events sent since the previous call (the driver's `events` query).
  std::vector<std::string> takeNew() { return events_.takeNew(); }

 private:
  void rotateWhenFull();

  std::filesystem::path file_;
  Journal events_;
};

}  // namespace eng
