#pragma once
// User interface elements as scene objects: text labels, images with a fill amount, buttons bound
// to handlers by name, and the platform's busy indicator. Each has a rectangle, an anchor and a
// colour so that a window can draw the same tree.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace eng {

struct Widget {
  Rect rect;
  Anchor anchor;
  Color color;
};

class Text : public Behaviour<Text> {
 public:
  static constexpr std::string_view kTypeName = "Text";
  static void describe(TypeBuilder<Text>& t);

  std::string text;
  int fontSize = 24;
  Widget widget;
};

class Image : public Behaviour<Image> {
 public:
  static constexpr std::string_view kTypeName = "Image";
  static void describe(TypeBuilder<Image>& t);

  std::string sprite;  // name of the picture shown
  Widget widget;

  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount);  // kept within 0 to 1

 private:
  float fillAmount_ = 1;
};

// One handler a button calls: the component type on the target object, the handler's name and
// the argument authored on the button.
struct ButtonBinding {
  ObjectRef target;
  std::string type;
  std::string handler;
  Argument argument;
};

class Button : public Behaviour<Button> {
 public:
  static constexpr std::string_view kTypeName = "Button";
  static void describe(TypeBuilder<Button>& t);

  bool interactable = true;
  std::vector<ButtonBinding> onClick;
  Widget widget;

  // Adds a binding; checked when pressed, so a scene may bind before the target type exists.
  Button& bind(ObjectRef target, std::string type, std::string handler, Argument argument = {});
  // Runs the bound handlers in order, as a tap would (nothing when inactive or not interactable).
  void press();
};

// The platform's busy indicator (the spinning wheel over a loading screen).
class BusyIndicator {
 public:
  enum class Style { Large, InversedLarge, Small, InversedSmall };
  void setStyle(Style style) { style_ = style; }
  Style style() const { return style_; }
  void show() { shown_ = true; }
  void hide() { shown_ = false; }
  bool shown() const { return shown_; }

 private:
  Style style_ = Style::Large;
  bool shown_ = false;
};

// Calls the handler of that name on the first component of that type on target. Returns false
// when there is no such component or handler. Shared by buttons, host messages and the driver.
bool callHandler(Object& target, std::string_view type, std::string_view handler, const Argument& argument);

}  // namespace eng
