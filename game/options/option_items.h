#pragma once
// Every setting the options screen steps through, by tab: what its row says, the values it offers
// (each with the text the row shows), which of them the settings hold, and how choosing one
// changes them. The screen's rows are built from this table and nothing else.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/options/settings.h"

namespace options {

enum class Tab { Controls, Bindings, Display, Audio, Gameplay, Touch, Count };

struct OptionItem {
  std::string_view id;       // names the row's objects and its buttons' argument
  std::string_view caption;  // the row's label
  Tab tab;
  std::vector<std::string> choices;  // as the row shows them
  // Which choice the settings hold (the nearest when they hold a value between two).
  std::function<size_t(const Settings&)> chosen;
  std::function<void(Settings&, size_t)> choose;
};

const std::vector<OptionItem>& optionItems();
const OptionItem* optionItem(std::string_view id);

// The settings with the item stepped by one choice (-1 or +1), kept at the ends.
Settings stepped(const OptionItem& item, Settings settings, int step);

// The window sizes the display tab offers.
struct WindowSize {
  int width, height;
};
const std::vector<WindowSize>& windowSizes();

// The crosshair colours the gameplay tab offers, as the settings keep them ("#RRGGBBAA").
const std::vector<std::string_view>& crosshairColours();

}  // namespace options
