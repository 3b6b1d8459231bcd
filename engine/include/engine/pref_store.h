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

// What became of the file a store was opened on.
enum class PrefAccess {
  Saved,         // read, and written at every commit
  Memory,        // no file asked for
  ReadOnly,      // read, but its folder or medium cannot be written: nothing is saved
  NewerVersion,  // written by a newer program: read where it can be, never changed, nothing saved
  Busy,          // another copy of this program has the file open: nothing read, nothing saved
  Unusable,      // could not be used at all (the log says why): in memory only
};

class PrefStore {
 public:
  // Opens or creates the store file, and holds an advisory lock on a lock file beside it (FILE with
  // the extension .lock) for as long as the store lives, so that a second copy of the program
  // cannot open it too (Busy); one that holds it already is waited for a few seconds. Other
  // programs may read the file meanwhile (write-ahead log, SQLite's normal locking).
  // A row the store cannot read (a value of a kind it never writes) is left out: it stays in a
  // copy written beside the file, and the log names its key. A file that is not a valid store
  // (damaged, another program's tables, not SQLite) is moved aside whole under a timestamped name
  // (FILE.bad-YYYYMMDD-HHMMSS, the newest five kept), every row that can still be read is carried
  // into a new store, and the log says where the file went and how many rows were kept and lost.
  // A missing folder is created. access() says how the file could be used.
  // The log must outlive the store: failed commits are reported there too.
  static std::unique_ptr<PrefStore> open(const std::filesystem::path& file, Log& log);
  // A store that lives in memory only (tests, throwaway headless runs).
  static std::unique_ptr<PrefStore> inMemory();

  virtual ~PrefStore() = default;

  virtual PrefAccess access() const = 0;
  // Why the file could not be used as usual (Unusable, ReadOnly...); empty when it is saved.
  virtual const std::string& accessReason() const = 0;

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
  // nothing changed. A failed commit is logged and its writes stay pending for the next commit,
  // which tries them again.
  virtual void commit() = 0;

  // Why the last commit failed while its writes are still waiting to be saved; empty once a
  // commit has saved them (and always for a store that saves nothing).
  virtual const std::string& saveFailure() const = 0;
  // Whether that failure was the disk being full.
  virtual bool diskFull() const = 0;
};

}  // namespace eng
