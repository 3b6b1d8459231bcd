#include "sqlite_pref_store.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/log.h"

namespace eng {

namespace fs = std::filesystem;

struct SqlitePrefStore::OpenProblem {
  // True when the file itself is not a store (it is moved aside); false when it could not be used
  // right now (locked by another copy of the game, unreadable): then it is left alone.
  bool fileIsInvalid = false;
  std::string reason;
};

namespace {

constexpr std::string_view kSchemaVersion = "1";
// A file holding anything but exactly this table (and this schema version) is not ours.
constexpr std::string_view kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL, "
    "CHECK (typeof(value) = 'text' OR "
    "(typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647))) "
    "STRICT, WITHOUT ROWID";

bool meansDamagedFile(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

int prepare(sqlite3* db, const char* sql, SqliteStatement& out) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  out.reset(raw);
  return rc;
}

std::string columnString(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
              : std::string();
}

// The table's CHECK, which the open-time quick_check verifies, allows only text and 32-bit
// integers.
MemoryPrefStore::Value columnValue(sqlite3_stmt* statement, int column) {
  if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) {
    return static_cast<int32_t>(sqlite3_column_int64(statement, column));
  }
  return columnString(statement, column);
}

// The first column of the first row of a fixed query, as text; empty when there is no row.
int queryText(sqlite3* db, const char* sql, std::string& out) {
  SqliteStatement statement;
  if (const int rc = prepare(db, sql, statement); rc != SQLITE_OK) return rc;
  const int rc = sqlite3_step(statement.get());
  out = rc == SQLITE_ROW ? columnString(statement.get(), 0) : std::string();
  return rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string timestampForFileName() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Renames the file to a free timestamped name beside it, together with the journal files SQLite
// keeps next to it: those belong to the damaged file and must not be replayed into the fresh one.
std::optional<fs::path> moveAside(const fs::path& file, std::error_code& error) {
  const std::string stem = file.string() + ".corrupt-" + timestampForFileName();
  fs::path target = stem;
  for (int n = 2; fs::exists(target, error); ++n) target = stem + "-" + std::to_string(n);
  for (const char* suffix : {"-wal", "-shm"}) {
    const fs::path companion = file.string() + suffix;
    if (fs::exists(companion, error)) fs::rename(companion, target.string() + suffix, error);
    if (error) return std::nullopt;
  }
  fs::rename(file, target, error);
  if (error) return std::nullopt;
  return target;
}

// Checks the file holds our table and nothing else. A brand-new (empty) file passes with isNew.
std::optional<SqlitePrefStore::OpenProblem> checkLayout(sqlite3* db, bool& isNew) {
  using Problem = SqlitePrefStore::OpenProblem;
  std::string health, version, objectCount, table;
  for (const auto& [sql, out] :
       {std::pair{"PRAGMA quick_check", &health}, std::pair{"PRAGMA user_version", &version},
        std::pair{"SELECT count(*) FROM sqlite_schema", &objectCount},
        std::pair{"SELECT sql FROM sqlite_schema WHERE name = 'prefs'", &table}}) {
    if (const int rc = queryText(db, sql, *out); rc != SQLITE_OK) {
      return Problem{meansDamagedFile(rc), sqlite3_errmsg(db)};
    }
  }
  if (health != "ok") {
    // Its report spans lines; the log wants one.
    std::replace(health.begin(), health.end(), '\n', ' ');
    return Problem{true, "damaged: " + health};
  }
  isNew = version == "0" && objectCount == "0";
  if (isNew) return std::nullopt;
  if (version == "0") return Problem{true, "it holds another program's tables"};
  if (version != kSchemaVersion) {
    return Problem{
        true, "schema version " + version + ", this game reads " + std::string(kSchemaVersion)};
  }
  if (table != kCreateTable || objectCount != "1") return Problem{true, "unexpected tables"};
  return std::nullopt;
}

}  // namespace

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::open(const fs::path& file, Log& log) {
  const std::string where = file.string();
  auto cannotUse = [&](const std::string& reason) {
    log.write("prefs: cannot use " + where + " (" + reason +
              "); preferences are kept in memory only and will not be saved");
    return nullptr;
  };
  std::error_code error;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  if (error) return cannotUse("cannot create its folder: " + error.message());
  if (fs::exists(file, error) && !fs::is_regular_file(file, error)) {
    return cannotUse("not a regular file");
  }

  OpenProblem problem;
  if (auto store = tryOpen(file, log, problem)) return store;
  if (!problem.fileIsInvalid) return cannotUse(problem.reason);
  const std::optional<fs::path> movedTo = moveAside(file, error);
  if (!movedTo) {
    return cannotUse("not a valid preference store (" + problem.reason +
                     ") and moving it aside failed: " + error.message());
  }
  log.write("prefs: " + where + " is not a valid preference store (" + problem.reason +
            "); moved it to " + movedTo->string() + " and started with empty preferences");
  if (auto store = tryOpen(file, log, problem)) return store;
  return cannotUse(problem.reason);
}

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::tryOpen(const fs::path& file, Log& log,
                                                          OpenProblem& problem) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  SqliteDb db(raw);
  auto failed = [&](int code, std::string reason) {
    problem = {meansDamagedFile(code), std::move(reason)};
    return nullptr;
  };
  if (rc != SQLITE_OK) return failed(rc, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));

  bool isNew = false;
  if (auto layoutProblem = checkLayout(raw, isNew)) {
    problem = std::move(*layoutProblem);
    return nullptr;
  }
  // With WAL and synchronous=NORMAL a commit that returned survives the game crashing or being
  // killed; a power cut may drop the last commits but does not damage the file. FULL would add a
  // disk sync to every frame that changed something.
  rc = sqlite3_exec(raw, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL", nullptr, nullptr,
                    nullptr);
  if (rc == SQLITE_OK && isNew) {
    const std::string create = "BEGIN; " + std::string(kCreateTable) +
                               "; PRAGMA user_version = " + std::string(kSchemaVersion) +
                               "; COMMIT";
    rc = sqlite3_exec(raw, create.c_str(), nullptr, nullptr, nullptr);
  }
  if (rc != SQLITE_OK) return failed(rc, sqlite3_errmsg(raw));

  Statements statements;
  SqliteStatement select;
  for (const auto& [sql, out] :
       {std::pair{"BEGIN IMMEDIATE", &statements.begin}, std::pair{"COMMIT", &statements.commit},
        std::pair{"ROLLBACK", &statements.rollback},
        std::pair{"INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", &statements.upsert},
        std::pair{"DELETE FROM prefs WHERE key = ?1", &statements.erase},
        std::pair{"SELECT key, value FROM prefs", &select}}) {
    if ((rc = prepare(raw, sql, *out)) != SQLITE_OK) return failed(rc, sqlite3_errmsg(raw));
  }

  std::unique_ptr<SqlitePrefStore> store(
      new SqlitePrefStore(file, log, std::move(db), std::move(statements)));
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    store->loadValue(columnString(select.get(), 0), columnValue(select.get(), 1));
  }
  if (rc != SQLITE_DONE) return failed(rc, sqlite3_errmsg(raw));
  return store;
}

void SqlitePrefStore::commit() {
  if (changedKeys().empty()) return;
  const std::string failure = writeChanges();
  if (failure.empty()) {
    if (failedCommits_ > 0) {
      log_.write("prefs: saved to " + file_.string() + " again after " +
                 std::to_string(failedCommits_) + " failed commits");
    }
    failedCommits_ = 0;
    lastFailure_.clear();
    forgetChanges();
    return;
  }
  ++failedCommits_;
  if (failure != lastFailure_) {
    log_.write("prefs: could not save to " + file_.string() + " (" + failure +
               "); the changes are kept and retried on the next commit");
  }
  lastFailure_ = failure;
}

std::string SqlitePrefStore::writeChanges() {
  if (std::string failure = run(statements_.begin.get()); !failure.empty()) return failure;
  for (const std::string& key : changedKeys()) {
    const Value* value = find(key);
    sqlite3_stmt* statement = value ? statements_.upsert.get() : statements_.erase.get();
    int rc =
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (rc == SQLITE_OK && value) {
      if (const int32_t* number = std::get_if<int32_t>(value)) {
        rc = sqlite3_bind_int(statement, 2, *number);
      } else {
        const std::string& text = std::get<std::string>(*value);
        rc = sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()),
                               SQLITE_STATIC);
      }
    }
    std::string failure = rc == SQLITE_OK ? run(statement) : sqlite3_errstr(rc);
    if (!failure.empty()) {
      rollBack();
      return failure;
    }
  }
  if (std::string failure = run(statements_.commit.get()); !failure.empty()) {
    rollBack();
    return failure;
  }
  return {};
}

std::string SqlitePrefStore::run(sqlite3_stmt* statement) {
  const int rc = sqlite3_step(statement);
  std::string failure = rc == SQLITE_DONE ? std::string() : sqlite3_errmsg(db_.get());
  sqlite3_reset(statement);
  return failure;
}

void SqlitePrefStore::rollBack() {
  if (!sqlite3_get_autocommit(db_.get())) run(statements_.rollback.get());
}

}  // namespace eng
