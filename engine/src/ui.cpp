/*
 * Registers the members of the text, image and button components by name, and carries a button
 * press to its targets. A press goes through the button's bindings in the order bind() appended
 * them. callHandler() looks up each named component and handler only then, so a wrong name shows
 * up as a log line at the press, not when it is bound.
 */
#include "engine/ui.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/object.h"

namespace eng {

void Text::describe(TypeBuilder<Text>& t) {
  t.field("text", &Text::text).field("font", &Text::font).field("fontSize", &Text::fontSize);
  t.field("minFontSize", &Text::minFontSize).field("align", &Text::align).field("fit", &Text::fit);
  t.field("outline", &Text::outline);
}

void Image::describe(TypeBuilder<Image>& t) {
  t.field("sprite", &Image::sprite).property("fillAmount", &Image::fillAmount);
  t.field("fillMethod", &Image::fillMethod).field("fillOrigin", &Image::fillOrigin);
  t.field("clockwise", &Image::clockwise).field("raycastTarget", &Image::raycastTarget);
}

void Image::setFillAmount(float amount) {
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Button::describe(TypeBuilder<Button>& t) {
  t.field("interactable", &Button::interactable).field("navigable", &Button::navigable);
  t.field("back", &Button::back).field("firstFocus", &Button::firstFocus);
  t.handler("press", &Button::press);
}

// Adds to the earlier bindings instead of replacing them, so binding the same handler twice calls
// it twice a press.
Button& Button::bind(ObjectRef target, std::string type, std::string handler, Argument argument) {
  onClick.push_back({target, std::move(type), std::move(handler), std::move(argument)});
  return *this;
}

void Button::press() {
  if (!tappable()) return;
  // Copy: a handler may rebind or destroy this button.
  std::vector<ButtonBinding> bindings = onClick;
  for (const auto& b : bindings) {
    Object* target = b.target.get();
    if (!target || !callHandler(*target, b.type, b.handler, b.argument))
      engine().log().write("button " + object().path() + ": no handler " + b.type + "." +
                           b.handler);
  }
}

// False when no component has exactly this type name, or the first that has it offers no handler
// for the name and the argument's kind. The loop ends with the call, so a handler that changes the
// component list does not disturb it.
bool callHandler(Object& target, std::string_view type, std::string_view handler,
                 const Argument& argument) {
  for (const auto& c : target.components()) {
    if (c->type().name != type) continue;
    const HandlerInfo* h = c->type().handler(handler, kindOf(argument));
    if (!h) return false;
    h->call(*c, argument);
    return true;
  }
  return false;
}

}  // namespace eng
