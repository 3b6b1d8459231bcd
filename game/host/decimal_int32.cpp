#include "game/host/decimal_int32.h"

#include <charconv>

namespace host {

namespace {
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
}  // namespace

ParsedInt32 parseDecimalInt32(std::string_view text) {
  size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  text = text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);

  // from_chars takes a minus but no plus; a plus must be followed straight by a digit.
  if (text.front() == '+') {
    text.remove_prefix(1);
    if (text.empty() || !isDigit(text.front())) return {};
  }
  int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (end != text.data() + text.size()) return {};
  if (error == std::errc::result_out_of_range) return {ParsedInt32::Status::OutOfRange, 0};
  if (error != std::errc{}) return {};
  return {ParsedInt32::Status::Ok, value};
}

}  // namespace host
