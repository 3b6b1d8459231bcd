#pragma once
// The preference store kept in an SQLite file. Every row is loaded at open; each commit writes the
// keys changed since the last one in a single transaction.
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>

#include "file_lock.h"
#include "memory_pref_store.h"

namespace eng {

class Log;

// close_v2 so the order in which statements and connection are released does not matter.
struct SqliteCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct SqliteFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using SqliteDb = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteFinalizer>;

class SqlitePrefStore final : public MemoryPrefStore {
 public:
  // The store on the file when it can be written; otherwise a store in memory whose access()
  // says why (read-only, newer, busy, unusable), holding what could be read. Reasons are logged.
  static std::unique_ptr<PrefStore> open(const std::filesystem::path& file, Log& log);

  void commit() override;
  const std::string& saveFailure() const override { return lastFailure_; }
  bool diskFull() const override { return diskFull_; }

  // Why a file could not be opened as a store (defined beside the checks that find it).
  struct OpenProblem;

 private:
  struct Statements {
    SqliteStatement begin, commit, rollback, upsert, erase;
  };

  // Opens, checks and loads the file for writing; null with the problem filled in when that fails.
  // The store takes the lock on success.
  static std::unique_ptr<SqlitePrefStore> tryOpen(const std::filesystem::path& file, Log& log,
                                                  FileLock& lock, OpenProblem& problem);

  SqlitePrefStore(std::filesystem::path file, Log& log, SqliteDb db, Statements statements,
                  FileLock lock)
      : MemoryPrefStore(PrefAccess::Saved),
        file_(std::move(file)),
        log_(log),
        lock_(std::move(lock)),
        db_(std::move(db)),
        statements_(std::move(statements)) {}

  // Empty on success, otherwise SQLite's reason; the transaction is rolled back on failure.
  std::string writeChanges();
  // Steps a statement once and resets it: empty on success, otherwise SQLite's reason.
  std::string run(sqlite3_stmt* statement);
  void rollBack();

  std::filesystem::path file_;
  Log& log_;
  // Declared before the connection, so it is released after the connection has closed.
  FileLock lock_;
  SqliteDb db_;
  Statements statements_;
  // A commit that keeps failing (disk full, file locked) is logged once, not once per frame.
  std::string lastFailure_;
  bool diskFull_ = false;
  int lastFailedStep_ = SQLITE_OK;  // SQLite's code for the last statement that failed
  int failedCommits_ = 0;
};

}  // namespace eng
