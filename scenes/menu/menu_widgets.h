#pragma once
// Small builders for the interface's widgets, so a panel's content reads as a list of its
// elements. Rectangles are {x, y, width, height} in reference units of the 1280 x 720 frame: x and
// y place the element's centre from its anchor point (the parent's centre unless pinned
// elsewhere), y down.
#include <string>

#include "engine/engine.h"

namespace scenes::menu {

// The typeface of every label.
inline constexpr const char* kUiFont = "NotoSansCJK";

// Anchor points of the parent's rectangle.
inline constexpr eng::Vec2 kTopLeft{0, 0};
inline constexpr eng::Vec2 kTop{0.5f, 0};
inline constexpr eng::Vec2 kTopRight{1, 0};
inline constexpr eng::Vec2 kBottom{0.5f, 1};
inline constexpr eng::Vec2 kBottomRight{1, 1};

// A canvas: the root of one interface tree, standing for the whole window.
eng::Object& addCanvas(eng::Engine& engine, std::string name, int sortOrder = 0);
// A full-screen panel child of parent: a background that takes the taps of what lies under it.
eng::Object& addPanel(eng::Object& parent, std::string name, eng::Color background);
// Places object centred at rect from anchor within its parent.
eng::RectTransform& place(eng::Object& object, eng::Rect rect, eng::Vec2 anchor = {0.5f, 0.5f});
// A grouping child of parent that covers it, for elements that show and hide together.
eng::Object& addGroup(eng::Object& parent, std::string name);

// A label child of parent.
eng::Text& addLabel(eng::Object& parent, std::string name, std::string text, eng::Rect rect,
                    int fontSize = 28);
// A picture child of parent. It is seen, not tapped: taps go through it to what is under it, as
// they do for icons on a button (see blocking for a picture that covers what is under it).
eng::Image& addPicture(eng::Object& parent, std::string name, std::string sprite, eng::Rect rect);
// A button child of parent with a caption ("Text" child), calling handler of the component type
// on target with the authored argument.
eng::Button& addButton(eng::Object& parent, std::string name, std::string caption, eng::Rect rect,
                       eng::ObjectRef target, std::string type, std::string handler,
                       eng::Argument argument = {});

// The way back from a panel, a back arrow in its top-left corner on every window shape; Escape and
// the pad's East button press it.
eng::Button& addBackButton(eng::Object& panel, eng::ObjectRef target, std::string type,
                           std::string handler);
// The round X that closes a dialog, centred at at; Escape and the pad's East button press it too.
eng::Button& addCloseButton(eng::Object& dialog, eng::Vec2 at, eng::ObjectRef target,
                            std::string type, std::string handler);
// A button child of parent showing an arrow (left or right) on its plate instead of a caption.
eng::Button& addArrowButton(eng::Object& parent, std::string name, bool right, eng::Rect rect,
                            eng::ObjectRef target, std::string type, std::string handler,
                            eng::Argument argument = {});

// A picture that covers what is drawn under it, so taps there reach nothing below.
eng::Image& blocking(eng::Image& picture);

// A slate card behind a dialog's content: add it first, so the content lies on it.
eng::Image& addCard(eng::Object& panel, eng::Rect rect);

// Marks a button as its screen's main action: drawn in the accent colour, and focused first when
// its panel comes up.
eng::Button& mainAction(eng::Button& button);

// Moves an element's anchor point (its offset and size kept), e.g. {1, 1} for the bottom right.
template <class Element>
Element& pin(Element& element, eng::Vec2 anchor) {
  eng::RectTransform* rect = element.object().template get<eng::RectTransform>();
  rect->anchorMin = rect->anchorMax = anchor;
  return element;
}

}  // namespace scenes::menu
