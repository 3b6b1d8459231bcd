/*
 * Chooses which concrete class stands behind PrefStore: an SQLite-backed store for a file, or one
 * purely in memory.
 */
#include "engine/pref_store.h"

#include "memory_pref_store.h"
#include "sqlite_pref_store.h"

namespace eng {

std::unique_ptr<PrefStore> PrefStore::open(const std::filesystem::path& file, Log& log) {
  return SqlitePrefStore::open(file, log);
}

std::unique_ptr<PrefStore> PrefStore::inMemory() {
  return std::make_unique<MemoryPrefStore>();
}

}  // namespace eng
