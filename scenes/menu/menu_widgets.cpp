#include "scenes/menu/menu_widgets.h"

#include <utility>

namespace scenes::menu {

eng::Text& addLabel(eng::Object& parent, std::string name, std::string text, eng::Rect rect,
                    int fontSize) {
  eng::Object& object = parent.engine().createObject(std::move(name), &parent);
  eng::Text& label = object.add<eng::Text>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.widget.rect = rect;
  return label;
}

eng::Image& addPicture(eng::Object& parent, std::string name, std::string sprite, eng::Rect rect) {
  eng::Object& object = parent.engine().createObject(std::move(name), &parent);
  eng::Image& image = object.add<eng::Image>();
  image.sprite = std::move(sprite);
  image.widget.rect = rect;
  return image;
}

eng::Button& addButton(eng::Object& parent, std::string name, std::string caption, eng::Rect rect,
                       eng::ObjectRef target, std::string type, std::string handler,
                       eng::Argument argument) {
  eng::Object& object = parent.engine().createObject(std::move(name), &parent);
  object.add<eng::Image>().widget.rect = rect;
  eng::Button& button = object.add<eng::Button>();
  button.widget.rect = rect;
  button.bind(target, std::move(type), std::move(handler), std::move(argument));
  addLabel(object, "Text", std::move(caption), {0, 0, rect.width, rect.height}, 24);
  return button;
}

}  // namespace scenes::menu
