#pragma once
// A small disk of its own (a tmpfs mounted for the test) that a test fills to the last byte and
// frees again: a full disk as the game meets it, ENOSPC from the kernel. Mounting needs the
// superuser, as CI runs the tests; mounted() is false elsewhere, for the test to skip.
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace test_disk {

class SmallDisk {
 public:
  SmallDisk(std::filesystem::path at, size_t bytes) : at_(std::move(at)) {
    std::filesystem::create_directories(at_);
    const std::string options = "size=" + std::to_string(bytes);
    mounted_ = geteuid() == 0 && ::mount("tmpfs", at_.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  const std::filesystem::path& path() const { return at_; }

  // Takes every free byte with a filler file.
  void fill() {
    std::ofstream filler(at_ / ".filler", std::ios::binary | std::ios::app);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size())) filler.flush();
  }
  void free() { std::filesystem::remove(at_ / ".filler"); }

 private:
  std::filesystem::path at_;
  bool mounted_ = false;
};

}  // namespace test_disk
