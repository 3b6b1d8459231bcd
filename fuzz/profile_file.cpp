// A profile file made of arbitrary bytes: opening it never crashes, and whatever it was, the store
// that comes of it saves and reads back a value (unless the file could not be used at all).
#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log.h"
#include "engine/pref_store.h"
#include "scratch_folder.h"
#include "sqlite_pool.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SqlitePool::install();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::ScratchFolder folder("profile");
  const fs::path file = folder.path() / "profile.db";
  // What the last input left beside the file: its journals, the copy it was moved aside to.
  folder.clearAllBut(file);
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  eng::Log log;
  {
    auto store = eng::PrefStore::open(file, log);
    const eng::PrefAccess access = store->access();
    if (access != eng::PrefAccess::Saved && access != eng::PrefAccess::Unusable &&
        access != eng::PrefAccess::NewerVersion) {
      std::abort();
    }
    store->getInt("CASH");
    store->getString("PLAYDATE");
    store->setInt("CASH", 1234);
    store->commit();
    if (access != eng::PrefAccess::Saved) return 0;
  }
  auto reopened = eng::PrefStore::open(file, log);
  if (reopened->access() != eng::PrefAccess::Saved || reopened->getInt("CASH") != 1234)
    std::abort();
  return 0;
}
