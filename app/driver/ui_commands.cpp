// The interface as a player's finger meets it: taps at window pixels through the engine's hit
// test, the laid-out rectangles, and the button on screen for a handler.
#include <cmath>
#include <string>

#include "app/driver/command_families.h"
#include "app/driver/driver.h"
#include "app/driver/member_path.h"
#include "app/driver/script_error.h"
#include "app/driver/value_text.h"

namespace app::driver {

namespace {

// Window pixels to the hundredth: what a script can compare, free of the float noise of scaling.
std::string pixels(float value) {
  return formatFloat(std::round(value * 100) / 100);
}

bool sameArgument(const eng::Argument& authored, const std::string& given) {
  if (const int* number = std::get_if<int>(&authored)) return parseInt(given) == *number;
  if (const std::string* text = std::get_if<std::string>(&authored)) return *text == given;
  return false;
}

bool boundTo(const eng::Button& button, const MemberName& name, const std::string* argument) {
  for (const eng::ButtonBinding& binding : button.onClick)
    if (binding.type == name.type && binding.handler == name.member &&
        (!argument || sameArgument(binding.argument, *argument)))
      return true;
  return false;
}

}  // namespace

void registerUiCommands(CommandTable& table) {
  // Presses what a tap there would press and prints its path, "-" when the tap presses nothing.
  table.addQuery("tap X Y", [](Driver& driver, const Args& args) {
    args.require(2);
    const eng::Vec2 point{static_cast<float>(args.number(0)), static_cast<float>(args.number(1))};
    eng::Button* button = eng::buttonAt(driver.engine(), driver.windowSize(), point);
    if (!button) return std::string("-");
    const std::string path = button->object().path();  // before a handler hides or destroys it
    button->press();
    return path;
  });

  // The button the keyboard's and pad's focus is on, "-" when none on screen can hold it.
  table.addQuery("focus", [](Driver& driver, const Args& args) {
    args.require(0);
    eng::Button* button = driver.engine().uiFocus().focused(driver.engine(), driver.windowSize());
    return button ? button->object().path() : std::string("-");
  });

  // "X Y W H": the top-left corner, width and height in window pixels, shown or not.
  table.addQuery("rect PATH", [](Driver& driver, const Args& args) {
    args.require(1);
    const eng::Object* object = driver.engine().findByPath(args[0]);
    if (!object) throw ScriptError("no object at \"" + args[0] + "\"");
    const std::optional<eng::Rect> rect = eng::layoutRect(*object, driver.windowSize());
    if (!rect) throw ScriptError(args[0] + " is in no canvas");
    return pixels(rect->x) + " " + pixels(rect->y) + " " + pixels(rect->width) + " " +
           pixels(rect->height);
  });

  // What the label at PATH shows on screen, in the player's language: the text a player reads,
  // where `get` prints the text the game wrote. A button's path reads its caption.
  table.addQuery("drawn PATH", [](Driver& driver, const Args& args) {
    args.require(1);
    const eng::Object* object = driver.engine().findByPath(args[0]);
    if (!object) throw ScriptError("no object at \"" + args[0] + "\"");
    const eng::Text* label = object->get<eng::Text>();
    if (const eng::Object* caption = object->child("Text"); !label && caption)
      label = caption->get<eng::Text>();
    if (!label) throw ScriptError(args[0] + " has no label");
    return driver.engine().shownText(*label);
  });

  // The first button in draw order bound to the handler (with that authored argument when one is
  // given) that a tap at its centre would press, "-" when none is on screen.
  table.addQuery("button Type.method [ARG]", [](Driver& driver, const Args& args) {
    args.require(1, 2);
    const MemberName name = parseMemberName(args[0]);
    const std::string* argument = args.size() == 2 ? &args[1] : nullptr;
    const eng::Engine& engine = driver.engine();
    for (const eng::UiElement& element : eng::layoutUi(engine, driver.windowSize())) {
      const eng::Button* button = element.object->get<eng::Button>();
      if (button && boundTo(*button, name, argument) &&
          eng::buttonAt(engine, driver.windowSize(), element.rect.center()) == button)
        return element.object->path();
    }
    return std::string("-");
  });
}

}  // namespace app::driver
