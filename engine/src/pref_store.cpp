#include "engine/pref_store.h"

#include "memory_pref_store.h"
#include "sqlite_pref_store.h"

namespace eng {

std::unique_ptr<PrefStore> PrefStore::open(const std::filesystem::path& file, Log& log) {
  if (auto store = SqlitePrefStore::open(file, log)) return store;
  // The reason is logged already; the game still runs, it just cannot save preferences.
  return inMemory();
}

std::unique_ptr<PrefStore> PrefStore::inMemory() {
  return std::make_unique<MemoryPrefStore>();
}

}  // namespace eng
