#pragma once
// The player's preference store: 32-bit integers and strings under case-sensitive keys.
// Reads are served from memory; writes are kept pending and committed together, once per frame,
// in one SQLite transaction, so an acknowledged frame's writes survive a crash of the game.
// Reads see every write at once, committed or not. Destroying a store does not commit: the engine
// commits explicitly at frame end and at exit, and whatever is still pending is dropped.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class Log;

class PrefStore {
 public:
  // Opens or creates the store file. A file that is not a valid store (corrupt, another schema,
  // not SQLite at all) is moved aside under a timestamped name, a log line says where it went,
  // and an empty store takes its place. A missing folder is created. When the file cannot be used
  // at all (locked, unwritable folder) that is logged and the store works in memory only.
  // The log must outlive the store: failed commits are reported there too.
  static std::unique_ptr<PrefStore> open(const std::filesystem::path& file, Log& log);
  // A store that lives in memory only (tests, throwaway headless runs).
  static std::unique_ptr<PrefStore> inMemory();

  virtual ~PrefStore() = default;

  // An absent key, or a key holding a string, reads as the default.
  virtual int32_t getInt(std::string_view key, int32_t fallback = 0) const = 0;
  // An absent key, or a key holding an integer, reads as the default.
  virtual std::string getString(std::string_view key, std::string_view fallback = {}) const = 0;
  // A key holds one value: writing the other kind replaces it.
  virtual void setInt(std::string_view key, int32_t value) = 0;
  virtual void setString(std::string_view key, std::string_view value) = 0;
  virtual bool has(std::string_view key) const = 0;
  virtual void remove(std::string_view key) = 0;

  // Writes everything changed since the last commit in one transaction. Does no file work when
  // nothing changed. A failed commit is logged and its writes stay pending for the next commit.
  virtual void commit() = 0;
};

}  // namespace eng
