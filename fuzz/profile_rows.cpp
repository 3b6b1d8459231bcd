// Arbitrary rows in a profile of the right layout, the rule on values switched off as a tool
// could: every row the store can hold reads back exactly, the others are left out, and the file
// that remains opens clean.
#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// Writes the rows an input describes into a profile file. The rows go into a copy of an empty
// profile held in memory, and the file is written in one go: built on the file itself, each input
// would also cost a journal, its syncs and its removal, all SQLite's and none the store's.
class RowsWriter {
 public:
  RowsWriter(const fs::path& file, eng::Log& log) {
    eng::PrefStore::open(file, log);  // the store makes the empty profile, and closes it
    std::ifstream in(file, std::ios::binary);
    empty_.assign(std::istreambuf_iterator<char>(in), {});
    if (empty_.size() < kHeaderBytes) std::abort();
    // SQLite cannot open a database in memory that is marked for a write-ahead log, as the
    // store leaves its file: the copy is marked for a rollback journal, the written file back.
    empty_[kWriteVersion] = empty_[kReadVersion] = kRollbackJournal;
    if (sqlite3_open(":memory:", &db_) != SQLITE_OK ||
        sqlite3_exec(db_, "PRAGMA ignore_check_constraints = ON", nullptr, nullptr, nullptr) !=
            SQLITE_OK) {
      std::abort();
    }
  }
  ~RowsWriter() {
    sqlite3_finalize(insert_);
    sqlite3_close(db_);
  }

  // Starts a profile with no rows.
  void begin() {
    auto* image = static_cast<unsigned char*>(sqlite3_malloc64(empty_.size()));
    if (!image) std::abort();
    std::memcpy(image, empty_.data(), empty_.size());
    if (sqlite3_deserialize(db_, "main", image, static_cast<sqlite3_int64>(empty_.size()),
                            static_cast<sqlite3_int64>(empty_.size()),
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE) !=
            SQLITE_OK ||
        sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
      std::abort();
    }
    if (!insert_ && sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs VALUES (?1, ?2)", -1,
                                       &insert_, nullptr) != SQLITE_OK) {
      std::abort();
    }
  }
  // The statement for the next row, its key bound; the value is bound by the caller.
  sqlite3_stmt* row(const std::string& key) {
    sqlite3_bind_text(insert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    return insert_;
  }
  // Whether the row was written.
  bool write() {
    const int rc = sqlite3_step(insert_);
    sqlite3_reset(insert_);
    return rc == SQLITE_DONE;
  }
  // Writes the profile's rows over the file.
  void finish(const fs::path& file) {
    sqlite3_int64 size = 0;
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
    const unsigned char* image = sqlite3_serialize(db_, "main", &size, SQLITE_SERIALIZE_NOCOPY);
    if (!image || size < static_cast<sqlite3_int64>(kHeaderBytes)) std::abort();
    std::string bytes(reinterpret_cast<const char*>(image), static_cast<size_t>(size));
    bytes[kWriteVersion] = bytes[kReadVersion] = kWriteAheadLog;
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  // The file format's header: its bytes 18 and 19 say whether the file is changed through a
  // rollback journal (1) or a write-ahead log (2).
  static constexpr size_t kHeaderBytes = 100;
  static constexpr size_t kWriteVersion = 18, kReadVersion = 19;
  static constexpr char kRollbackJournal = 1, kWriteAheadLog = 2;

  std::string empty_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SqlitePool::install();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::ScratchFolder folder("rows");
  const fs::path file = folder.path() / "profile.db";
  eng::Log log;
  static RowsWriter writer(file, log);
  // The copy of what the last input left out, made beside the file.
  folder.clearAllBut(file);

  // What the store must read afterwards: the last readable value of each key, or nothing.
  std::map<std::string, std::optional<Value>> wanted;
  writer.begin();
  Reader in(data, size);
  for (int rows = 0; !in.done() && rows < 64; ++rows) {
    const uint8_t kind = in.byte() % 4;
    const std::string key = in.bytes(in.byte() % 16);
    sqlite3_stmt* insert = writer.row(key);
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
    if (writer.write()) wanted[key] = readable;
  }
  writer.finish(file);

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
