/*
 * Turns Settings into JSON and back by walking one list, eachSetting, with either a Writer or a
 * Reader as the visitor. The arguments an entry passes (a plain field, a field with two bounds, a
 * field with a span of names) pick the overload that stores or checks that kind of value. Writer
 * changes the caller's document in place, while Reader fills a Settings that begins with its
 * defaults and notes what it could not use in problems. The format mark is what readSettings
 * checks before it reads a single setting.
 */
#include "game/options/settings_json.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace options {

namespace {

using nlohmann::json;

// Indexed by the enum's numeric value in both directions, so the order must follow the enum's: the
// first name stands for value 0. Reordering the names would make existing files load as a
// different choice.
constexpr std::array<const char*, 3> kModeNames = {"windowed", "borderless", "fullscreen"};
constexpr std::array<const char*, 3> kDifficultyNames = {"easy", "normal", "hard"};

// Every setting once: its section and key in the file, where it lives, and for a number its
// range. Reading and writing both walk this list, so a new setting is one line in it.
template <class S, class Field>
void eachSetting(S& s, Field&& field) {
  // S is const when writing and plain Settings when reading, so one body serves both. Both bounds
  // must have exactly the field's type (0.f for a float, 0 for an int), because one template
  // parameter is deduced from all three.
  auto& look = s.controls.look;
  field("controls", "bindings", s.controls.bindings);
  field("controls", "mouseSensitivity", look.mouseDegreesPerPixel, 0.005f, 2.f);
  field("controls", "zoomedMultiplier", look.zoomedMultiplier, 0.05f, 2.f);
  field("controls", "mouseInvertY", look.mouseInvertY);
  field("controls", "padInvertY", look.padInvertY);
  field("controls", "padSensitivity", look.stickDegreesPerSecond, 10.f, 720.f);
  field("controls", "padDeadZone", look.stickDeadZone, 0.f, 0.9f);
  field("controls", "padResponseCurve", look.stickCurve, 1.f, 4.f);
  field("controls", "zoomToggles", s.controls.zoomToggles);
  field("controls", "padAimSlowdown", s.controls.padAimSlowdown);

  auto& touch = s.controls.touch;
  field("touch", "lookSensitivity", touch.lookSensitivity, 0.02f, 2.f);
  field("touch", "invertY", touch.invertY);
  field("touch", "lookAcceleration", touch.lookAcceleration, 0.f, 1.f);
  field("touch", "stickSize", touch.stickSize, 40.f, 200.f);
  field("touch", "buttonOpacity", touch.buttonOpacity, 0.1f, 1.f);
  field("touch", "layout", touch.layout);

  // The span of names picks the enum overloads, which store the choice as a word instead of a
  // number.
  field("display", "mode", s.display.mode, std::span(kModeNames));
  field("display", "width", s.display.width, 640, 7680);
  field("display", "height", s.display.height, 360, 4320);
  field("display", "vsync", s.display.vsync);
  field("display", "frameRateCap", s.display.frameRateCap, 0, 1000);
  field("display", "fieldOfView", s.display.fieldOfView, 60.f, 110.f);
  field("display", "shadowQuality", s.display.shadowQuality, 0, 2);
  field("display", "msaaSamples", s.display.msaaSamples, 0, 8);
  field("display", "uiScale", s.display.uiScale, 0.5f, 1.f);

  field("audio", "master", s.audio.volumes.master, 0.f, 1.f);
  field("audio", "effects", s.audio.volumes.effects, 0.f, 1.f);
  field("audio", "music", s.audio.volumes.music, 0.f, 1.f);
  field("audio", "muteInBackground", s.audio.muteInBackground);

  field("gameplay", "crosshairColour", s.gameplay.crosshairColour);
  field("gameplay", "crosshairSize", s.gameplay.crosshairSize, 0.25f, 4.f);
  field("gameplay", "damageArcs", s.gameplay.damageArcs);
  field("gameplay", "cameraShake", s.gameplay.cameraShake, 0.f, 1.f);
  field("gameplay", "difficulty", s.gameplay.difficulty, std::span(kDifficultyNames));
  field("gameplay", "language", s.gameplay.language);
  field("gameplay", "showFps", s.gameplay.showFps);
}

json bindingsJson(const controls::BindingTable& table) {
  // Starts as an array, so a table without bindings is saved as an empty list and not as null,
  // which Reader would report.
  json list = json::array();
  for (const controls::Binding& b : table.all())
    list.push_back(
        {{"action", controls::actionName(b.action)}, {"input", controls::inputName(b.input)}});
  return list;
}

// The bindings a list holds; an entry this build cannot bind (an action or device it lacks, or no
// entry at all) is dropped, the rest still bind.
controls::BindingTable bindingsFrom(const json& list) {
  std::vector<controls::Binding> bindings;
  for (const json& entry : list) {
    if (!entry.is_object()) continue;
    // A missing key or a value that is no string gives empty text instead of throwing, so one
    // broken entry does not end the loop.
    const auto text = [&](const char* key) {
      const auto it = entry.find(key);
      return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    auto action = controls::actionNamed(text("action"));
    auto input = controls::inputNamed(text("input"));
    // Both halves must be known. Entries keep the file's order, and repeats are handed to the
    // table as they come.
    if (action && input) bindings.push_back({*action, *input});
  }
  return controls::BindingTable::of(std::move(bindings));
}

json touchLayoutJson(const controls::TouchLayout& layout) {
  json places = json::object();
  // Places are keyed by button name, so a saved layout does not depend on the numbering of
  // TouchButton.
  for (size_t b = 0; b < controls::kTouchButtons; ++b) {
    const controls::TouchPlace& p = layout[b];
    places[std::string(controls::touchButtonName(static_cast<controls::TouchButton>(b)))] = {
        {"x", p.x}, {"y", p.y}, {"size", p.size}};
  }
  return places;
}

// Each button the file places is moved there, kept on the frame and at a size a thumb still hits;
// a button the file does not name (or places with something other than numbers) keeps its place,
// and one this build lacks is dropped.
void readTouchLayout(const json& places, controls::TouchLayout& layout) {
  for (const auto& [name, place] : places.items()) {
    const auto button = controls::touchButtonNamed(name);
    if (!button || !place.is_object()) continue;
    // Refers into the caller's layout, so a coordinate the entry leaves out keeps the value
    // already there.
    controls::TouchPlace& p = layout[static_cast<size_t>(*button)];
    for (auto [key, value] :
         {std::pair{"x", &p.x}, std::pair{"y", &p.y}, std::pair{"size", &p.size}}) {
      const auto it = place.find(key);
      if (it != place.end() && it->is_number()) *value = it->get<float>();
    }
    // The size is settled first because the limits of x and y are half of it: at a size of 100, x
    // stays within 50 to 1230 and y within 50 to 670 on the 1280 by 720 frame.
    p.size = std::clamp(p.size, controls::kTouchButtonMin, controls::kTouchButtonMax);
    p.x = std::clamp(p.x, p.size / 2, 1280 - p.size / 2);
    p.y = std::clamp(p.y, p.size / 2, 720 - p.size / 2);
  }
}

// Stores one setting per call. The overloads for bindings, layouts and languages are not
// templates, so they win over the general one at an equal match. The bounds are ignored here: a
// value is written as it stands, and only reading clamps it.
struct Writer {
  json& document;

  json& at(const char* section, const char* key) {
    // Indexing adds a null when the section is absent. That null is replaced, and so is a number,
    // text or list found there, since looking up a key in those would throw.
    json& s = document[section];
    if (!s.is_object()) s = json::object();
    return s[key];
  }
  template <class T>
  void operator()(const char* section, const char* key, const T& field) {
    at(section, key) = field;
  }
  template <class T>
  void operator()(const char* section, const char* key, const T& field, T, T) {
    at(section, key) = field;
  }
  void operator()(const char* section, const char* key, const controls::BindingTable& field) {
    // The saved list is replaced as a whole, with nothing merged from the old one.
    at(section, key) = bindingsJson(field);
  }
  void operator()(const char* section, const char* key, const controls::TouchLayout& field) {
    at(section, key) = touchLayoutJson(field);
  }
  void operator()(const char* section, const char* key, const game::Language& field) {
    at(section, key) = std::string(game::languageCode(field));
  }
  template <class Enum>
  void operator()(const char* section, const char* key, const Enum& field,
                  std::span<const char* const> names) {
    // The enum's value is used directly as the index, so it must be below the number of names.
    at(section, key) = names[static_cast<size_t>(field)];
  }
};

// Fills one setting per call. Each overload checks the JSON type before converting, because get
// throws on a wrong type and would end the whole read; on a mismatch it adds a line to problems
// and leaves the field as it was.
struct Reader {
  const json& document;
  std::vector<std::string>& problems;

  // The value under section.key; null when the file leaves it out (or the section is no section,
  // which is reported once).
  const json* find(const char* section, const char* key) {
    const auto s = document.find(section);
    if (s == document.end()) return nullptr;
    if (!s->is_object()) {
      const std::string line = std::string(section) + " is not a section";
      // Each setting of a bad section passes here: if audio held 5, its four settings would
      // otherwise add the same line four times.
      if (std::find(problems.begin(), problems.end(), line) == problems.end())
        problems.push_back(line);
      return nullptr;
    }
    const auto v = s->find(key);
    // The pointer leads into the document and is good only while that lives. A key that holds null
    // is still found, and then fails the caller's type check.
    return v == s->end() ? nullptr : &*v;
  }
  void unreadable(const char* section, const char* key, const char* wanted) {
    problems.push_back(std::string(section) + "." + key + " is not " + wanted);
  }

  void operator()(const char* section, const char* key, bool& field) {
    if (const json* v = find(section, key)) {
      if (v->is_boolean())
        field = v->get<bool>();
      else
        unreadable(section, key, "true or false");
    }
  }
  void operator()(const char* section, const char* key, std::string& field) {
    if (const json* v = find(section, key)) {
      if (v->is_string())
        field = v->get<std::string>();
      else
        unreadable(section, key, "a text");
    }
  }
  // Any number, whole or not, brought into the range (a whole setting takes the nearest).
  template <class T>
  void operator()(const char* section, const char* key, T& field, T low, T high) {
    const json* v = find(section, key);
    if (!v) return;
    // Anything but a number becomes NAN, so one test covers both cases. It has to come before the
    // clamp, which would let a NaN through.
    const double number = v->is_number() ? v->get<double>() : NAN;
    if (std::isnan(number)) return unreadable(section, key, "a number");
    const double inRange = std::clamp(number, double(low), double(high));
    // Rounding after the clamp keeps lround's result within the bounds: a width of 1e12 becomes
    // 7680, 1279.6 becomes 1280, and a frameRateCap of -5 becomes 0.
    field = std::is_integral_v<T> ? static_cast<T>(std::lround(inRange)) : static_cast<T>(inRange);
  }
  void operator()(const char* section, const char* key, controls::BindingTable& field) {
    if (const json* v = find(section, key)) {
      if (v->is_array())
        field = bindingsFrom(*v);
      else
        unreadable(section, key, "a list of bindings");
    }
  }
  void operator()(const char* section, const char* key, controls::TouchLayout& field) {
    if (const json* v = find(section, key)) {
      // Unlike the bindings, a layout is laid over the one in field button by button.
      if (v->is_object())
        readTouchLayout(*v, field);
      else
        unreadable(section, key, "a layout of the touch buttons");
    }
  }
  // A language this build does not have plays in English.
  void operator()(const char* section, const char* key, game::Language& field) {
    if (const json* v = find(section, key)) {
      // An unknown language name adds no line to problems; only a value that is no text is
      // reported, and then the field keeps its default.
      if (v->is_string())
        field = game::languageNamed(v->get<std::string>()).value_or(game::Language::English);
      else
        unreadable(section, key, "a language");
    }
  }
  template <class Enum>
  void operator()(const char* section, const char* key, Enum& field,
                  std::span<const char* const> names) {
    const json* v = find(section, key);
    if (!v) return;
    // A value that is no text and an unknown name both end at names.end() and share one report.
    // The match is exact, case included: "hard" is found at position 2 and becomes enum value 2,
    // while "Hard" is refused.
    const auto it =
        v->is_string() ? std::find(names.begin(), names.end(), v->get<std::string>()) : names.end();
    if (it == names.end()) return unreadable(section, key, "one of its choices");
    field = static_cast<Enum>(it - names.begin());
  }
};

}  // namespace

void writeSettings(const Settings& s, json& document) {
  // Setting a key on a list or text would throw, so anything but an object is discarded first.
  if (!document.is_object()) document = json::object();
  document["format"] = kSettingsFormat;
  eachSetting(s, Writer{document});
}

SettingsRead readSettings(const json& document) {
  // The tests run in this order because at throws an error of its own for an absent key. A format
  // of another type, such as a number, compares unequal and is refused the same way.
  if (!document.is_object() || !document.contains("format") ||
      document.at("format") != kSettingsFormat)
    throw json::other_error::create(501, "not this game's settings", &document);
  SettingsRead read;
  // Reader holds references to the document and to read.problems, both of which outlive this call.
  eachSetting(read.settings, Reader{document, read.problems});
  return read;
}

}  // namespace options
