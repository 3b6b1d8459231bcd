#pragma once
// An advisory lock on a file of its own beside the store, held for as long as this object lives:
// it tells a second copy of the same program from any other program that merely reads the store.
#include <filesystem>
#include <string>

namespace eng {

class FileLock {
 public:
  enum class Outcome { Taken, HeldElsewhere, Failed };

  FileLock() = default;
  FileLock(FileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock() { release(); }

  // Creates the lock file when it is missing and takes its lock, waiting up to waitMs for a holder
  // that is just letting go. Failed says why in failure.
  Outcome take(const std::filesystem::path& file, int waitMs, std::string& failure);
  void release();
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace eng
