/*
 * Takes an exclusive flock on a lock file, polling until it is granted or the wait runs out. The
 * open descriptor is the lock: closing it gives the lock up. take first drops a lock already held,
 * so a take that does not succeed leaves none.
 */
#include "file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace eng {

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    release();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

FileLock::Outcome FileLock::take(const std::filesystem::path& file, int waitMs,
                                 std::string& failure) {
  release();
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    failure = std::strerror(errno);
    return Outcome::Failed;
  }
  const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  // The lock is tried before the clock is read, so a waitMs of 0 still makes one attempt.
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      fd_ = fd;
      return Outcome::Taken;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) {
      failure = std::strerror(errno);
      ::close(fd);
      return Outcome::Failed;
    }
    if (std::chrono::steady_clock::now() >= giveUpAt) {
      ::close(fd);
      return Outcome::HeldElsewhere;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

void FileLock::release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace eng
