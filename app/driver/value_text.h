#pragma once
// How the driver writes values on its one-line answers, and reads the numbers and switches that
// scripts give it. Floats print in their shortest round-trip form ("0.01", "1", "1e-05"), so a
// script can compare them exactly.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/inspector.h"

namespace app::driver {

std::string formatFloat(float value);
std::string formatDouble(double value);
std::string formatBool(bool value);
// An inspector value: int, bool and numbers plainly, text as is. An object shows what a player
// sees of it: a label's text, an image's fill amount, else its path; a missing one shows "null".
std::string formatValue(const eng::Value& value);
// Entries joined by "; ", or "-" when there are none.
std::string joinEntries(const std::vector<std::string>& entries);

// Nothing unless the whole text is the number (no leading '+', no spaces).
std::optional<int> parseInt(std::string_view text);
std::optional<long long> parseLong(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);
// "true" or "false".
std::optional<bool> parseBool(std::string_view text);

}  // namespace app::driver
