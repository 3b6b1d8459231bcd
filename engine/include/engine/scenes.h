#pragma once
// Scenes are registered by name and built by code. Loading one replaces the whole current scene;
// objects marked persistent survive. Loads never happen in the middle of a handler: a requested
// load takes effect at the frame's scene-load point (see Engine::runFrame).
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace eng {

class Engine;

using SceneBuilder = std::function<void(Engine&)>;

// Progress of an asynchronous load; done once the new scene has replaced the old one.
struct SceneLoad {
  std::string name;
  bool done = false;
};

class SceneManager {
 public:
  void add(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
  }
  bool has(const std::string& name) const { return builders_.count(name) != 0; }

  // Synchronous load: the scene is replaced at this frame's scene-load point.
  void load(std::string name);
  // Asynchronous load: the scene is replaced at the scene-load point of the next frame.
  // A later request replaces an earlier one that has not happened yet.
  std::shared_ptr<const SceneLoad> loadAsync(std::string name);

  const std::string& activeName() const { return active_; }

 private:
  friend class Engine;
  std::map<std::string, SceneBuilder> builders_;
  std::string active_;
  std::shared_ptr<SceneLoad> pending_;
  long long pendingFromFrame_ = -1;  // async: not before a later frame than this
};

}  // namespace eng
