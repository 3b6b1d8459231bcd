#pragma once
// Analytics custom events by name, appended one a line to a local events file.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/journal.h"

namespace eng {

class Analytics {
 public:
  // Where events are appended; empty keeps them in memory only.
  void setFile(std::filesystem::path file) { file_ = std::move(file); }
  void customEvent(const std::string& name);
  // Events sent since the previous call (the driver's `events` query).
  std::vector<std::string> takeNew() { return events_.takeNew(); }

 private:
  std::filesystem::path file_;
  Journal events_;
};

}  // namespace eng
