#pragma once
// How each of the 30 levels is set up: its time limit, which environment set and skybox it uses,
// and its fog. Skybox and fog go with the environment set; environment 2 (levels 3, 10, 17, 24)
// is the only one with a density of its own, the others keep the scene's.
#include <optional>
#include <string_view>

namespace mission {

inline constexpr int kFirstLevel = 1;
inline constexpr int kLastLevel = 30;
// The kill target: the second counted enemy death completes every level.
inline constexpr int kKillTarget = 2;
inline constexpr float kDenseFogDensity = 0.02f;

struct LevelSetup {
  float timeLimit = 0;  // seconds
  int environment = 0;  // position in GameManager::environments
  int skybox = 0;       // position in GameManager::skyboxMaterials
  bool fog = false;
  std::string_view fogColor;  // "#RRGGBBAA" when fog is on
  bool denseFog = false;      // kDenseFogDensity instead of the scene's density
};

// The row of level, or nothing outside 1 to 30.
std::optional<LevelSetup> levelSetup(int level);

}  // namespace mission
