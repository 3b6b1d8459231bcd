// Arbitrary rows in a profile of the right layout, the rule on values switched off as a tool
// could: every row the store can hold reads back exactly, the others are left out, and the file
// that remains opens clean.
#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/log.h"
#include "engine/pref_store.h"
#include "scratch_folder.h"
#include "sqlite_pool.h"

namespace fs = std::filesystem;

namespace {

using Value = std::variant<int32_t, std::string>;

// Reads the input as rows: a kind byte, a key length byte, the key, then the value.
class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool done() const { return at_ >= size_; }
  uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::string bytes(size_t count) {
    count = std::min(count, size_ - at_);
    std::string text(reinterpret_cast<const char*>(data_ + at_), count);
    at_ += count;
    return text;
  }
  int64_t integer() {
    uint64_t value = 0;
    for (int i = 0; i < 8; ++i) value = value << 8 | byte();
    int64_t signedValue;
    std::memcpy(&signedValue, &value, sizeof value);
    return signedValue;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SqlitePool::install();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fs::path folder = fuzz::scratchFolder("rows");
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path file = folder / "profile.db";
  eng::Log log;
  // An empty profile of the right layout, made once and copied for each input.
  static const fs::path empty = [&] {
    const fs::path made = folder.string() + "-empty.db";
    fs::remove(made);
    eng::PrefStore::open(made, log);
    return made;
  }();
  fs::copy_file(empty, file);

  // What the store must read afterwards: the last readable value of each key, or nothing.
  std::map<std::string, std::optional<Value>> wanted;
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, "PRAGMA ignore_check_constraints = ON", nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES (?1, ?2)", -1, &insert, nullptr);
  Reader in(data, size);
  for (int rows = 0; !in.done() && rows < 64; ++rows) {
    const uint8_t kind = in.byte() % 4;
    const std::string key = in.bytes(in.byte() % 16);
    sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::optional<Value> readable;
    if (kind == 0) {
      const int64_t number = in.integer();
      sqlite3_bind_int64(insert, 2, number);
      if (number >= INT32_MIN && number <= INT32_MAX) readable = static_cast<int32_t>(number);
    } else if (kind == 1) {
      const std::string text = in.bytes(in.byte() % 32);
      sqlite3_bind_text(insert, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      readable = text;
    } else if (kind == 2) {
      double real;
      const int64_t bits = in.integer();
      std::memcpy(&real, &bits, sizeof real);
      sqlite3_bind_double(insert, 2, real);
    } else {
      const std::string blob = in.bytes(in.byte() % 16);
      sqlite3_bind_blob(insert, 2, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
    }
    const int rc = sqlite3_step(insert);
    sqlite3_reset(insert);
    if (rc == SQLITE_DONE) wanted[key] = readable;
  }
  sqlite3_finalize(insert);
  sqlite3_close(db);

  {
    auto store = eng::PrefStore::open(file, log);
    if (store->access() != eng::PrefAccess::Saved) std::abort();
    for (const auto& [key, value] : wanted) {
      if (store->has(key) != value.has_value()) std::abort();
      if (!value) continue;
      if (const int32_t* number = std::get_if<int32_t>(&*value)) {
        if (store->getInt(key, ~*number) != *number) std::abort();
      } else if (store->getString(key, "\x01" "absent") != std::get<std::string>(*value)) {
        std::abort();
      }
    }
  }
  // What was left out is out of the file too: it opens clean.
  const size_t linesBefore = log.all().size();
  if (eng::PrefStore::open(file, log)->access() != eng::PrefAccess::Saved ||
      log.all().size() != linesBefore) {
    std::abort();
  }
  return 0;
}
