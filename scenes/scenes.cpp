#include "scenes/scenes.h"

#include "game/options/shown_texts.h"

namespace scenes {

namespace {

// Every scene shows its texts in the player's language, whichever one the game starts at.
eng::SceneBuilder inPlayersLanguage(void (*build)(eng::Engine&)) {
  return [build](eng::Engine& engine) {
    options::showTextsInPlayersLanguage(engine);
    build(engine);
  };
}

}  // namespace

void registerAll(eng::SceneManager& scenes) {
  scenes.add(kBoot, inPlayersLanguage(buildBoot));
  scenes.add(kMainMenu, inPlayersLanguage(buildMainMenu));
  scenes.add(kGame, inPlayersLanguage(buildGame));
}

}  // namespace scenes
