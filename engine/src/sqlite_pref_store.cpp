#include "sqlite_pref_store.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <map>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/safe_file.h"

namespace eng {

namespace fs = std::filesystem;

struct SqlitePrefStore::OpenProblem {
  enum Kind {
    Invalid,       // the file is not a store: it is moved aside
    Busy,          // another program holds it: left alone
    NewerVersion,  // written by a newer program: read only, left alone
    ReadOnly,      // it cannot be written: read only
    Unusable,      // it cannot be used right now (unreadable): left alone
  };
  Kind kind = Unusable;
  std::string reason;
};

namespace {

using Problem = SqlitePrefStore::OpenProblem;

constexpr int kSchemaVersion = 1;
// A file holding anything but exactly this table (and this schema version) is not ours.
constexpr std::string_view kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL, "
    "CHECK (typeof(value) = 'text' OR "
    "(typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647))) "
    "STRICT, WITHOUT ROWID";
// A row the store can hold: the same rule as the table's, which tools that switch the table's
// checks off can break.
constexpr std::string_view kReadableRow =
    "(typeof(value) = 'text' OR "
    "(typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647))";
// Long enough for another copy of the game that is just closing to let go of the file.
constexpr int kBusyTimeoutMs = 3000;
// A damaged file is kept beside the new one as FILE.bad-YYYYMMDD-HHMMSS, the newest five of them.
constexpr std::string_view kDamagedTag = "bad";
constexpr size_t kDamagedCopiesKept = 5;
// How many times a salvage steps past a damaged stretch of the file before it gives up.
constexpr int kSalvageSkips = 4096;

Problem problemFrom(int rc, std::string reason) {
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return {Problem::Invalid, std::move(reason)};
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return {Problem::Busy, std::move(reason)};
    case SQLITE_READONLY:
      return {Problem::ReadOnly, std::move(reason)};
    default:
      return {Problem::Unusable, std::move(reason)};
  }
}

int prepare(sqlite3* db, const std::string& sql, SqliteStatement& out) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  out.reset(raw);
  return rc;
}

std::string columnString(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
              : std::string();
}

// The first column of the first row of a fixed query, as text; empty when there is no row.
int queryText(sqlite3* db, const char* sql, std::string& out) {
  SqliteStatement statement;
  if (const int rc = prepare(db, sql, statement); rc != SQLITE_OK) return rc;
  const int rc = sqlite3_step(statement.get());
  out = rc == SQLITE_ROW ? columnString(statement.get(), 0) : std::string();
  return rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Runs SQL with no result; empty on success, otherwise SQLite's reason.
std::string execute(sqlite3* db, const std::string& sql) {
  return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK
             ? std::string()
             : std::string(sqlite3_errmsg(db));
}

// Renames the file to a free timestamped name beside it, together with the journal files SQLite
// keeps next to it: those belong to the damaged file and must not be replayed into the fresh one.
std::optional<fs::path> moveAside(const fs::path& file, std::error_code& error) {
  const fs::path target = freeNameBeside(file, kDamagedTag);
  for (const char* suffix : {"-wal", "-shm"}) {
    const fs::path companion = file.string() + suffix;
    if (fs::exists(companion, error)) fs::rename(companion, target.string() + suffix, error);
    if (error) return std::nullopt;
  }
  fs::rename(file, target, error);
  if (error) return std::nullopt;
  keepNewestBeside(file, kDamagedTag, kDamagedCopiesKept);
  return target;
}

// Whether this program may write the file and create its journal beside it. A read-only medium
// says no to everyone; a folder or file without write permission to all but the superuser.
bool canWrite(const fs::path& file) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  std::error_code error;
  if (::access(folder.c_str(), W_OK) != 0) return false;
  return !fs::exists(file, error) || ::access(file.c_str(), W_OK) == 0;
}

// Each line of SQLite's quick_check report about a row that breaks the table's rule, rather than
// about the file's structure. Such a file is sound; only those rows cannot be read.
bool reportsOnlyUnreadableRows(const std::string& report) {
  size_t from = 0;
  while (from < report.size()) {
    size_t end = report.find('\n', from);
    if (end == std::string::npos) end = report.size();
    const std::string_view line = std::string_view(report).substr(from, end - from);
    const bool aboutARow =
        line.starts_with("CHECK constraint failed in prefs") ||
        line.starts_with("NULL value in prefs.") ||
        (line.starts_with("non-") && line.find(" value in prefs.") != std::string_view::npos);
    if (!aboutARow) return false;
    from = end + 1;
  }
  return true;
}

struct Layout {
  bool isNew = false;
  int version = 0;
};

// Checks the file holds our table and nothing else. A file with a newer version is only read for
// its version: what a newer program keeps is its own business.
std::optional<Problem> checkLayout(sqlite3* db, Layout& layout) {
  std::string version;
  if (const int rc = queryText(db, "PRAGMA user_version", version); rc != SQLITE_OK) {
    return problemFrom(rc, sqlite3_errmsg(db));
  }
  layout.version = std::stoi(version);
  if (layout.version > kSchemaVersion) {
    return Problem{Problem::NewerVersion, "schema version " + version + ", this program reads " +
                                              std::to_string(kSchemaVersion)};
  }
  std::string health, objectCount, table;
  if (const int rc = queryText(db, "PRAGMA quick_check", health); rc != SQLITE_OK) {
    return problemFrom(rc, sqlite3_errmsg(db));
  }
  // How many objects the file holds and our table's definition, in one look at the schema.
  SqliteStatement schema;
  int rc = prepare(
      db, "SELECT count(*), max(CASE WHEN name = 'prefs' THEN sql END) FROM sqlite_schema", schema);
  if (rc == SQLITE_OK) rc = sqlite3_step(schema.get());
  if (rc != SQLITE_ROW) return problemFrom(rc, sqlite3_errmsg(db));
  objectCount = columnString(schema.get(), 0);
  table = columnString(schema.get(), 1);
  layout.isNew = layout.version == 0 && objectCount == "0";
  if (layout.isNew) return std::nullopt;
  if (layout.version == 0) return Problem{Problem::Invalid, "it holds another program's tables"};
  if (table != kCreateTable || objectCount != "1") {
    return Problem{Problem::Invalid, "unexpected tables"};
  }
  if (health != "ok" && !reportsOnlyUnreadableRows(health)) {
    // Its report spans lines; the log wants one.
    std::replace(health.begin(), health.end(), '\n', ' ');
    return Problem{Problem::Invalid, "damaged: " + health};
  }
  return std::nullopt;
}

bool hasPrefsTable(sqlite3* db) {
  std::string count;
  return queryText(db, "SELECT count(*) FROM sqlite_schema WHERE name = 'prefs'", count) ==
             SQLITE_OK &&
         count == "1";
}

struct LeftOut {
  std::string key;
  std::string why;
};

std::string whyUnreadable(sqlite3_stmt* row) {
  switch (sqlite3_column_type(row, 1)) {
    case SQLITE_INTEGER:
      return "an integer beyond 32 bits";
    case SQLITE_FLOAT:
      return "a real number where an integer or a text belongs";
    case SQLITE_BLOB:
      return "a blob where an integer or a text belongs";
    default:
      return "no value";
  }
}

// Loads every row the store can hold; the others are listed in leftOut.
int loadRows(sqlite3* db, MemoryPrefStore& store, std::vector<LeftOut>& leftOut) {
  SqliteStatement select;
  const std::string sql = "SELECT key, value, " + std::string(kReadableRow) + " FROM prefs";
  if (const int rc = prepare(db, sql, select); rc != SQLITE_OK) return rc;
  int rc;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    sqlite3_stmt* row = select.get();
    if (sqlite3_column_int(row, 2) == 0) {
      leftOut.push_back({columnString(row, 0), whyUnreadable(row)});
    } else if (sqlite3_column_type(row, 1) == SQLITE_INTEGER) {
      store.loadValue(columnString(row, 0), static_cast<int32_t>(sqlite3_column_int64(row, 1)));
    } else {
      store.loadValue(columnString(row, 0), columnString(row, 1));
    }
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Copies the open file's pages, as they read now, to a new file: every row as it is, without the
// statements a VACUUM INTO would compile for it.
std::string copyTo(sqlite3* db, const fs::path& target) {
  sqlite3* raw = nullptr;
  const int rc =
      sqlite3_open_v2(target.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  SqliteDb copy(raw);
  if (rc != SQLITE_OK) return raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
  sqlite3_backup* backup = sqlite3_backup_init(raw, "main", db, "main");
  if (!backup) return sqlite3_errmsg(raw);
  const int stepped = sqlite3_backup_step(backup, -1);
  // Finishing reports errors, not a copy left unfinished because a file was busy.
  if (sqlite3_backup_finish(backup) != SQLITE_OK) return sqlite3_errmsg(raw);
  return stepped == SQLITE_DONE ? std::string() : sqlite3_errstr(stepped);
}

// Writes a copy of the whole file, unreadable rows included, beside it; then takes those rows
// out of the file. Empty on success, otherwise why not.
std::string setUnreadableRowsAside(sqlite3* db, const fs::path& file, fs::path& copy) {
  std::error_code error;
  copy = freeNameBeside(file, "unreadable-rows");
  if (std::string failure = copyTo(db, copy); !failure.empty()) {
    fs::remove(copy, error);  // what was copied of it is no copy
    return failure;
  }
  return execute(db, "DELETE FROM prefs WHERE NOT " + std::string(kReadableRow));
}

// SQLite's normal locking: with the write-ahead log, other programs (a reader, a backup tool) may
// read the file while it is open here. A second writer is kept out by the lock file instead.
SqliteDb openConnection(const fs::path& file, int& rc) {
  sqlite3* raw = nullptr;
  rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  SqliteDb db(raw);
  if (rc == SQLITE_OK) rc = sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  return db;
}

// The lock file beside the store: profile.db has profile.lock.
fs::path lockFileOf(const fs::path& file) {
  fs::path lock = file;
  return lock.replace_extension(".lock");
}

void logLeftOut(Log& log, const fs::path& file, const std::vector<LeftOut>& leftOut,
                const std::string& keptWhere) {
  for (const LeftOut& row : leftOut) {
    log.write("prefs: left out key \"" + row.key + "\" of " + file.string() + " (" + row.why +
              "); " + keptWhere);
  }
}

// The file as an SQLite address, so that it can carry the open's options.
std::string fileUri(const fs::path& file, std::string_view options) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const unsigned char c : fs::absolute(file).string()) {
    if (c == '%' || c == '?' || c == '#' || c <= ' ' || c >= 0x7f) {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    } else {
      uri += static_cast<char>(c);
    }
  }
  return uri + "?" + std::string(options);
}

struct Salvaged {
  std::map<std::string, MemoryPrefStore::Value> rows;
  std::optional<int64_t> total;  // the rows the file held, when it could still count them
};

// The keys just past every key starting with key's first n characters, longest first: where a
// scan may pick up again after a damaged stretch that began after key.
std::vector<std::string> resumePoints(const std::string& key) {
  std::vector<std::string> points;
  for (size_t n = key.size(); n > 0; --n) {
    std::string point = key.substr(0, n);
    // Bumping the last character; one at the top has no key just past it at this length.
    if (static_cast<unsigned char>(point.back()) == 0xff) continue;
    point.back() = static_cast<char>(static_cast<unsigned char>(point.back()) + 1);
    points.push_back(std::move(point));
  }
  return points;
}

// Every row of a damaged file that can still be read, one at a time: scanning in key order, and
// past each damaged stretch from the nearest key beyond it that can be reached; then from the end
// backwards, for what lies past a stretch no key reaches over.
Salvaged salvageRows(const fs::path& damaged) {
  Salvaged salvaged;
  sqlite3* raw = nullptr;
  sqlite3_open_v2(fileUri(damaged, "mode=ro&immutable=1").c_str(), &raw,
                  SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  SqliteDb db(raw);
  std::string version;
  if (!raw || queryText(raw, "PRAGMA user_version", version) != SQLITE_OK ||
      version != std::to_string(kSchemaVersion)) {
    return salvaged;  // not this store's file, or nothing of it is readable
  }
  const std::string readable = std::string(kReadableRow);
  SqliteStatement forward, backward;
  if (prepare(raw, "SELECT key, value, " + readable + " FROM prefs WHERE key >= ?1 ORDER BY key",
              forward) != SQLITE_OK ||
      prepare(raw, "SELECT key, value, " + readable + " FROM prefs ORDER BY key DESC", backward) !=
          SQLITE_OK) {
    return salvaged;
  }
  // Steps a scan to its end or its first error; false on an error. last is the last key read.
  auto scan = [&](sqlite3_stmt* statement, std::string& last) {
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
      last = columnString(statement, 0);
      if (sqlite3_column_int(statement, 2) == 0) continue;
      if (sqlite3_column_type(statement, 1) == SQLITE_INTEGER) {
        salvaged.rows.insert_or_assign(last,
                                       static_cast<int32_t>(sqlite3_column_int64(statement, 1)));
      } else {
        salvaged.rows.insert_or_assign(last, columnString(statement, 1));
      }
    }
    sqlite3_reset(statement);
    return rc == SQLITE_DONE;
  };

  std::string from;                  // the forward scan's start: every key at or after it
  std::vector<std::string> pending;  // where to try next after a damaged stretch
  for (int skips = 0; skips <= kSalvageSkips; ++skips) {
    sqlite3_bind_text(forward.get(), 1, from.data(), static_cast<int>(from.size()),
                      SQLITE_TRANSIENT);
    std::string last;
    if (scan(forward.get(), last)) break;
    if (!last.empty())
      pending = resumePoints(last);
    else if (pending.empty())
      pending = resumePoints(from);
    if (pending.empty()) break;
    from = pending.front();
    pending.erase(pending.begin());
  }
  std::string last;
  scan(backward.get(), last);
  std::string count;
  if (queryText(raw, "SELECT count(*) FROM prefs", count) == SQLITE_OK && !count.empty())
    salvaged.total = std::stoll(count);
  return salvaged;
}

// Loads a file read-only into the store; empty on success, otherwise why not.
std::string readOnlyInto(const fs::path& file, std::string_view options, MemoryPrefStore& store,
                         std::vector<LeftOut>& leftOut) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(fileUri(file, options).c_str(), &raw,
                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  SqliteDb db(raw);
  if (rc == SQLITE_OK) rc = sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  if (rc == SQLITE_OK)
    rc = sqlite3_exec(raw, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
  Layout layout;
  if (auto problem = checkLayout(raw, layout); problem && problem->kind != Problem::NewerVersion) {
    return problem->reason;
  }
  // A newer program's tables may be anything; what cannot be read of them is simply not there.
  if (layout.version > kSchemaVersion && !hasPrefsTable(raw)) return {};
  rc = loadRows(raw, store, leftOut);
  return rc == SQLITE_OK ? std::string() : std::string(sqlite3_errmsg(raw));
}

// Reads what it can of a file this program must not change, into a store that saves nothing.
std::unique_ptr<PrefStore> readWithoutChanging(const fs::path& file, Log& log, PrefAccess access) {
  // A journal-mode file wants its journal index beside it, which an unwritable folder may not
  // hold; read as unchanging, it needs none (this program reads it once and lets go).
  std::string reason;
  for (std::string_view options : {"mode=ro", "mode=ro&immutable=1"}) {
    auto store = std::make_unique<MemoryPrefStore>(access);
    std::vector<LeftOut> leftOut;
    reason = readOnlyInto(file, options, *store, leftOut);
    if (reason.empty()) {
      logLeftOut(log, file, leftOut, "it stays in the file, which is not changed");
      return store;
    }
  }
  log.write("prefs: could not read " + file.string() + " (" + reason +
            "); it is left as it is and preferences start empty");
  return std::make_unique<MemoryPrefStore>(access);
}

}  // namespace

std::unique_ptr<PrefStore> SqlitePrefStore::open(const fs::path& file, Log& log) {
  const std::string where = file.string();
  auto inMemory = [&](PrefAccess access, const std::string& reason) {
    log.write("prefs: cannot use " + where + " (" + reason +
              "); preferences are kept in memory only and will not be saved");
    return std::make_unique<MemoryPrefStore>(access, reason);
  };
  std::error_code error;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  if (error && !fs::is_directory(file.parent_path())) {
    return inMemory(PrefAccess::Unusable, "cannot create its folder: " + error.message());
  }
  if (fs::exists(file, error) && !fs::is_regular_file(file, error)) {
    return inMemory(PrefAccess::Unusable, "not a regular file");
  }
  if (!canWrite(file)) {
    if (!fs::exists(file, error)) return inMemory(PrefAccess::Unusable, "its folder is read-only");
    return readWithoutChanging(file, log, PrefAccess::ReadOnly);
  }

  FileLock lock;
  std::string lockFailure;
  switch (lock.take(lockFileOf(file), kBusyTimeoutMs, lockFailure)) {
    case FileLock::Outcome::Taken:
      break;
    case FileLock::Outcome::HeldElsewhere:
      return inMemory(PrefAccess::Busy, "another copy of this program has it open");
    case FileLock::Outcome::Failed:
      return inMemory(PrefAccess::Unusable,
                      "cannot lock " + lockFileOf(file).string() + ": " + lockFailure);
  }
  OpenProblem problem;
  if (auto store = tryOpen(file, log, lock, problem)) return store;
  switch (problem.kind) {
    case OpenProblem::Busy:
      return inMemory(PrefAccess::Unusable, "another program is writing it: " + problem.reason);
    case OpenProblem::NewerVersion:
      return readWithoutChanging(file, log, PrefAccess::NewerVersion);
    case OpenProblem::ReadOnly:
      return readWithoutChanging(file, log, PrefAccess::ReadOnly);
    case OpenProblem::Unusable:
      return inMemory(PrefAccess::Unusable, problem.reason);
    case OpenProblem::Invalid:
      break;
  }
  const std::optional<fs::path> movedTo = moveAside(file, error);
  if (!movedTo) {
    return inMemory(PrefAccess::Unusable, "not a valid preference store (" + problem.reason +
                                              ") and moving it aside failed: " + error.message());
  }
  log.write("prefs: " + where + " is not a valid preference store (" + problem.reason +
            "); moved it to " + movedTo->string() + " and started again from what it still held");
  // A store that failed while loading let go of the lock with it.
  if (!lock.held() &&
      lock.take(lockFileOf(file), kBusyTimeoutMs, lockFailure) != FileLock::Outcome::Taken) {
    return inMemory(PrefAccess::Busy, "another copy of this program has it open");
  }
  Salvaged salvaged = salvageRows(*movedTo);
  std::unique_ptr<PrefStore> store = tryOpen(file, log, lock, problem);
  if (!store) store = inMemory(PrefAccess::Unusable, problem.reason);
  // The rows carried over are this run's changes: the first commit writes them to the new file.
  for (auto& [key, value] : salvaged.rows) {
    if (const int32_t* number = std::get_if<int32_t>(&value))
      store->setInt(key, *number);
    else
      store->setString(key, std::get<std::string>(value));
  }
  store->commit();
  const size_t kept = salvaged.rows.size();
  const std::string lost =
      salvaged.total ? std::to_string(std::max<int64_t>(0, *salvaged.total - int64_t(kept)))
                     : std::string("an unknown number of");
  log.write("prefs: kept " + std::to_string(kept) + " rows of the damaged " + where + "; " + lost +
            " rows could not be read (they stay in " + movedTo->string() + ")");
  return store;
}

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::tryOpen(const fs::path& file, Log& log,
                                                          FileLock& lock, OpenProblem& problem) {
  int rc;
  SqliteDb db = openConnection(file, rc);
  sqlite3* raw = db.get();
  auto failed = [&](int code, std::string reason) {
    problem = problemFrom(code, std::move(reason));
    return nullptr;
  };
  if (rc != SQLITE_OK) return failed(rc, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
  if (sqlite3_db_readonly(raw, "main") == 1) return failed(SQLITE_READONLY, "opened read-only");

  Layout layout;
  if (auto layoutProblem = checkLayout(raw, layout)) {
    problem = std::move(*layoutProblem);
    return nullptr;
  }
  // With WAL and synchronous=NORMAL a commit that returned survives the game crashing or being
  // killed; a power cut may drop the last commits but does not damage the file. FULL would add a
  // disk sync to every frame that changed something.
  rc = sqlite3_exec(raw, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL", nullptr, nullptr,
                    nullptr);
  if (rc == SQLITE_OK && layout.isNew) {
    const std::string create = "BEGIN; " + std::string(kCreateTable) +
                               "; PRAGMA user_version = " + std::to_string(kSchemaVersion) +
                               "; COMMIT";
    rc = sqlite3_exec(raw, create.c_str(), nullptr, nullptr, nullptr);
  }
  if (rc != SQLITE_OK) return failed(rc, sqlite3_errmsg(raw));

  Statements statements;
  for (const auto& [sql, out] :
       {std::pair{"BEGIN IMMEDIATE", &statements.begin}, std::pair{"COMMIT", &statements.commit},
        std::pair{"ROLLBACK", &statements.rollback},
        std::pair{"INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", &statements.upsert},
        std::pair{"DELETE FROM prefs WHERE key = ?1", &statements.erase}}) {
    if ((rc = prepare(raw, sql, *out)) != SQLITE_OK) return failed(rc, sqlite3_errmsg(raw));
  }

  std::unique_ptr<SqlitePrefStore> store(
      new SqlitePrefStore(file, log, std::move(db), std::move(statements), std::move(lock)));
  std::vector<LeftOut> leftOut;
  if ((rc = loadRows(raw, *store, leftOut)) != SQLITE_OK) return failed(rc, sqlite3_errmsg(raw));
  if (leftOut.empty()) return store;
  fs::path copy;
  if (std::string failure = setUnreadableRowsAside(raw, file, copy); !failure.empty()) {
    return failed(SQLITE_CANTOPEN,
                  "rows it cannot read, and setting them aside failed: " + failure);
  }
  logLeftOut(log, file, leftOut, "the row is kept in " + copy.string());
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
    diskFull_ = false;
    forgetChanges();
    return;
  }
  diskFull_ = (lastFailedStep_ & 0xff) == SQLITE_FULL;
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
  if (rc != SQLITE_DONE) lastFailedStep_ = sqlite3_extended_errcode(db_.get());
  sqlite3_reset(statement);
  return failure;
}

void SqlitePrefStore::rollBack() {
  if (!sqlite3_get_autocommit(db_.get())) run(statements_.rollback.get());
}

}  // namespace eng
