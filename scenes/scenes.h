#pragma once
// The game's scenes, registered by name. Each is assembled by code in its own file here.
#include "engine/scenes.h"

namespace scenes {

inline constexpr const char* kBoot = "Boot";
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kGame = "Game";

void registerAll(eng::SceneManager& scenes);

void buildBoot(eng::Engine& engine);
void buildMainMenu(eng::Engine& engine);
void buildGame(eng::Engine& engine);

}  // namespace scenes
