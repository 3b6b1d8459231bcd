/*
 * Replaces a file in one step, so that a reader finds either the old or the new contents, and
 * manages timestamped copies beside a file. writeWholeFile() reports failure as text, with an
 * empty string for success. freeNameBeside() and keepNewestBeside() share one name pattern,
 * file.tag-YYYYMMDD-HHMMSS with an optional -N, so a change to the pattern must be made in both.
 */
#include "engine/safe_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>
#include <vector>

namespace eng {

namespace fs = std::filesystem;

namespace {

// Reads errno, so call it straight after the failed call, before another can overwrite it.
std::string systemError(std::string_view what) {
  return std::string(what) + ": " + std::strerror(errno);
}

// Writes all of bytes and syncs them; empty on success.
std::string writeAndSync(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return systemError("write");
    }
    // write may take fewer bytes than offered: if 4096 of 10000 are taken, the loop goes round
    // with the other 5904.
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  // The data must be on disk before the caller renames; otherwise a crash could leave the final
  // name on an incomplete file.
  if (::fsync(fd) != 0) return systemError("sync");
  return {};
}

std::string timestampForFileName() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// The part of a backup's name that orders it: its timestamp, then its -N.
struct BackupName {
  std::string stamp;
  // A name without -N counts as 1, which is why the second copy in the same second is -2.
  int number = 1;
  fs::path path;
};

}  // namespace

std::string writeWholeFile(const fs::path& path, std::string_view bytes) {
  // The temporary sits in the target's own folder because rename cannot cross file systems.
  fs::path temporary = path;
  temporary += ".tmp";
  // O_TRUNC clears whatever an interrupted earlier write left under the temporary name.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return systemError("cannot create " + temporary.string());
  std::string failure = writeAndSync(fd, bytes);
  // The descriptor is closed even after a failed write, but the first failure is the one reported.
  if (::close(fd) != 0 && failure.empty()) failure = systemError("close");
  if (failure.empty() && ::rename(temporary.c_str(), path.c_str()) != 0)
    failure = systemError("rename");
  if (!failure.empty()) {
    ::unlink(temporary.c_str());
    return failure;
  }
  // The rename itself reaches the disk with the folder.
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  // Failing to open or sync the folder is not reported, since the new contents are already in
  // place under the final name.
  if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

// Only works out a name and creates nothing. If the plain name and -3 exist for this second, the
// result is -4; if neither the plain name nor a numbered one exists, it is the plain name.
fs::path freeNameBeside(const fs::path& file, std::string_view tag) {
  const std::string stem = file.string() + "." + std::string(tag) + "-" + timestampForFileName();
  // Past the highest number taken in this second, so a name freed by keepNewestBeside is never
  // given again: a later copy always sorts after an earlier one.
  const std::string stemName = fs::path(stem).filename().string();
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  int highest = 0;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name == stemName) {
      highest = std::max(highest, 1);
    } else if (name.starts_with(stemName + "-")) {
      // The all-digits test passes over companions such as "-2-wal", whose remainder is not a
      // number.
      const std::string number = name.substr(stemName.size() + 1);
      if (!number.empty() && std::all_of(number.begin(), number.end(), ::isdigit))
        highest = std::max(highest, std::atoi(number.c_str()));
    }
  }
  return highest == 0 ? fs::path(stem) : fs::path(stem + "-" + std::to_string(highest + 1));
}

// Deletes all but the newest `keep` backups with this tag. Files that do not fit the name pattern
// exactly are left out of both the count and the sort.
void keepNewestBeside(const fs::path& file, std::string_view tag, size_t keep) {
  const std::string prefix = file.filename().string() + "." + std::string(tag) + "-";
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  std::vector<BackupName> backups;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix)) continue;
    const std::string rest = name.substr(prefix.size());
    // YYYYMMDD-HHMMSS, then -N, then nothing: a journal beside a backup goes with it below.
    if (rest.size() < 15 || rest[8] != '-') continue;
    BackupName backup{rest.substr(0, 15), 1, it->path()};
    const std::string after = rest.substr(15);
    if (!after.empty()) {
      if (after[0] != '-' || after.size() < 2 ||
          !std::all_of(after.begin() + 1, after.end(), ::isdigit))
        continue;
      backup.number = std::atoi(after.c_str() + 1);
    }
    backups.push_back(std::move(backup));
  }
  if (backups.size() <= keep) return;
  std::sort(backups.begin(), backups.end(), [](const BackupName& a, const BackupName& b) {
    // Fixed-width stamps sort by time as plain text, but the suffix has to be compared as a
    // number, or -10 would come before -9.
    return a.stamp != b.stamp ? a.stamp < b.stamp : a.number < b.number;
  });
  // Adding keep to i avoids an unsigned subtraction. With 5 backups and keep 3, indexes 0 and 1,
  // the oldest, are removed.
  for (size_t i = 0; i + keep < backups.size(); ++i) {
    // The empty entry is the backup itself. A companion that does not exist is no error for
    // remove, and real errors do not stop the loop.
    for (const char* companion : {"", "-wal", "-shm", "-journal"})
      fs::remove(backups[i].path.string() + companion, error);
  }
}

// True when no write bit is set for owner, group or others. It reads the mode bits rather than
// testing this process's access, and a file whose status cannot be read counts as not read-only.
bool markedReadOnly(const fs::path& file) {
  std::error_code error;
  const fs::perms perms = fs::status(file, error).permissions();
  if (error) return false;
  return (perms & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) ==
         fs::perms::none;
}

}  // namespace eng
