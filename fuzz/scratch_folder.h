#pragma once
// A folder of this fuzzing process's own for the profile files it writes: in memory where the
// machine has /dev/shm, so an input's files cost no disk, and named by process so parallel jobs
// never share one. It is made once and removed when the run ends; between inputs only the files
// the last input left are taken out, so the profile file itself is rewritten in place rather than
// unlinked and made again.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz {

class ScratchFolder {
 public:
  explicit ScratchFolder(std::string_view name)
      : path_(base() / ("strike-fuzz-" + std::string(name) + "-" + std::to_string(getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  // Runs when libFuzzer ends the run by exit(), as at the end of -max_total_time or -runs. A
  // crash keeps the folder, with the files of the input that crashed.
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Removes everything in the folder but the file named keep.
  void clearAllBut(const std::filesystem::path& keep) const {
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      if (entry.path() != keep) std::filesystem::remove_all(entry.path());
    }
  }

 private:
  static std::filesystem::path base() {
    return std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
  }

  std::filesystem::path path_;
};

}  // namespace fuzz
