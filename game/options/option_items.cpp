/*
 * Builds the table of option rows once, on first use, and steps settings through it. Each row
 * carries two closures, one finding which choice a Settings holds and one writing a choice back;
 * they share only an index, so a row's texts and values must keep the same order. Numeric rows are
 * built by numbers, often by way of range or volume, and switches by onOff, while a few spell out
 * their own closures. stepped joins the two closures on a copy, so putting the result in force is
 * left to the caller.
 */
#include "game/options/option_items.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace options {

namespace {

// A setting read and written as one number.
using Read = std::function<float(const Settings&)>;
using Write = std::function<void(Settings&, float)>;

// A tie keeps the earlier entry, since only a strictly smaller distance replaces it: 90 among {30,
// 60, 120, 144, 0} is 30 away from both 60 and 120 and gives index 1. An empty list also gives 0,
// so callers need at least one value.
size_t nearest(const std::vector<float>& values, float value) {
  size_t best = 0;
  for (size_t i = 1; i < values.size(); ++i)
    if (std::fabs(values[i] - value) < std::fabs(values[best] - value)) best = i;
  return best;
}

// values and choices must be equally long and in the same order, as one index serves both. Each
// closure takes its own copy of values, because the parameter is gone once the row is returned.
OptionItem numbers(std::string_view id, std::string_view caption, Tab tab,
                   std::vector<float> values, std::vector<std::string> choices, Read read,
                   Write write) {
  return {id,
          caption,
          tab,
          std::move(choices),
          [values, read](const Settings& s) { return nearest(values, read(s)); },
          [values, write](Settings& s, size_t i) { write(s, values[i]); }};
}

// Evenly spaced values from first to last, each shown by format.
OptionItem range(std::string_view id, std::string_view caption, Tab tab, float first, float last,
                 float step, const char* format, float shownPer, Read read, Write write) {
  std::vector<float> values;
  std::vector<std::string> choices;
  // Rounded rather than cut off, since float division can land just under a whole number and drop
  // the last value. For 0.02 to 0.4 by 0.02 this is 19 steps, hence 20 choices.
  const int count = static_cast<int>(std::lround((last - first) / step));
  for (int i = 0; i <= count; ++i) {
    // Multiplied out from first instead of adding step repeatedly, so rounding errors don't pile
    // up along the list.
    const float v = first + step * static_cast<float>(i);
    values.push_back(v);
    char text[32];
    // shownPer scales the text alone: 0.25 with 100 reads "25%" while 0.25 is what gets written.
    std::snprintf(text, sizeof text, format, v * shownPer);
    choices.emplace_back(text);
  }
  return numbers(id, caption, tab, std::move(values), std::move(choices), std::move(read),
                 std::move(write));
}

OptionItem onOff(std::string_view id, std::string_view caption, Tab tab,
                 std::function<bool&(Settings&)> field) {
  return {id,
          caption,
          tab,
          {"OFF", "ON"},
          [field](const Settings& s) -> size_t {
            // field needs a Settings it may change and this one is const, so it is pointed at a
            // copy, which has to outlive the reference it returns.
            Settings read = s;
            return field(read) ? 1 : 0;
          },
          [field](Settings& s, size_t i) { field(s) = i == 1; }};
}

// Volumes in tenths, shown as percentages.
OptionItem volume(std::string_view id, std::string_view caption,
                  float sound::AudioSettings::*level) {
  // Eleven choices from 0 to 1. A level of 0.73 reads as 70%, and a step up from there writes 0.8.
  return range(
      id, caption, Tab::Audio, 0, 1, 0.1f, "%.0f%%", 100,
      [level](const Settings& s) { return s.audio.volumes.*level; },
      [level](Settings& s, float v) { s.audio.volumes.*level = v; });
}

// Rows come out in the order pushed here, and the screen's valueTexts follow that order, so moving
// or inserting one shifts the labels after it. Each id must be unique, since optionItem stops at
// the first match.
std::vector<OptionItem> makeItems() {
  using D = DisplaySettings;
  std::vector<OptionItem> items;

  // --- controls: how the view turns ----------------------------------------------------------
  items.push_back(range(
      "mouseSensitivity", "MOUSE SENSITIVITY", Tab::Controls, 0.02f, 0.4f, 0.02f, "%.2f", 1,
      [](const Settings& s) { return s.controls.look.mouseDegreesPerPixel; },
      [](Settings& s, float v) { s.controls.look.mouseDegreesPerPixel = v; }));
  items.push_back(range(
      "zoomedMultiplier", "ZOOMED SENSITIVITY", Tab::Controls, 0.1f, 1.5f, 0.1f, "x%.1f", 1,
      [](const Settings& s) { return s.controls.look.zoomedMultiplier; },
      [](Settings& s, float v) { s.controls.look.zoomedMultiplier = v; }));
  items.push_back(onOff("mouseInvertY", "INVERT MOUSE Y", Tab::Controls,
                        [](Settings& s) -> bool& { return s.controls.look.mouseInvertY; }));
  items.push_back(onOff("padInvertY", "INVERT PAD Y", Tab::Controls,
                        [](Settings& s) -> bool& { return s.controls.look.padInvertY; }));
  items.push_back(range(
      "padSensitivity", "PAD SENSITIVITY", Tab::Controls, 30, 450, 30, "%.0f", 1,
      [](const Settings& s) { return s.controls.look.stickDegreesPerSecond; },
      [](Settings& s, float v) { s.controls.look.stickDegreesPerSecond = v; }));
  items.push_back(range(
      "deadZone", "PAD DEAD ZONE", Tab::Controls, 0, 0.5f, 0.05f, "%.0f%%", 100,
      [](const Settings& s) { return s.controls.look.stickDeadZone; },
      [](Settings& s, float v) { s.controls.look.stickDeadZone = v; }));
  items.push_back({"zoomMode",
                   "ZOOM",
                   Tab::Controls,
                   {"HOLD", "TOGGLE"},
                   [](const Settings& s) -> size_t { return s.controls.zoomToggles ? 1 : 0; },
                   [](Settings& s, size_t i) { s.controls.zoomToggles = i == 1; }});
  items.push_back(onOff("padAimSlowdown", "PAD AIM SLOW-DOWN", Tab::Controls,
                        [](Settings& s) -> bool& { return s.controls.padAimSlowdown; }));

  // --- touch: the on-screen controls ---------------------------------------------------------
  items.push_back(range(
      "touchSensitivity", "LOOK SENSITIVITY", Tab::Touch, 0.05f, 0.6f, 0.05f, "%.2f", 1,
      [](const Settings& s) { return s.controls.touch.lookSensitivity; },
      [](Settings& s, float v) { s.controls.touch.lookSensitivity = v; }));
  items.push_back(onOff("touchInvertY", "INVERT LOOK Y", Tab::Touch,
                        [](Settings& s) -> bool& { return s.controls.touch.invertY; }));
  items.push_back(range(
      "touchAcceleration", "LOOK ACCELERATION", Tab::Touch, 0, 1, 0.25f, "%.0f%%", 100,
      [](const Settings& s) { return s.controls.touch.lookAcceleration; },
      [](Settings& s, float v) { s.controls.touch.lookAcceleration = v; }));
  items.push_back(range(
      "stickSize", "STICK SIZE", Tab::Touch, 60, 150, 10, "%.0f", 1,
      [](const Settings& s) { return s.controls.touch.stickSize; },
      [](Settings& s, float v) { s.controls.touch.stickSize = v; }));
  items.push_back(range(
      "buttonOpacity", "BUTTON OPACITY", Tab::Touch, 0.2f, 1, 0.1f, "%.0f%%", 100,
      [](const Settings& s) { return s.controls.touch.buttonOpacity; },
      [](Settings& s, float v) { s.controls.touch.buttonOpacity = v; }));

  // --- display --------------------------------------------------------------------------------
  items.push_back({"windowMode",
                   "WINDOW",
                   Tab::Display,
                   {"WINDOWED", "BORDERLESS", "FULLSCREEN"},
                   [](const Settings& s) { return static_cast<size_t>(s.display.mode); },
                   [](Settings& s, size_t i) { s.display.mode = static_cast<D::Mode>(i); }});
  {
    std::vector<std::string> sizes;
    // Built from windowSizes in its own order, so index i here is the index the closures below
    // look up.
    for (const WindowSize& w : windowSizes())
      sizes.push_back(std::to_string(w.width) + " x " + std::to_string(w.height));
    items.push_back({"resolution", "RESOLUTION", Tab::Display, std::move(sizes),
                     [](const Settings& s) -> size_t {
                       const auto& all = windowSizes();
                       for (size_t i = 0; i < all.size(); ++i)
                         if (all[i].width == s.display.width && all[i].height == s.display.height)
                           return i;
                       // A size that isn't offered reads as the first, 1280 x 720, so one step up
                       // from it sets 1366 x 768.
                       return 0;
                     },
                     [](Settings& s, size_t i) {
                       s.display.width = windowSizes()[i].width;
                       s.display.height = windowSizes()[i].height;
                     }});
  }
  items.push_back(onOff("vsync", "VERTICAL SYNC", Tab::Display,
                        [](Settings& s) -> bool& { return s.display.vsync; }));
  // The closures pass the cap itself, not its position: UNLIMITED is index 4 and writes 0, and one
  // step up from 144 reaches it. A cap of 240 reads as 144, the nearest.
  items.push_back(numbers(
      "frameRateCap", "FRAME RATE CAP", Tab::Display, {30, 60, 120, 144, 0},
      {"30", "60", "120", "144", "UNLIMITED"},
      // Unlimited (0) is the last choice, not the lowest.
      [](const Settings& s) { return float(s.display.frameRateCap); },
      [](Settings& s, float v) { s.display.frameRateCap = static_cast<int>(v); }));
  items.push_back(range(
      "fieldOfView", "FIELD OF VIEW", Tab::Display, 60, 110, 5, "%.0f", 1,
      [](const Settings& s) { return s.display.fieldOfView; },
      [](Settings& s, float v) { s.display.fieldOfView = v; }));
  items.push_back(numbers(
      "shadowQuality", "SHADOWS", Tab::Display, {0, 1, 2}, {"OFF", "LOW", "HIGH"},
      [](const Settings& s) { return float(s.display.shadowQuality); },
      [](Settings& s, float v) { s.display.shadowQuality = static_cast<int>(v); }));
  // Here index and value part ways: index 3 writes 8 samples. A count of 3 is as far from 2 as
  // from 4 and reads as 2x.
  items.push_back(numbers(
      "msaaSamples", "MULTISAMPLING", Tab::Display, {0, 2, 4, 8}, {"OFF", "2x", "4x", "8x"},
      [](const Settings& s) { return float(s.display.msaaSamples); },
      [](Settings& s, float v) { s.display.msaaSamples = static_cast<int>(v); }));
  // The menus fill the window's height as authored, so the interface can shrink but not grow.
  items.push_back(range(
      "uiScale", "INTERFACE SCALE", Tab::Display, 0.7f, 1.0f, 0.1f, "%.0f%%", 100,
      [](const Settings& s) { return s.display.uiScale; },
      [](Settings& s, float v) { s.display.uiScale = v; }));

  // --- audio ---------------------------------------------------------------------------------
  items.push_back(volume("masterVolume", "MASTER VOLUME", &sound::AudioSettings::master));
  items.push_back(volume("effectsVolume", "EFFECTS VOLUME", &sound::AudioSettings::effects));
  items.push_back(volume("musicVolume", "MUSIC VOLUME", &sound::AudioSettings::music));
  items.push_back(onOff("muteInBackground", "MUTE IN BACKGROUND", Tab::Audio,
                        [](Settings& s) -> bool& { return s.audio.muteInBackground; }));

  // --- gameplay ------------------------------------------------------------------------------
  {
    // These names pair by position with crosshairColours, so a colour added, removed or moved
    // there needs the same change here.
    std::vector<std::string> names = {"WHITE", "GREEN", "YELLOW", "CYAN", "RED"};
    items.push_back({"crosshairColour", "CROSSHAIR COLOUR", Tab::Gameplay, std::move(names),
                     [](const Settings& s) -> size_t {
                       const auto& all = crosshairColours();
                       // Matched as exact text; a colour outside the list reads as index 0, WHITE,
                       // and a step up from it writes the second colour.
                       auto at = std::find(all.begin(), all.end(), s.gameplay.crosshairColour);
                       return at == all.end() ? 0 : static_cast<size_t>(at - all.begin());
                     },
                     [](Settings& s, size_t i) {
                       s.gameplay.crosshairColour = std::string(crosshairColours()[i]);
                     }});
  }
  items.push_back(range(
      "crosshairSize", "CROSSHAIR SIZE", Tab::Gameplay, 0.5f, 2, 0.25f, "%.0f%%", 100,
      [](const Settings& s) { return s.gameplay.crosshairSize; },
      [](Settings& s, float v) { s.gameplay.crosshairSize = v; }));
  items.push_back(onOff("damageArcs", "DAMAGE ARCS", Tab::Gameplay,
                        [](Settings& s) -> bool& { return s.gameplay.damageArcs; }));
  items.push_back(range(
      "cameraShake", "CAMERA SHAKE", Tab::Gameplay, 0, 1, 0.25f, "%.0f%%", 100,
      [](const Settings& s) { return s.gameplay.cameraShake; },
      [](Settings& s, float v) { s.gameplay.cameraShake = v; }));
  // The index is cast straight to Difficulty, so the texts must stay in the enum's order: HARD is
  // index 2 and Difficulty::Hard is 2.
  items.push_back(
      {"difficulty",
       "DIFFICULTY",
       Tab::Gameplay,
       {"EASY", "NORMAL", "HARD"},
       [](const Settings& s) { return static_cast<size_t>(s.gameplay.difficulty); },
       [](Settings& s, size_t i) { s.gameplay.difficulty = static_cast<Difficulty>(i); }});
  items.push_back(onOff("showFps", "SHOW FPS", Tab::Gameplay,
                        [](Settings& s) -> bool& { return s.gameplay.showFps; }));
  // Each language named in its own words, whichever is showing.
  items.push_back({"language",
                   "LANGUAGE",
                   Tab::Gameplay,
                   {"ENGLISH", "简体中文"},
                   [](const Settings& s) -> size_t {
                     return s.gameplay.language == game::Language::Chinese ? 1 : 0;
                   },
                   [](Settings& s, size_t i) {
                     s.gameplay.language =
                         i == 1 ? game::Language::Chinese : game::Language::English;
                   }});
  return items;
}

}  // namespace

const std::vector<WindowSize>& windowSizes() {
  // The resolution row steps in this order, which is not by size: a step up from 2560 x 1440 gives
  // 1024 x 768. The first entry is also what an unlisted size reads as.
  static const std::vector<WindowSize> sizes = {{1280, 720},  {1366, 768},  {1600, 900},
                                                {1920, 1080}, {2560, 1440}, {1024, 768},
                                                {1280, 800},  {1680, 1050}};
  return sizes;
}

const std::vector<std::string_view>& crosshairColours() {
  static const std::vector<std::string_view> colours = {"#FFFFFFFF", "#6BCB77FF", "#F2C14EFF",
                                                        "#4CC9F0FF", "#E5484DFF"};
  return colours;
}

const std::vector<OptionItem>& optionItems() {
  static const std::vector<OptionItem> items = makeItems();
  return items;
}

// Null when no row has that id. The pointer stays valid, as the table is built once and not
// changed afterwards.
const OptionItem* optionItem(std::string_view id) {
  for (const OptionItem& item : optionItems())
    if (item.id == id) return &item;
  return nullptr;
}

Settings stepped(const OptionItem& item, Settings settings, int step) {
  // Signed, because a size_t index of 0 stepped by -1 would wrap to a huge number and clamp to the
  // last choice instead of the first. A row needs at least one choice: with none, last is -1 and
  // the clamp's bounds are the wrong way round.
  const long last = static_cast<long>(item.choices.size()) - 1;
  const long at = std::clamp(static_cast<long>(item.chosen(settings)) + step, 0L, last);
  // Runs even when the index didn't move, so a value off the list snaps to it: a field of view of
  // 112 reads as 110, and stepping up writes 110.
  item.choose(settings, static_cast<size_t>(at));
  return settings;
}

}  // namespace options
