#pragma once
// The game's labels on screen in the player's language (game/common/display_texts.h): the rule
// the engine draws every label's text by, reading the running settings' language as it draws, so
// a change on the options screen shows at once.
#include "engine/engine.h"

namespace options {

// Puts the rule in place on engine; the scenes do it as they are built.
void showTextsInPlayersLanguage(eng::Engine& engine);

}  // namespace options
