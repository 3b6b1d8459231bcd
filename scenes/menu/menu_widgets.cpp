/*
 * Builds the widgets of the menu panels as child objects of a given parent. Each builder creates
 * the object through the parent's engine, gives it a rectangle, adds its components and returns a
 * reference, so callers can pin, recolour or rebind the result. Labels, pictures and buttons get
 * their rectangle from place; the back, close and arrow buttons start from addButton and then
 * change its picture or flags. Children are added in call order, which callers rely on for what
 * lies on top.
 */
#include "scenes/menu/menu_widgets.h"

#include <algorithm>
#include <utility>

namespace scenes::menu {

namespace {
// Signal orange, for the one action each screen is for.
constexpr eng::Color kAccent{1.0f, 0.541f, 0.122f, 1};
}  // namespace

eng::Object& addCanvas(eng::Engine& engine, std::string name, int sortOrder) {
  eng::Object& object = engine.createObject(std::move(name));
  object.add<eng::Canvas>().sortOrder = sortOrder;
  return object;
}

eng::Object& addPanel(eng::Object& parent, std::string name, eng::Color background) {
  eng::Object& panel = parent.engine().createObject(std::move(name), &parent);
  panel.add<eng::RectTransform>().stretch();
  panel.add<eng::Image>().color = background;
  return panel;
}

// Reuses a RectTransform the object already has, so placing an object again moves it instead of
// adding a second one.
eng::RectTransform& place(eng::Object& object, eng::Rect rect, eng::Vec2 anchor) {
  eng::RectTransform* placed = object.get<eng::RectTransform>();
  if (!placed) placed = &object.add<eng::RectTransform>();
  return placed->pin(anchor, {rect.x, rect.y}, {rect.width, rect.height});
}

// Unlike addPanel it adds no Image, so the group itself draws no background.
eng::Object& addGroup(eng::Object& parent, std::string name) {
  eng::Object& group = parent.engine().createObject(std::move(name), &parent);
  group.add<eng::RectTransform>().stretch();
  return group;
}

eng::Text& addLabel(eng::Object& parent, std::string name, std::string text, eng::Rect rect,
                    int fontSize) {
  eng::Object& object = parent.engine().createObject(std::move(name), &parent);
  place(object, rect);
  eng::Text& label = object.add<eng::Text>();
  label.text = std::move(text);
  label.font = kUiFont;
  label.fontSize = fontSize;
  label.fit = eng::TextFit::Shrink;
  return label;
}

eng::Image& addPicture(eng::Object& parent, std::string name, std::string sprite, eng::Rect rect) {
  eng::Object& object = parent.engine().createObject(std::move(name), &parent);
  place(object, rect);
  eng::Image& image = object.add<eng::Image>();
  image.sprite = std::move(sprite);
  image.raycastTarget = false;
  return image;
}

// Undoes the tap-through that addPicture sets. The trial offers need it, since they are stretched
// over a panel whose buttons stay active beneath.
eng::Image& blocking(eng::Image& picture) {
  picture.raycastTarget = true;
  return picture;
}

eng::Button& addBackButton(eng::Object& panel, eng::ObjectRef target, std::string type,
                           std::string handler) {
  // The offset is kept when the anchor moves to the corner: a centre at 56, 52 with size 72 leaves
  // 20 units free on the left and 16 above.
  eng::Button& button = pin(addButton(panel, "BackButton", "", {56, 52, 72, 72}, target,
                                      std::move(type), std::move(handler)),
                            kTopLeft);
  button.object().get<eng::Image>()->sprite = "icon_back";
  button.back = true;
  return button;
}

// Not pinned to a corner, so the position counts from the dialog's centre and must follow the
// card's size: {400, -200} spans 364 to 436 across, inside a 900 wide card's edge at 450.
eng::Button& addCloseButton(eng::Object& dialog, eng::Vec2 at, eng::ObjectRef target,
                            std::string type, std::string handler) {
  eng::Button& button = addButton(dialog, "CloseButton", "", {at.x, at.y, 72, 72}, target,
                                  std::move(type), std::move(handler));
  button.object().get<eng::Image>()->sprite = "icon_close";
  button.back = true;
  return button;
}

eng::Button& addArrowButton(eng::Object& parent, std::string name, bool right, eng::Rect rect,
                            eng::ObjectRef target, std::string type, std::string handler,
                            eng::Argument argument) {
  eng::Button& button = addButton(parent, std::move(name), "", rect, target, std::move(type),
                                  std::move(handler), std::move(argument));
  // The shorter side sets the size, so the arrow stays square and inside the plate: a 60 x 100
  // button gets a 42 unit arrow.
  const float side = std::min(rect.width, rect.height) * 0.7f;
  addPicture(button.object(), "Arrow", right ? "arrow_right" : "arrow_left", {0, 0, side, side});
  return button;
}

eng::Button& addButton(eng::Object& parent, std::string name, std::string caption, eng::Rect rect,
                       eng::ObjectRef target, std::string type, std::string handler,
                       eng::Argument argument) {
  eng::Object& object = parent.engine().createObject(std::move(name), &parent);
  place(object, rect);
  object.add<eng::Image>();
  eng::Button& button = object.add<eng::Button>();
  button.bind(target, std::move(type), std::move(handler), std::move(argument));
  // Callers look this child up by the name "Text" to move or rewrite the caption, so the name must
  // stay.
  eng::Text& label =
      addLabel(object, "Text", std::move(caption), {0, 0, rect.width, rect.height}, 24);
  label.object().get<eng::RectTransform>()->stretch();
  return button;
}

eng::Image& addCard(eng::Object& panel, eng::Rect rect) {
  eng::Image& card = addPicture(panel, "Card", "panel", rect);
  card.raycastTarget = false;  // the panel under it already takes the taps
  return card;
}

// Needs a button whose object carries an Image, as addButton's do.
eng::Button& mainAction(eng::Button& button) {
  button.object().get<eng::Image>()->color = kAccent;
  button.firstFocus = true;
  return button;
}

}  // namespace scenes::menu
