/*
 * Records the scene to load next, a newer request replacing the pending one; loadAsync also notes
 * the current frame, or -1 without an engine.
 */
#include "engine/scenes.h"

#include "engine/engine.h"

namespace eng {

void SceneManager::load(std::string name) {
  pending_ = std::make_shared<SceneLoad>(SceneLoad{std::move(name)});
  pendingFromFrame_ = -1;
}

std::shared_ptr<const SceneLoad> SceneManager::loadAsync(std::string name) {
  pending_ = std::make_shared<SceneLoad>(SceneLoad{std::move(name)});
  Engine* engine = Engine::current();
  pendingFromFrame_ = engine ? engine->time().frameCount() : -1;
  return pending_;
}

}  // namespace eng
