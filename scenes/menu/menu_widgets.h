#pragma once
// Small builders for the menu's widgets, so a panel's content reads as a list of its elements.
// Rectangles are in reference pixels of a 1280 x 720 screen, relative to the anchor.
#include <string>

#include "engine/engine.h"

namespace scenes::menu {

// A label child of parent.
eng::Text& addLabel(eng::Object& parent, std::string name, std::string text, eng::Rect rect,
                    int fontSize = 28);
// A picture child of parent.
eng::Image& addPicture(eng::Object& parent, std::string name, std::string sprite, eng::Rect rect);
// A button child of parent with a caption ("Text" child), calling handler of the component type
// on target with the authored argument.
eng::Button& addButton(eng::Object& parent, std::string name, std::string caption, eng::Rect rect,
                       eng::ObjectRef target, std::string type, std::string handler,
                       eng::Argument argument = {});

}  // namespace scenes::menu
