#pragma once
// Preferences held in memory, plus the keys changed since the last commit. On its own it is the
// store for tests and for runs whose file could not be used; the SQLite store builds on it.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "engine/pref_store.h"

namespace eng {

// Lets the maps below be searched with a string_view without building a std::string.
struct KeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

class MemoryPrefStore : public PrefStore {
 public:
  using Value = std::variant<int32_t, std::string>;
  using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

  explicit MemoryPrefStore(PrefAccess access = PrefAccess::Memory, std::string reason = {})
      : access_(access), reason_(std::move(reason)) {}

  PrefAccess access() const override { return access_; }
  const std::string& accessReason() const override { return reason_; }
  const std::string& saveFailure() const override { return noFailure_; }
  bool diskFull() const override { return false; }
  // Puts a value read from a file, which is not a change.
  void loadValue(std::string key, Value value) {
    values_.insert_or_assign(std::move(key), std::move(value));
  }

  int32_t getInt(std::string_view key, int32_t fallback) const override;
  std::string getString(std::string_view key, std::string_view fallback) const override;
  void setInt(std::string_view key, int32_t value) override;
  void setString(std::string_view key, std::string_view value) override;
  bool has(std::string_view key) const override;
  void remove(std::string_view key) override;
  // Nothing to write anywhere: committing only forgets which keys changed.
  void commit() override { changed_.clear(); }

 protected:
  // Null when the key is absent.
  const Value* find(std::string_view key) const;
  const KeySet& changedKeys() const { return changed_; }
  void forgetChanges() { changed_.clear(); }

 private:
  void markChanged(std::string_view key);

  PrefAccess access_;
  std::string reason_;
  std::string noFailure_;

  std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values_;
  KeySet changed_;
};

}  // namespace eng
