// The preference store's per-frame costs, beside the naive alternative of letting SQLite commit
// every write on its own (one INSERT OR REPLACE per key, no transaction), on the same machine.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/pref_store.h"

namespace {

namespace fs = std::filesystem;

constexpr int kStoredKeys = 200;
constexpr int kWritesPerFrame = 10;

// A folder under /tmp for one benchmark, removed afterwards.
class TempFolder {
 public:
  explicit TempFolder(const std::string& name)
      : path_(fs::temp_directory_path() /
              ("pref_store_bench-" + std::to_string(getpid()) + "-" + name)) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempFolder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::vector<std::string> keyNames(int count) {
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) keys.push_back("stats.mission" + std::to_string(i) + ".kills");
  return keys;
}

void BM_GetIntHit(benchmark::State& state) {
  TempFolder folder("get");
  eng::Log log;
  auto store = eng::PrefStore::open(folder.path() / "profile.db", log);
  const std::vector<std::string> keys = keyNames(kStoredKeys);
  for (int i = 0; i < kStoredKeys; ++i) store->setInt(keys[i], i);
  store->commit();
  const std::string& key = keys[kStoredKeys / 2];
  for (auto _ : state) benchmark::DoNotOptimize(store->getInt(key));
}
BENCHMARK(BM_GetIntHit);

// One iteration is one frame: ten changed integers, then the frame-end commit.
void BM_FrameOfTenSetIntThenCommit(benchmark::State& state) {
  TempFolder folder("frame");
  eng::Log log;
  auto store = eng::PrefStore::open(folder.path() / "profile.db", log);
  const std::vector<std::string> keys = keyNames(kWritesPerFrame);
  int32_t frame = 0;
  for (auto _ : state) {
    ++frame;
    for (const std::string& key : keys) store->setInt(key, frame);
    store->commit();
  }
  state.SetItemsProcessed(state.iterations() * kWritesPerFrame);
  if (!log.all().empty()) state.SkipWithError(log.all().front().c_str());
}
BENCHMARK(BM_FrameOfTenSetIntThenCommit);

// The frame-end commit of a frame that changed nothing, which is most frames.
void BM_CommitWithNothingChanged(benchmark::State& state) {
  TempFolder folder("idle");
  eng::Log log;
  auto store = eng::PrefStore::open(folder.path() / "profile.db", log);
  store->setInt("gold", 1);
  store->commit();
  for (auto _ : state) store->commit();
}
BENCHMARK(BM_CommitWithNothingChanged);

// For comparison: the same ten writes per frame, each its own autocommitted INSERT OR REPLACE.
// Arg 0: SQLite's default journal (rollback, synchronous=FULL); arg 1: WAL with synchronous=NORMAL.
void BM_FrameOfTenAutocommitInserts(benchmark::State& state) {
  TempFolder folder(state.range(0) ? "autocommit-wal" : "autocommit-default");
  const std::string file = (folder.path() / "plain.db").string();
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  const char* setup = state.range(0)
                          ? "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; "
                            "CREATE TABLE prefs (key TEXT PRIMARY KEY, value ANY) WITHOUT ROWID"
                          : "CREATE TABLE prefs (key TEXT PRIMARY KEY, value ANY) WITHOUT ROWID";
  sqlite3_exec(db, setup, nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", -1, &insert,
                     nullptr);
  const std::vector<std::string> keys = keyNames(kWritesPerFrame);
  int32_t frame = 0;
  for (auto _ : state) {
    ++frame;
    for (const std::string& key : keys) {
      sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      sqlite3_bind_int(insert, 2, frame);
      if (sqlite3_step(insert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
      sqlite3_reset(insert);
    }
  }
  state.SetItemsProcessed(state.iterations() * kWritesPerFrame);
  sqlite3_finalize(insert);
  sqlite3_close(db);
}
BENCHMARK(BM_FrameOfTenAutocommitInserts)->Arg(0)->Arg(1);

}  // namespace
