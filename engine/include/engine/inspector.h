#pragma once
// The inspector registry: each component type names the fields it exposes and its button
// handlers, so buttons, host messages, the headless driver and a debug overlay can read fields
// and call handlers by name.
//
//   static void describe(eng::TypeBuilder<GameManager>& t) {
//     t.field("totalEnemies", &GameManager::totalEnemies);
//     t.handler("_PauseButton", &GameManager::_PauseButton);
//   }
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/assets.h"
#include "engine/handle.h"

namespace eng {

class Component;

// A field value as the inspector sees it. Component references show as their object.
using Value = std::variant<std::monostate, int, float, double, bool, std::string, ObjectRef>;

// The argument a button or the driver passes to a handler.
using Argument = std::variant<std::monostate, int, std::string>;

enum class ArgumentKind { None, Int, Text };

inline ArgumentKind kindOf(const Argument& argument) {
  if (std::holds_alternative<int>(argument)) return ArgumentKind::Int;
  if (std::holds_alternative<std::string>(argument)) return ArgumentKind::Text;
  return ArgumentKind::None;
}

struct FieldInfo {
  std::string name;
  bool isList = false;
  std::optional<AssetKind> names;  // the text (or list of texts) names an asset of this kind
  std::function<Value(const Component&)> get;            // scalar fields
  std::function<bool(Component&, const Value&)> set;     // int, float, bool, string fields
  std::function<size_t(const Component&)> count;         // list fields
  std::function<Value(const Component&, size_t)> getAt;  // list fields
};

struct HandlerInfo {
  std::string name;
  ArgumentKind argument = ArgumentKind::None;
  std::function<void(Component&, const Argument&)> call;
};

struct TypeInfo {
  std::string name;
  std::vector<FieldInfo> fields;
  std::vector<HandlerInfo> handlers;

  const FieldInfo* field(std::string_view fieldName) const;
  // A handler name may have several forms told apart by the kind of argument they take (a
  // number and a text form, say), as a button's binding names one of them by its argument.
  // The first form of that name:
  const HandlerInfo* handler(std::string_view handlerName) const;
  // The form that takes that kind of argument; a name with a single form answers with it
  // whatever the kind (the argument is then read as that form's default).
  const HandlerInfo* handler(std::string_view handlerName, ArgumentKind kind) const;
  // The form that takes exactly that kind, or null.
  const HandlerInfo* exactHandler(std::string_view handlerName, ArgumentKind kind) const;
};

namespace detail {

template <class F>
Value toValue(const F& v) {
  if constexpr (std::is_same_v<F, ObjectRef>) {
    return v;
  } else if constexpr (requires { v.owner(); }) {
    return v.owner();  // ComponentRef<U>
  } else if constexpr (std::is_enum_v<F>) {
    return static_cast<int>(v);
  } else {
    return v;
  }
}

template <class F>
bool fromValue(F& out, const Value& v) {
  if constexpr (std::is_same_v<F, float>) {
    if (auto* f = std::get_if<float>(&v)) return out = *f, true;
    if (auto* i = std::get_if<int>(&v)) return out = static_cast<float>(*i), true;
    return false;
  } else if constexpr (std::is_same_v<F, double>) {
    if (auto* d = std::get_if<double>(&v)) return out = *d, true;
    if (auto* f = std::get_if<float>(&v)) return out = *f, true;
    if (auto* i = std::get_if<int>(&v)) return out = *i, true;
    return false;
  } else if constexpr (std::is_enum_v<F>) {
    if (auto* i = std::get_if<int>(&v)) return out = static_cast<F>(*i), true;
    return false;
  } else if constexpr (std::is_same_v<F, int> || std::is_same_v<F, bool> ||
                       std::is_same_v<F, std::string>) {
    if (auto* x = std::get_if<F>(&v)) return out = *x, true;
    return false;
  } else {
    return false;  // references are wired by the scene, not set by name
  }
}

}  // namespace detail

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class F>
  TypeBuilder& field(std::string name, F T::*member) {
    FieldInfo f;
    f.name = std::move(name);
    if constexpr (requires(F list) {
                    list.size();
                    list[0];
                    typename F::value_type;
                  } &&
                  !std::is_same_v<F, std::string>) {
      f.isList = true;
      f.count = [member](const Component& c) { return (static_cast<const T&>(c).*member).size(); };
      f.getAt = [member](const Component& c, size_t i) {
        return detail::toValue((static_cast<const T&>(c).*member)[i]);
      };
    } else {
      f.get = [member](const Component& c) {
        return detail::toValue(static_cast<const T&>(c).*member);
      };
      f.set = [member](Component& c, const Value& v) {
        return detail::fromValue(static_cast<T&>(c).*member, v);
      };
    }
    info_.fields.push_back(std::move(f));
    return *this;
  }

  // Marks the field added last as naming assets of that kind (a name or a list of names), so the
  // asset check sees the names a component keeps for later, such as sounds it plays.
  TypeBuilder& naming(AssetKind kind) {
    info_.fields.back().names = kind;
    return *this;
  }

  // A value computed by the component, read-only.
  template <class F>
  TypeBuilder& property(std::string name, F (T::*getter)() const) {
    FieldInfo f;
    f.name = std::move(name);
    f.get = [getter](const Component& c) {
      return detail::toValue((static_cast<const T&>(c).*getter)());
    };
    f.set = [](Component&, const Value&) { return false; };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  TypeBuilder& handler(std::string name, void (T::*method)()) {
    info_.handlers.push_back(
        {std::move(name), ArgumentKind::None,
         [method](Component& c, const Argument&) { (static_cast<T&>(c).*method)(); }});
    return *this;
  }

  TypeBuilder& handler(std::string name, void (T::*method)(int)) {
    info_.handlers.push_back(
        {std::move(name), ArgumentKind::Int, [method](Component& c, const Argument& a) {
           const int* i = std::get_if<int>(&a);
           (static_cast<T&>(c).*method)(i ? *i : 0);
         }});
    return *this;
  }

  TypeBuilder& handler(std::string name, void (T::*method)(const std::string&)) {
    info_.handlers.push_back(
        {std::move(name), ArgumentKind::Text, [method](Component& c, const Argument& a) {
           const std::string* s = std::get_if<std::string>(&a);
           (static_cast<T&>(c).*method)(s ? *s : std::string());
         }});
    return *this;
  }

 private:
  TypeInfo& info_;
};

// The one TypeInfo of T, built on first use from T::describe.
template <class T>
const TypeInfo& typeInfoOf() {
  static const TypeInfo info = [] {
    TypeInfo built;
    built.name = std::string(T::kTypeName);
    if constexpr (requires(TypeBuilder<T> & b) { T::describe(b); }) {
      TypeBuilder<T> builder(built);
      T::describe(builder);
    }
    return built;
  }();
  return info;
}

}  // namespace eng
