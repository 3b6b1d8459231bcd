// A settings file made of arbitrary bytes: reading it never crashes, and whatever it held, a
// change the player makes afterwards is written and read back exactly.
#include "app/settings_file.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/log.h"
#include "scratch_folder.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::ScratchFolder folder("settings");
  const fs::path file = folder.path() / "settings.json";
  // What the last input left beside the file: the copies damaged files were moved to.
  folder.clearAllBut(file);
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  eng::Log log;
  app::SettingsFile settings(file, log);
  options::Settings changed = settings.load();
  changed.audio.volumes.master = changed.audio.volumes.master > 0.5f ? 0.25f : 0.75f;
  settings.save(changed);
  if (app::SettingsFile(file, log).load() != changed) std::abort();
  return 0;
}
