/*
 * Turns a reward identifier into its name by using its value as a table index, with the number as
 * the fallback.
 */
#include "game/host/android_tool_enum.h"

#include <array>
#include <string_view>

namespace host {

namespace {
// Entries stand in the order of the enumerator values, because nameOf indexes by value.
constexpr std::array<std::string_view, kLastAndroidToolValue + 1> kNames = {
    "None",      "AddCoins", "AddJinTiao", "Addengry", "LockGun_1",
    "LockGun_2", "DlQQBack", "DlWBack",    "GetAll"};
}

std::string nameOf(AndroidToolEnum id) {
  auto value = static_cast<int32_t>(id);
  if (value < kFirstAndroidToolValue || value > kLastAndroidToolValue) return std::to_string(value);
  return std::string(kNames[static_cast<size_t>(value)]);
}

}  // namespace host
