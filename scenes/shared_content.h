#pragma once
// Scene content that more than one scene carries.
#include <string_view>

#include "engine/engine.h"

namespace scenes {

// The sound-effect player with its audio source and clips ("button", "bonus", "powerup",
// "headshot"). Every scene whose handlers play effects adds one; the first survives every later
// load and the copies of later scenes remove themselves.
void addSoundEffectPlayer(eng::Engine& engine);

// The scene's background music, "BackgroundMusic": clip looped from the scene's start at the
// music volume, muted while the "MUSIC" setting is off.
void addBackgroundMusic(eng::Engine& engine, std::string_view clip);

// The frame-rate cap the scene keeps (vertical sync off, the cap re-applied every frame).
void addFrameRateCap(eng::Engine& engine, int framesPerSecond);

// The line over everything that says while the player's progress cannot be saved ("SaveNotice").
void addSaveNotice(eng::Engine& engine);

// The frame-rate counter in the window's top-left corner, over every other interface, shown while
// the player's SHOW FPS is on.
void addFrameRateCounter(eng::Engine& engine);

// A spinner turning on a loading panel, a few degrees a frame whatever the time scale.
void addLoadingSpinner(eng::Object& panel);

}  // namespace scenes
