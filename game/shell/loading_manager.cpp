#include "game/shell/loading_manager.h"

namespace shell {

// The sequence dies with the panel's deactivation, so a later activation starts from the top.
void LoadingManager::onEnable() {
  startSequence(LoadScene());
}

// Two waits, 0.44 s in all, so the panel is seen before the synchronous load blocks the game.
eng::Sequence LoadingManager::LoadScene() {
  co_await eng::WaitSeconds{0.1};
  co_await eng::WaitSeconds{0.34};
  engine().scenes().load("Game");
}

}  // namespace shell
