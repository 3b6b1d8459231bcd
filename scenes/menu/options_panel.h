#pragma once
// The options screen as both the menu and the mission scene carry it: a full-screen panel over
// the rest of its canvas, hidden until a button calls its OptionsScreen's _OpenOptions.
#include "engine/engine.h"

namespace scenes::menu {

// Adds the hidden panel to canvas; its object carries the controller to bind the opening button
// to.
eng::ObjectRef buildOptionsPanel(eng::Object& canvas);

}  // namespace scenes::menu
