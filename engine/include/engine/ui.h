#pragma once
// User interface elements as scene objects: text labels, images with a fill, buttons bound to
// handlers by name, and the platform's busy indicator. Where each sits is its object's
// RectTransform (rect_transform.h); how they lay out and take taps is in ui_layout.h.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace eng {

enum class TextAlign {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight
};

// What a label does with text that is wider than its box: wrap onto more lines, shrink its font
// (down to minFontSize) until the text fits, wrapping as it goes, or shrink it until the text fits
// on one line.
enum class TextFit { Wrap, Shrink, ShrinkToLine };

class Text : public Behaviour<Text> {
 public:
  static constexpr std::string_view kTypeName = "Text";
  static void describe(TypeBuilder<Text>& t);

  std::string text;
  std::string font;   // asset name; empty for the renderer's default font
  int fontSize = 24;  // reference units
  int minFontSize = 12;
  TextAlign align = TextAlign::Center;
  TextFit fit = TextFit::Wrap;
  Color color;
  bool outline = false;  // a dark rim round the glyphs, for text drawn over the world
};

// How a partly filled image is cut: from one side (Horizontal, Vertical) or as a sweep around its
// centre (Radial). The origin says where the fill starts: Horizontal 0 left, 1 right; Vertical
// 0 bottom, 1 top; Radial 0 bottom, 1 right, 2 top, 3 left.
enum class FillMethod { Horizontal, Vertical, Radial };

class Image : public Behaviour<Image> {
 public:
  static constexpr std::string_view kTypeName = "Image";
  static void describe(TypeBuilder<Image>& t);

  std::string sprite;  // asset name of the picture shown; empty for a plain coloured rectangle
  Color color;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool clockwise = true;      // radial fills
  bool raycastTarget = true;  // takes taps, so it blocks what is drawn under it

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
  // How the keyboard and gamepad focus treats it (see ui_focus.h): whether it can hold the focus
  // at all, whether it is its panel's way back (Escape, the pad's East), and whether it takes the
  // focus first when its panel comes up.
  bool navigable = true;
  bool back = false;
  bool firstFocus = false;

  // Adds a binding; checked when pressed, so a scene may bind before the target type exists.
  Button& bind(ObjectRef target, std::string type, std::string handler, Argument argument = {});
  // Runs the bound handlers in order, as a tap would (nothing when inactive or not interactable).
  void press();
  // Whether a tap reaches it: active in the hierarchy, enabled and interactable.
  bool tappable() const { return interactable && isActiveAndEnabled(); }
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

// Calls the handler of that name on the first component of that type on target, in the form that
// takes the argument's kind. Returns false when there is no such component or handler. Shared by
// buttons, host messages and the driver.
bool callHandler(Object& target, std::string_view type, std::string_view handler,
                 const Argument& argument);

}  // namespace eng
