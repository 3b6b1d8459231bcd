/*
 * Gathers the game's asset definitions into one registry, and tests a registry against what the
 * scenes really ask for. The test gives each scene, and each mission level, an engine of its own,
 * steps it once and lists the assets in use. Each distinct kind and name is then looked up, and
 * the count of failures decides the exit code.
 */
#include "app/asset_check.h"

#include <ostream>
#include <set>
#include <string>
#include <utility>

#include "engine/engine.h"
#include "game/mission/level_table.h"
#include "game/profile/keys.h"
#include "game/sound/clip_assets.h"
#include "render/icons/icon_assets.h"
#include "render/icons/sprite_looks.h"
#include "scenes/asset_catalogue.h"
#include "scenes/scenes.h"

namespace app {

eng::AssetRegistry gameAssets() {
  eng::AssetRegistry registry;
  render::icons::registerIcons(registry);
  render::icons::registerPlates(registry);
  sound::registerClips(registry);
  scenes::registerSceneAssets(registry);
  return registry;
}

namespace {

// The names a scene uses once built and past its first frame, when its spawners have spawned.
std::vector<eng::AssetUse> usesOf(const char* scene, int level) {
  eng::Engine engine;
  scenes::registerAll(engine.scenes());
  // Set before the load, so the level is already in place when the scene is built.
  engine.prefs().setInt(profile::keys::SelectedLevelIndex, level);
  engine.scenes().load(scene);
  engine.applySceneLoad();
  engine.runFrame(1.0 / 60);
  return eng::assetsInUse(engine);
}

}  // namespace

int checkAssets(const eng::AssetRegistry& registry, std::ostream& out) {
  std::set<std::pair<eng::AssetKind, std::string>> seen, missing;
  auto check = [&](const std::string& scene, const std::vector<eng::AssetUse>& uses) {
    for (const eng::AssetUse& use : uses) {
      // Shared by all the scenes: a name met again is skipped, so its line gives the first scene
      // that used it. The kind is part of the key, so two kinds with the same name count apart.
      if (!seen.insert({use.kind, use.name}).second) continue;
      if (registry.find(use.kind, use.name)) continue;
      missing.insert({use.kind, use.name});
      out << "missing " << eng::assetKindName(use.kind) << " \"" << use.name << "\" (" << scene
          << ": " << use.where << ")\n";
    }
  };
  check(scenes::kBoot, usesOf(scenes::kBoot, 1));
  check(scenes::kMainMenu, usesOf(scenes::kMainMenu, 1));
  for (int level = 1; level <= mission::kLastLevel; ++level)
    check(std::string(scenes::kGame) + " level " + std::to_string(level),
          usesOf(scenes::kGame, level));
  if (missing.empty()) {
    out << "every one of the " << seen.size() << " asset names the scenes use is defined\n";
    return 0;
  }
  // Both counts are of distinct pairs: a name missing in three levels counts once.
  out << missing.size() << " of the " << seen.size()
      << " asset names the scenes use are missing from the registry\n";
  return 1;
}

}  // namespace app
