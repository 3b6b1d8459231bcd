// Reaching into the game's components by name, as buttons and the inspector do: calling
// handlers, pressing buttons, reading and setting fields.
#include <string>

#include "app/driver/command_families.h"
#include "app/driver/component_lookup.h"
#include "app/driver/driver.h"
#include "app/driver/script_error.h"
#include "app/driver/value_text.h"

namespace app::driver {

namespace {

// The argument a loaded button passes to Type.handler, so that `call` without one does what
// tapping that button would; none when no button is bound to it.
eng::Argument authoredArgument(const eng::Engine& engine, const MemberName& name) {
  for (eng::Component* component : engine.componentsOfType(eng::Button::kTypeName)) {
    for (const auto& binding : static_cast<eng::Button*>(component)->onClick)
      if (binding.type == name.type && binding.handler == name.member) return binding.argument;
  }
  return {};
}

// A whole number goes to a form that takes a number, anything else to one that takes text.
eng::Argument givenArgument(const eng::TypeInfo& type, const std::string& handler,
                            const std::string& text) {
  if (type.exactHandler(handler, eng::ArgumentKind::Int))
    if (auto number = parseInt(text)) return *number;
  return text;
}

// VALUE read as the kind of value the field holds now.
eng::Value parsedLike(const eng::Value& current, const std::string& text,
                      const std::string& field) {
  auto parsed = [&](auto value, const char* kind) -> eng::Value {
    if (!value) throw ScriptError("\"" + text + "\" is not " + kind + " for " + field);
    return *value;
  };
  if (std::holds_alternative<int>(current)) return parsed(parseInt(text), "a whole number");
  if (std::holds_alternative<float>(current)) return parsed(parseFloat(text), "a number");
  if (std::holds_alternative<double>(current)) return parsed(parseDouble(text), "a number");
  if (std::holds_alternative<bool>(current)) return parsed(parseBool(text), "true or false");
  if (std::holds_alternative<std::string>(current)) return text;
  throw ScriptError(field + " is not an int, float, bool or string field");
}

}  // namespace

void registerComponentCommands(CommandTable& table) {
  table.addAction("call Type.method [ARG]", [](Driver& driver, const Args& args) {
    args.require(1, 2);
    const MemberName name = parseMemberName(args[0]);
    eng::Component& component = firstComponent(driver.engine(), name.type);
    const eng::TypeInfo& type = component.type();
    if (!type.handler(name.member))
      throw ScriptError(name.type + " has no handler \"" + name.member + "\"");
    const eng::Argument argument = args.size() == 2 ? givenArgument(type, name.member, args[1])
                                                    : authoredArgument(driver.engine(), name);
    const eng::HandlerInfo* handler = type.handler(name.member, eng::kindOf(argument));
    if (!handler)
      throw ScriptError(name.type + "." + name.member + " has no form for that argument");
    handler->call(component, argument);
  });

  // Does nothing when the button is hidden or not interactable, as a tap would.
  table.addAction("press PATH", [](Driver& driver, const Args& args) {
    args.require(1);
    eng::Object* object = driver.engine().findByPath(args[0]);
    if (!object) throw ScriptError("no object at \"" + args[0] + "\"");
    eng::Button* button = object->get<eng::Button>();
    if (!button) throw ScriptError(args[0] + " is not a button");
    button->press();
  });

  table.addQuery("get Type.field[INDEX]/Child", [](Driver& driver, const Args& args) {
    args.require(1);
    return formatValue(readField(driver.engine(), parseFieldPath(args[0])));
  });

  table.addQuery("active Type.field[INDEX]/Child", [](Driver& driver, const Args& args) {
    args.require(1);
    return formatBool(objectAt(driver.engine(), parseFieldPath(args[0])).activeSelf());
  });

  table.addQuery("shown Type.field[INDEX]/Child", [](Driver& driver, const Args& args) {
    args.require(1);
    return formatBool(objectAt(driver.engine(), parseFieldPath(args[0])).activeInHierarchy());
  });

  // As an inspector would: the text is read as the kind of value the field holds.
  table.addAction("put Type.field VALUE", [](Driver& driver, const Args& args) {
    args.require(2);
    const MemberName name = parseMemberName(args[0]);
    eng::Component& component = firstComponent(driver.engine(), name.type);
    const eng::FieldInfo& field = fieldOf(component, name.member);
    if (field.isList) throw ScriptError(args[0] + " is a list");
    if (!field.set(component, parsedLike(field.get(component), args[1], args[0])))
      throw ScriptError(args[0] + " is read-only");
  });
}

}  // namespace app::driver
