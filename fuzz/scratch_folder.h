#pragma once
// A folder of this fuzzing process's own for the profile files it writes: in memory where the
// machine has /dev/shm, so an input's files cost no disk, and named by process so parallel jobs
// never share one.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz {

inline std::filesystem::path scratchFolder(std::string_view name) {
  namespace fs = std::filesystem;
  const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  return base / ("strike-fuzz-" + std::string(name) + "-" + std::to_string(getpid()));
}

}  // namespace fuzz
