/*
 * Keeps typed values in one map and the names of altered keys in a set beside it. Reads go through
 * find and fall back when the key is absent or holds the other type. Writes and removals record
 * the key through markChanged, except when the stored state stays the same, and commit empties
 * that set.
 */
#include "memory_pref_store.h"

namespace eng {

const MemoryPrefStore::Value* MemoryPrefStore::find(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

int32_t MemoryPrefStore::getInt(std::string_view key, int32_t fallback) const {
  const Value* value = find(key);
  const int32_t* held = value ? std::get_if<int32_t>(value) : nullptr;
  return held ? *held : fallback;
}

std::string MemoryPrefStore::getString(std::string_view key, std::string_view fallback) const {
  const Value* value = find(key);
  const std::string* held = value ? std::get_if<std::string>(value) : nullptr;
  return held ? *held : std::string(fallback);
}

bool MemoryPrefStore::has(std::string_view key) const {
  return find(key) != nullptr;
}

// Writing the value a key already holds is not a change, so code that re-saves a setting every
// frame costs the file nothing.
void MemoryPrefStore::setInt(std::string_view key, int32_t value) {
  const auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(key, value);
  } else {
    // The held type counts too: replacing the string "5" with the integer 5 is a change, since
    // get_if returns null for it.
    const int32_t* held = std::get_if<int32_t>(&it->second);
    if (held && *held == value) return;
    it->second = value;
  }
  markChanged(key);
}

void MemoryPrefStore::setString(std::string_view key, std::string_view value) {
  const auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(key, std::string(value));
  } else {
    const std::string* held = std::get_if<std::string>(&it->second);
    if (held && *held == value) return;
    it->second = std::string(value);
  }
  markChanged(key);
}

void MemoryPrefStore::remove(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  // The key stays listed though its value is gone, so a changed key that find cannot see means a
  // removal.
  markChanged(key);
}

void MemoryPrefStore::markChanged(std::string_view key) {
  if (!changed_.contains(key)) changed_.emplace(key);
}

}  // namespace eng
