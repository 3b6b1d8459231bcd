#include "engine/pref_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/log.h"
#include "small_disk.h"

namespace {

namespace fs = std::filesystem;

// Runs SQL on a file the way another program (or a hand edit) would, around the store.
void runSql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  // Copied before sqlite3_free takes the text away. The file is closed before the final check too,
  // so a failed statement does not leave it held.
  const std::string message = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << message;
}

std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& file, const std::string& bytes, std::streamoff at = 0) {
  // Opening for both reading and writing keeps the bytes already there, so a patch at an offset
  // leaves the rest alone, but it fails when there is no file; the second open then creates one.
  std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
  if (!out) out.open(file, std::ios::binary | std::ios::out);
  out.seekp(at);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<fs::path> filesStartingWith(const fs::path& dir, const std::string& prefix) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
  }
  return found;
}

class PrefStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps two runs at once apart, the test name two tests. Whatever an earlier
    // run left under the same name is cleared first.
    dir_ = fs::temp_directory_path() /
           ("pref_store_test-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A store file holding gold = 5 and name = "Ada", committed and closed.
  fs::path makeValidStore(const fs::path& file) {
    // The store is destroyed on return, which releases the file. The path is handed back so that a
    // case can make a file and damage it in one expression.
    auto store = eng::PrefStore::open(file, log_);
    store->setInt("gold", 5);
    store->setString("name", "Ada");
    store->commit();
    return file;
  }

  fs::path dir_;
  eng::Log log_;
};

using Steps = std::function<void(eng::PrefStore&)>;

// One key after a series of writes, seen through several reads. The default shows when the key is
// absent and also when it holds the other kind: with the string "lots", has is true, yet getInt
// gives 0, or 42 when 42 is the default.
struct SemanticsCase {
  const char* name;
  Steps steps;
  // What key "gold" reads as afterwards.
  bool has;
  int32_t intRead;         // getInt("gold")
  int32_t intWithDefault;  // getInt("gold", 42)
  std::string stringRead;  // getString("gold", "none")
};

const std::vector<SemanticsCase> kSemantics = {
    {"absent", [](eng::PrefStore&) {}, false, 0, 42, "none"},
    {"int", [](eng::PrefStore& s) { s.setInt("gold", 7); }, true, 7, 7, "none"},
    {"string", [](eng::PrefStore& s) { s.setString("gold", "lots"); }, true, 0, 42, "lots"},
    {"empty string is a value, not absence", [](eng::PrefStore& s) { s.setString("gold", ""); },
     true, 0, 42, ""},
    {"int overwritten",
     [](eng::PrefStore& s) {
       s.setInt("gold", 1);
       s.setInt("gold", 2);
     },
     true, 2, 2, "none"},
    {"string replaced by int",
     [](eng::PrefStore& s) {
       s.setString("gold", "x");
       s.setInt("gold", 3);
     },
     true, 3, 3, "none"},
    {"int replaced by string",
     [](eng::PrefStore& s) {
       s.setInt("gold", 3);
       s.setString("gold", "x");
     },
     true, 0, 42, "x"},
    {"deleted",
     [](eng::PrefStore& s) {
       s.setInt("gold", 3);
       s.remove("gold");
     },
     false, 0, 42, "none"},
    {"deleting an absent key", [](eng::PrefStore& s) { s.remove("gold"); }, false, 0, 42, "none"},
    {"deleted then written",
     [](eng::PrefStore& s) {
       s.setInt("gold", 3);
       s.remove("gold");
       s.setString("gold", "y");
     },
     true, 0, 42, "y"},
    {"other case is another key",
     [](eng::PrefStore& s) {
       s.setInt("Gold", 1);
       s.setInt("GOLD", 2);
     },
     false, 0, 42, "none"},
    {"same letters, other cases untouched",
     [](eng::PrefStore& s) {
       s.setInt("gold", 1);
       s.setInt("Gold", 2);
       s.remove("GOLD");
     },
     true, 1, 1, "none"},
    {"deleted after a commit",
     [](eng::PrefStore& s) {
       s.setInt("gold", 3);
       s.commit();
       s.remove("gold");
     },
     false, 0, 42, "none"},
    {"kind replaced after a commit",
     [](eng::PrefStore& s) {
       s.setString("gold", "x");
       s.commit();
       s.setInt("gold", 4);
     },
     true, 4, 4, "none"},
    {"changed and changed back after a commit",
     [](eng::PrefStore& s) {
       s.setInt("gold", 5);
       s.commit();
       // Passes through 6 and ends on the committed 5, so the next commit must leave 5 in the
       // file.
       s.setInt("gold", 6);
       s.setInt("gold", 5);
     },
     true, 5, 5, "none"},
    {"re-added after a committed delete",
     [](eng::PrefStore& s) {
       s.setInt("gold", 5);
       s.commit();
       s.remove("gold");
       s.commit();
       // The second commit took the row out of the file, so the same 5 has to be written anew; a
       // store that still counted it as saved would lose it.
       s.setInt("gold", 5);
     },
     true, 5, 5, "none"},
};

void expectReads(const eng::PrefStore& store, const SemanticsCase& c, const char* where) {
  SCOPED_TRACE(std::string(c.name) + " / " + where);
  EXPECT_EQ(store.has("gold"), c.has);
  EXPECT_EQ(store.getInt("gold"), c.intRead);
  EXPECT_EQ(store.getInt("gold", 42), c.intWithDefault);
  EXPECT_EQ(store.getString("gold", "none"), c.stringRead);
  // "none" is the default asked for, and no case stores that text, so getting it back means the
  // key holds no string.
  const bool holdsString = c.stringRead != "none";
  EXPECT_EQ(store.getString("gold"), holdsString ? c.stringRead : "");
}

// The same reads in memory, in an open file store, and after committing and reopening the file.
TEST_F(PrefStoreTest, ReadsFollowWritesInMemoryOnFileAndAfterReopen) {
  int index = 0;
  for (const SemanticsCase& c : kSemantics) {
    auto memory = eng::PrefStore::inMemory();
    c.steps(*memory);
    expectReads(*memory, c, "in memory");

    const fs::path file = dir_ / ("case" + std::to_string(index++) + ".db");
    {
      auto store = eng::PrefStore::open(file, log_);
      c.steps(*store);
      expectReads(*store, c, "file, before commit");
      store->commit();
    }
    // The block above has closed the file. This temporary store lives to the end of the statement,
    // long enough for the reads.
    expectReads(*eng::PrefStore::open(file, log_), c, "file, reopened");
  }
  EXPECT_TRUE(log_.all().empty());
}

TEST_F(PrefStoreTest, AwkwardKeysStringsAndInt32ExtremesRoundTrip) {
  using Value = std::variant<int32_t, std::string>;
  // Quotes and SQL text survive when they are passed as values, not pasted into a statement. The
  // string with a nul is given its length, 10 + 1 + 3 = 14, since a plain literal would be cut at
  // the nul.
  const std::vector<std::pair<std::string, Value>> entries = {
      {"it's \"quoted\"", std::string("O'Brien said \"hi\"")},
      {"'); DROP TABLE prefs; --", std::string("'; DELETE FROM prefs; --")},
      {"玩家名称", std::string("李小龙 🐉")},
      {"", std::string("empty key")},
      {"key with\nnewline", std::string("value with\0nul", 14)},
      {"max", std::numeric_limits<int32_t>::max()},
      {"min", std::numeric_limits<int32_t>::min()},
      {"minus one", -1},
      {"zero", 0},
  };
  const fs::path file = dir_ / "profile.db";
  {
    auto store = eng::PrefStore::open(file, log_);
    for (const auto& [key, value] : entries) {
      if (const auto* number = std::get_if<int32_t>(&value)) {
        store->setInt(key, *number);
      } else {
        store->setString(key, std::get<std::string>(value));
      }
    }
    store->commit();
  }
  auto reopened = eng::PrefStore::open(file, log_);
  for (const auto& [key, value] : entries) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(reopened->has(key));
    if (const auto* number = std::get_if<int32_t>(&value)) {
      // Neither default, 12345 here nor "absent" below, is among the entries, so a lost value
      // cannot pass by accident.
      EXPECT_EQ(reopened->getInt(key, 12345), *number);
    } else {
      EXPECT_EQ(reopened->getString(key, "absent"), std::get<std::string>(value));
    }
  }
  EXPECT_TRUE(log_.all().empty());
}

TEST_F(PrefStoreTest, DestroyingTheStoreDropsWhatWasNotCommitted) {
  const fs::path file = dir_ / "profile.db";
  {
    auto store = eng::PrefStore::open(file, log_);
    store->setInt("gold", 1);
    store->setInt("kept", 7);
    store->commit();
    store->setInt("gold", 2);
    store->setInt("extra", 3);
    // The block ends with an overwrite, an addition and a removal pending. Destruction must not
    // save them, so the file keeps gold = 1 and kept = 7.
    store->remove("kept");
  }
  auto reopened = eng::PrefStore::open(file, log_);
  EXPECT_EQ(reopened->getInt("gold"), 1);
  EXPECT_FALSE(reopened->has("extra"));
  EXPECT_EQ(reopened->getInt("kept"), 7);
}

TEST_F(PrefStoreTest, MissingFoldersAreCreated) {
  const fs::path file = dir_ / "saves" / "player one" / "profile.db";
  {
    auto store = eng::PrefStore::open(file, log_);
    store->setInt("gold", 9);
    store->commit();
  }
  EXPECT_TRUE(fs::is_regular_file(file));
  EXPECT_EQ(eng::PrefStore::open(file, log_)->getInt("gold"), 9);
  EXPECT_TRUE(log_.all().empty());
}

struct InvalidFileCase {
  const char* name;
  std::function<void(const fs::path&)> make;
  bool rowsReadable = false;  // the store's rows could still be read, and are carried over
};

TEST_F(PrefStoreTest, InvalidFilesAreMovedAsideAndReplacedByWhatTheyStillHold) {
  const std::vector<InvalidFileCase> cases = {
      {"not SQLite", [](const fs::path& f) { writeBytes(f, "gold=5\nname=Ada\n"); }},
      {"damaged header",
       [this](const fs::path& f) { writeBytes(makeValidStore(f), "not a database!!"); }},
      {"damaged table pages",
       [this](const fs::path& f) {
         makeValidStore(f);
         writeBytes(f, std::string(4096, '\xab'), 4096);
       }},
      {"another program's database",
       [](const fs::path& f) { runSql(f, "CREATE TABLE players (id INTEGER, gold INTEGER)"); }},
      {"same version, other table layout",
       [](const fs::path& f) {
         runSql(f,
                "CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT); PRAGMA user_version = 1");
       }},
      {"an extra table",
       [this](const fs::path& f) { runSql(makeValidStore(f), "CREATE TABLE cheats (code TEXT)"); },
       true},
  };
  for (const InvalidFileCase& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = dir_ / c.name;
    fs::create_directories(folder);
    const fs::path file = folder / "profile.db";
    c.make(file);
    const std::string original = readBytes(file);
    log_.takeNew();

    {
      auto store = eng::PrefStore::open(file, log_);
      EXPECT_EQ(store->has("gold"), c.rowsReadable);
      EXPECT_EQ(store->getString("name"), c.rowsReadable ? "Ada" : "");
      store->setInt("fresh", 1);
      store->commit();
    }

    const std::vector<fs::path> moved = filesStartingWith(folder, "profile.db.bad-");
    ASSERT_EQ(moved.size(), 1u);
    // profile.db.bad-YYYYMMDD-HHMMSS
    EXPECT_EQ(moved[0].filename().string().size(), std::string("profile.db.bad-").size() + 15);
    EXPECT_EQ(readBytes(moved[0]), original);
    const std::vector<std::string> lines = log_.takeNew();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(file.string() + " is not a valid preference store"), std::string::npos)
        << lines[0];
    EXPECT_NE(lines[0].find("moved it to " + moved[0].string()), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(c.rowsReadable ? "kept 2 rows" : "kept 0 rows"), std::string::npos)
        << lines[1];

    // The replacement is a working store that reopens without complaint.
    auto reopened = eng::PrefStore::open(file, log_);
    EXPECT_EQ(reopened->getInt("fresh"), 1);
    EXPECT_EQ(reopened->getInt("gold"), c.rowsReadable ? 5 : 0);
    EXPECT_TRUE(log_.takeNew().empty());
  }
}

TEST_F(PrefStoreTest, ASecondBadFileInTheSameSecondDoesNotOverwriteTheFirst) {
  const fs::path file = dir_ / "profile.db";
  writeBytes(file, "first bad file");
  eng::PrefStore::open(file, log_);
  fs::remove(file);
  writeBytes(file, "second bad file");
  eng::PrefStore::open(file, log_);

  std::vector<std::string> contents;
  for (const fs::path& moved : filesStartingWith(dir_, "profile.db.bad-")) {
    contents.push_back(readBytes(moved));
  }
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first bad file", "second bad file"}));
}

// One damaged page costs only the rows on it: every row on the pages around it, before and after
// it in key order, is carried into the new store; the damaged file stays whole beside it.
TEST_F(PrefStoreTest, ADamagedPageLosesOnlyItsOwnRows) {
  const fs::path file = dir_ / "profile.db";
  {
    auto store = eng::PrefStore::open(file, log_);
    store->setInt("GOLD", 20);
    store->setString("PLAYER", "Ada");
    for (int i = 0; i < 2000; ++i)
      store->setString("k" + std::to_string(10000 + i), std::string(100, 'v'));
    store->setInt("zz-last", 7);
    store->commit();
  }
  runSql(file, "PRAGMA wal_checkpoint(TRUNCATE)");
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* q = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT (SELECT page_count FROM pragma_page_count), "
                     "(SELECT rootpage FROM sqlite_schema WHERE name = 'prefs')",
                     -1, &q, nullptr);
  ASSERT_EQ(sqlite3_step(q), SQLITE_ROW);
  const int pages = sqlite3_column_int(q, 0), root = sqlite3_column_int(q, 1);
  sqlite3_finalize(q);
  sqlite3_close(db);
  ASSERT_GT(pages, 20);
  const int damagedPage = pages / 2 == root ? pages / 2 + 1 : pages / 2;
  writeBytes(file, std::string(4096, '\xab'), std::streamoff(damagedPage - 1) * 4096);
  const std::string damaged = readBytes(file);
  log_.takeNew();

  auto store = eng::PrefStore::open(file, log_);
  EXPECT_EQ(store->access(), eng::PrefAccess::Saved);
  EXPECT_EQ(store->getInt("GOLD"), 20);
  EXPECT_EQ(store->getString("PLAYER"), "Ada");
  EXPECT_EQ(store->getInt("zz-last"), 7);
  int kept = 0;
  for (int i = 0; i < 2000; ++i) kept += store->has("k" + std::to_string(10000 + i));
  EXPECT_GT(kept, 1900);  // a page holds a few dozen of these rows
  EXPECT_LT(kept, 2000);
  const std::vector<fs::path> aside = filesStartingWith(dir_, "profile.db.bad-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(readBytes(aside[0]), damaged);
  const std::vector<std::string> lines = log_.takeNew();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[1].find("kept " + std::to_string(kept + 3) + " rows"), std::string::npos)
      << lines[1];
  // What was carried over is saved: it reads back after a restart.
  store.reset();
  EXPECT_EQ(eng::PrefStore::open(file, log_)->getString("PLAYER"), "Ada");
}

// Damaged files are each kept under a name of their own, the newest five of them.
TEST_F(PrefStoreTest, TheNewestFiveDamagedFilesAreKept) {
  const fs::path file = dir_ / "profile.db";
  for (int n = 1; n <= 7; ++n) {
    fs::remove(file);
    writeBytes(file, "damaged file " + std::to_string(n));
    eng::PrefStore::open(file, log_);
  }
  std::vector<std::string> contents;
  for (const fs::path& moved : filesStartingWith(dir_, "profile.db.bad-"))
    if (!moved.string().ends_with("-wal") && !moved.string().ends_with("-shm"))
      contents.push_back(readBytes(moved));
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents,
            (std::vector<std::string>{"damaged file 3", "damaged file 4", "damaged file 5",
                                      "damaged file 6", "damaged file 7"}));
}

// The journal beside a damaged file belongs to it, so none of it is replayed into the new store.
// A program killed while it had the file open leaves it behind.
TEST_F(PrefStoreTest, TheJournalBesideABadFileIsNotReplayedIntoTheNewStore) {
  const fs::path file = makeValidStore(dir_ / "profile.db");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    sqlite3* killed = nullptr;
    sqlite3_open(file.c_str(), &killed);
    sqlite3_exec(killed, "INSERT INTO prefs VALUES ('from journal', 1)", nullptr, nullptr, nullptr);
    _exit(0);  // without closing, as a kill would
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(fs::exists(dir_ / "profile.db-wal"));
  writeBytes(file, "not a database!!");

  {
    auto store = eng::PrefStore::open(file, log_);
    EXPECT_FALSE(store->has("from journal"));
    EXPECT_FALSE(store->has("gold"));
    store->setInt("fresh", 1);
    store->commit();
  }
  // The journal went with the damaged file (or into it, as SQLite closed it), never into the
  // new store.
  EXPECT_EQ(filesStartingWith(dir_, "profile.db.bad-").size() +
                filesStartingWith(dir_, "profile.db-").size(),
            filesStartingWith(dir_, "profile.db.bad-").size());
  auto reopened = eng::PrefStore::open(file, log_);
  EXPECT_FALSE(reopened->has("from journal"));
  EXPECT_EQ(reopened->getInt("fresh"), 1);
}

TEST_F(PrefStoreTest, AnUnusablePathLeavesAWorkingStoreInMemory) {
  // Two paths that can be neither opened nor created: in the first a plain file stands where the
  // folder should be, in the second a folder stands where the file should be.
  writeBytes(dir_ / "a file", "in the way");
  fs::create_directories(dir_ / "a folder" / "profile.db");
  for (const fs::path& file : {dir_ / "a file" / "profile.db", dir_ / "a folder" / "profile.db"}) {
    SCOPED_TRACE(file.string());
    log_.takeNew();
    auto store = eng::PrefStore::open(file, log_);
    store->setInt("gold", 5);
    store->commit();
    EXPECT_EQ(store->getInt("gold"), 5);

    const std::vector<std::string> lines = log_.takeNew();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("cannot use " + file.string()), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("kept in memory only"), std::string::npos) << lines[0];
  }
  // Unlike an invalid file, a folder in the way is not moved aside.
  EXPECT_TRUE(fs::is_directory(dir_ / "a folder" / "profile.db"));
}

// Another program holding the file is no reason to throw the player's settings away, nor to play
// on a copy that cannot be saved: a second copy of the store is told apart by the lock file and
// is busy; a program writing the file keeps the store from reading it. Either way nothing is read
// and the file is left alone.
TEST_F(PrefStoreTest, AFileHeldByAnotherStoreOrWriterIsLeftAlone) {
  const fs::path file = makeValidStore(dir_ / "profile.db");
  using Holder = std::function<std::function<void()>()>;  // takes the file, returns its release
  struct Case {
    const char* name;
    Holder hold;
    eng::PrefAccess access;
    const char* logged;
  };
  const Case cases[] = {
      {"a second copy of the store",
       [&] {
         auto first =
             std::make_shared<std::unique_ptr<eng::PrefStore>>(eng::PrefStore::open(file, log_));
         EXPECT_EQ((*first)->access(), eng::PrefAccess::Saved);
         return [first] { first->reset(); };
       },
       eng::PrefAccess::Busy, " (another copy of this program has it open)"},
      {"another program's exclusive lock",
       [&] {
         sqlite3* other = nullptr;
         EXPECT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
         EXPECT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr,
                                nullptr, nullptr),
                   SQLITE_OK);
         return [other] {
           sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
           sqlite3_close(other);
         };
       },
       eng::PrefAccess::Unusable, " (another program is writing it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_.takeNew();
    const std::function<void()> release = c.hold();
    {
      auto store = eng::PrefStore::open(file, log_);
      EXPECT_EQ(store->access(), c.access);
      EXPECT_FALSE(store->has("gold"));
      store->setInt("gold", 1);
      store->commit();
      const std::vector<std::string> lines = log_.takeNew();
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_NE(lines[0].find("cannot use " + file.string() + c.logged), std::string::npos)
          << lines[0];
    }
    release();
    EXPECT_TRUE(filesStartingWith(dir_, "profile.db.bad-").empty());
    auto after = eng::PrefStore::open(file, log_);
    EXPECT_EQ(after->access(), eng::PrefAccess::Saved);
    EXPECT_EQ(after->getInt("gold"), 5);
  }
}

// A program reading the file (a tool looking in, a backup) neither blocks the store nor is
// blocked by it: both read, and the store's commits go on.
TEST_F(PrefStoreTest, OtherProgramsMayReadTheFileWhileTheStoreHasItOpen) {
  const fs::path file = makeValidStore(dir_ / "profile.db");
  sqlite3* reader = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  auto readGold = [&] {
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(reader, "SELECT value FROM prefs WHERE key = 'gold'", -1, &select, nullptr);
    const int rc = sqlite3_step(select);
    const int gold = rc == SQLITE_ROW ? sqlite3_column_int(select, 0) : -rc;
    sqlite3_finalize(select);
    return gold;
  };
  // A reader that keeps a read open while the store starts.
  ASSERT_EQ(sqlite3_exec(reader, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_EQ(readGold(), 5);
  auto store = eng::PrefStore::open(file, log_);
  EXPECT_EQ(store->access(), eng::PrefAccess::Saved);
  EXPECT_EQ(store->getInt("gold"), 5);
  store->setInt("gold", 6);
  store->commit();
  EXPECT_EQ(readGold(), 5);  // its read still sees what it began with
  sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
  EXPECT_EQ(readGold(), 6);
  sqlite3_close(reader);
  EXPECT_TRUE(log_.takeNew().empty());
}

// The file size limit stands in for a full disk: writes beyond it fail as they would there.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // A write past the limit raises SIGXFSZ, whose default action ends the process. With the
    // signal ignored the write fails with an error instead, which is what the store has to handle.
    previousHandler_ = signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limit = previous_;
    // Just the soft limit is lowered: raising it again up to the hard limit needs no privilege, so
    // the destructor can restore it.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit previous_{};
  sighandler_t previousHandler_;
};

TEST_F(PrefStoreTest, AFailedCommitIsLoggedOnceAndRetriedWithNothingLost) {
  const fs::path file = makeValidStore(dir_ / "profile.db");
  auto store = eng::PrefStore::open(file, log_);
  {
    // Set after the store is open, so the commits are what meets the limit, not the opening.
    FileSizeLimit diskFull(1024);

    // Nothing changed (writing the value a key holds is no change): the file is never touched.
    store->setInt("gold", 5);
    store->commit();
    EXPECT_TRUE(log_.takeNew().empty());

    store->setInt("gold", 6);
    store->remove("name");
    store->commit();
    std::vector<std::string> lines = log_.takeNew();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("could not save to " + file.string()), std::string::npos) << lines[0];
    store->commit();  // still full: retried, not logged again
    EXPECT_TRUE(log_.takeNew().empty());
    EXPECT_EQ(store->getInt("gold"), 6);
  }
  // The limit went with the block above. Two commits failed under it, hence the 2 in the message;
  // the earlier one with nothing to save does not count.
  store->commit();
  std::vector<std::string> lines = log_.takeNew();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("again after 2 failed commits"), std::string::npos) << lines[0];

  // Closed first, since a store still open would make the next one busy.
  store.reset();
  auto reopened = eng::PrefStore::open(file, log_);
  EXPECT_EQ(reopened->getInt("gold"), 6);
  EXPECT_FALSE(reopened->has("name"));
}

// What a failing commit met stays readable for the game to show, the disk being full told apart,
// until a commit saves the waiting writes.
TEST_F(PrefStoreTest, AFailingSaveSaysWhyUntilASaveSucceeds) {
  test_disk::SmallDisk disk(dir_ / "disk", 512 << 10);
  if (!disk.mounted()) GTEST_SKIP() << "mounting a small disk needs the superuser";
  const fs::path file = disk.path() / "profile.db";
  auto store = eng::PrefStore::open(file, log_);
  store->setInt("CASH", 5);
  store->commit();
  EXPECT_EQ(store->saveFailure(), "");
  disk.fill();
  store->setInt("CASH", 777);
  store->commit();
  EXPECT_NE(store->saveFailure().find("full"), std::string::npos) << store->saveFailure();
  EXPECT_TRUE(store->diskFull());
  store->commit();
  EXPECT_TRUE(store->diskFull());
  disk.free();
  store->commit();
  EXPECT_EQ(store->saveFailure(), "");
  EXPECT_FALSE(store->diskFull());
  store.reset();
  EXPECT_EQ(eng::PrefStore::open(file, log_)->getInt("CASH"), 777);
}

// A row that breaks the table's rule (written by a tool that switched the rule off) costs the
// player that row only: the rest is read, the row waits in a copy beside the file, the log names
// it.
TEST_F(PrefStoreTest, UnreadableRowsAreLeftOutAndKeptInACopyBeside) {
  const fs::path file = makeValidStore(dir_ / "profile.db");
  runSql(file,
         "PRAGMA ignore_check_constraints = ON; "
         "INSERT INTO prefs VALUES ('huge', 5000000000), ('ratio', 0.5), ('picture', x'00ff')");
  {
    auto store = eng::PrefStore::open(file, log_);
    EXPECT_EQ(store->access(), eng::PrefAccess::Saved);
    EXPECT_EQ(store->getInt("gold"), 5);
    EXPECT_EQ(store->getString("name"), "Ada");
    for (const char* key : {"huge", "ratio", "picture"}) EXPECT_FALSE(store->has(key)) << key;
    store->setInt("gold", 6);
    store->commit();
  }
  const std::vector<fs::path> copies = filesStartingWith(dir_, "profile.db.unreadable-rows-");
  ASSERT_EQ(copies.size(), 1u);
  const std::vector<std::string> lines = log_.takeNew();
  ASSERT_EQ(lines.size(), 3u);
  const std::vector<std::pair<std::string, std::string>> wanted = {
      {"huge", "an integer beyond 32 bits"}, {"picture", "a blob"}, {"ratio", "a real number"}};
  for (size_t i = 0; i < wanted.size(); ++i) {
    EXPECT_NE(lines[i].find("left out key \"" + wanted[i].first + "\" of " + file.string() + " (" +
                            wanted[i].second),
              std::string::npos)
        << lines[i];
    EXPECT_NE(lines[i].find("kept in " + copies[0].string()), std::string::npos) << lines[i];
  }
  EXPECT_TRUE(filesStartingWith(dir_, "profile.db.bad-").empty());

  // The copy holds every row as it was; the file holds the readable ones and opens clean.
  sqlite3* copy = nullptr;
  ASSERT_EQ(sqlite3_open(copies[0].c_str(), &copy), SQLITE_OK);
  sqlite3_stmt* rows = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(copy,
                               "SELECT group_concat(key || '=' || quote(value), ' ') FROM "
                               "(SELECT * FROM prefs ORDER BY key)",
                               -1, &rows, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(rows), SQLITE_ROW);
  EXPECT_EQ(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)),
            std::string("gold=5 huge=5000000000 name='Ada' picture=X'00FF' ratio=0.5"));
  sqlite3_finalize(rows);
  sqlite3_close(copy);
  auto reopened = eng::PrefStore::open(file, log_);
  EXPECT_EQ(reopened->getInt("gold"), 6);
  EXPECT_FALSE(reopened->has("huge"));
  EXPECT_TRUE(log_.takeNew().empty());
}

// A newer game's profile is read for play but never changed: the next newer game finds it as it
// left it.
TEST_F(PrefStoreTest, ANewerVersionsFileIsReadButNeverChanged) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    bool readsGold;
  };
  const std::vector<Case> cases = {
      {"our table, a higher version",
       [this](const fs::path& f) { runSql(makeValidStore(f), "PRAGMA user_version = 2"); }, true},
      {"tables of its own",
       [](const fs::path& f) {
         runSql(f, "CREATE TABLE settings (name TEXT, data BLOB); PRAGMA user_version = 7");
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = dir_ / c.name;
    fs::create_directories(folder);
    const fs::path file = folder / "profile.db";
    c.make(file);
    const std::string original = readBytes(file);
    log_.takeNew();
    {
      auto store = eng::PrefStore::open(file, log_);
      EXPECT_EQ(store->access(), eng::PrefAccess::NewerVersion);
      EXPECT_EQ(store->getInt("gold"), c.readsGold ? 5 : 0);
      store->setInt("gold", 9);
      store->remove("name");
      store->commit();
      EXPECT_EQ(store->getInt("gold"), 9);  // play goes on in memory
    }
    EXPECT_TRUE(log_.takeNew().empty());
    EXPECT_EQ(readBytes(file), original);
    // Nothing beside it but the game's lock file.
    for (const auto& entry : fs::directory_iterator(folder))
      EXPECT_TRUE(entry.path() == file || entry.path().filename() == "profile.lock")
          << entry.path() << " left beside it";
  }
}

// Run in a child process as a user who cannot write the folder: the superuser can write anywhere
// on a writable medium, whatever the folder's permissions.
TEST_F(PrefStoreTest, AFileInAFolderThatCannotBeWrittenIsReadAndNothingIsSaved) {
  const fs::path folder = dir_ / "shelf";
  fs::create_directories(folder);
  const fs::path file = makeValidStore(folder / "profile.db");
  const std::string original = readBytes(file);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  EXPECT_EXIT(
      {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        eng::Log log;
        auto store = eng::PrefStore::open(file, log);
        const bool readOnly = store->access() == eng::PrefAccess::ReadOnly;
        const bool read = store->getInt("gold") == 5 && store->getString("name") == "Ada";
        store->setInt("gold", 6);
        store->commit();
        for (const std::string& line : log.all()) fprintf(stderr, "log: %s\n", line.c_str());
        fprintf(stderr, "read-only %d, read %d, lines %zu\n", readOnly, read, log.all().size());
        _exit(0);
      },
      ::testing::ExitedWithCode(0), "read-only 1, read 1, lines 0");
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
  EXPECT_EQ(readBytes(file), original);
  // Nothing beside it but the lock file the store made while the folder could still be written.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
  EXPECT_TRUE(fs::exists(folder / "profile.lock"));
}

}  // namespace
