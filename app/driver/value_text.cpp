/*
 * Turns engine values into the text of one-line answers, and script words back into numbers and
 * switches. Floating-point output and numeric input go through two charconv templates, shortest
 * and parseWhole, so neither depends on the locale. formatValue picks a formatter by the type the
 * variant holds and leaves objects to formatObject. The parsers report bad input as an empty
 * optional, so the wording of an error is up to the caller.
 */
#include "app/driver/value_text.h"

#include <charconv>
#include <cmath>

#include "engine/object.h"
#include "engine/ui.h"

namespace app::driver {

namespace {

template <class T>
std::string shortest(T value) {
  // The shortest form of a double needs at most 24 characters, so to_chars cannot run out of room
  // here and ec goes unchecked.
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end);
}

template <class T>
std::optional<T> parseWhole(std::string_view text) {
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that does not fit: "12x" yields 12 with end at the x,
  // so only the end test rejects it. A number out of range for T fails through ec.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::string formatObject(const eng::ObjectRef& ref) {
  const eng::Object* object = ref.get();
  if (!object) return "null";
  // Text is tried before the image, so an object carrying both answers with its text.
  if (const auto* text = object->get<eng::Text>()) return text->text;
  if (const auto* image = object->get<eng::Image>()) return formatFloat(image->fillAmount());
  return object->path();
}

}  // namespace

// Stays in float: 0.1f prints "0.1", where widening it to double first would print
// 0.10000000149011612.
std::string formatFloat(float value) {
  return shortest(value);
}
std::string formatDouble(double value) {
  return shortest(value);
}
std::string formatBool(bool value) {
  return value ? "true" : "false";
}

std::string formatValue(const eng::Value& value) {
  struct Visitor {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(int v) const { return std::to_string(v); }
    std::string operator()(float v) const { return formatFloat(v); }
    std::string operator()(double v) const { return formatDouble(v); }
    std::string operator()(bool v) const { return formatBool(v); }
    std::string operator()(const std::string& v) const { return v; }
    std::string operator()(const eng::ObjectRef& v) const { return formatObject(v); }
  };
  return std::visit(Visitor{}, value);
}

std::string joinEntries(const std::vector<std::string>& entries) {
  if (entries.empty()) return "-";
  std::string line = entries.front();
  for (size_t i = 1; i < entries.size(); ++i) line += "; " + entries[i];
  return line;
}

std::optional<int> parseInt(std::string_view text) {
  return parseWhole<int>(text);
}
std::optional<long long> parseLong(std::string_view text) {
  return parseWhole<long long>(text);
}
// Only finite numbers: no field or command of the game means anything by nan or inf.
std::optional<float> parseFloat(std::string_view text) {
  // from_chars accepts the words "inf" and "nan", hence the isfinite test after a successful
  // parse.
  const std::optional<float> value = parseWhole<float>(text);
  return value && std::isfinite(*value) ? value : std::nullopt;
}
std::optional<double> parseDouble(std::string_view text) {
  const std::optional<double> value = parseWhole<double>(text);
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<bool> parseBool(std::string_view text) {
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

}  // namespace app::driver
