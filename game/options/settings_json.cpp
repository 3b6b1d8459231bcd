#include "game/options/settings_json.h"

#include <algorithm>
#include <array>
#include <optional>

namespace options {

namespace {

using nlohmann::json;

constexpr std::array<const char*, 3> kModeNames = {"windowed", "borderless", "fullscreen"};
constexpr std::array<const char*, 3> kDifficultyNames = {"easy", "normal", "hard"};

// Reads a name from names into field when the section has it; a name this build lacks keeps the
// field as it was.
template <typename Enum, size_t N>
void readNamed(const json& section, const char* key, const std::array<const char*, N>& names,
               Enum& field) {
  if (!section.contains(key)) return;
  const std::string name = section.at(key).get<std::string>();
  auto it = std::find(names.begin(), names.end(), name);
  if (it != names.end()) field = static_cast<Enum>(it - names.begin());
}

// Reads key into field when the section has it; a value of another kind throws.
template <typename T>
void read(const json& section, const char* key, T& field) {
  if (section.contains(key)) field = section.at(key).get<T>();
}

json& section(json& document, const char* key) {
  json& s = document[key];
  if (!s.is_object()) s = json::object();
  return s;
}

const json& sectionOf(const json& document, const char* key) {
  static const json kEmpty = json::object();
  if (!document.contains(key)) return kEmpty;
  const json& s = document.at(key);
  if (!s.is_object())
    throw json::type_error::create(302, std::string(key) + " is not a section", &s);
  return s;
}

json bindingsJson(const controls::BindingTable& table) {
  json list = json::array();
  for (const controls::Binding& b : table.all())
    list.push_back(
        {{"action", controls::actionName(b.action)}, {"input", controls::inputName(b.input)}});
  return list;
}

controls::BindingTable bindingsFrom(const json& list) {
  std::vector<controls::Binding> bindings;
  for (const json& entry : list) {
    auto action = controls::actionNamed(entry.at("action").get<std::string>());
    auto input = controls::inputNamed(entry.at("input").get<std::string>());
    // An action or device this build lacks is dropped, not fatal: the rest still binds.
    if (action && input) bindings.push_back({*action, *input});
  }
  return controls::BindingTable::of(std::move(bindings));
}

json touchLayoutJson(const controls::TouchLayout& layout) {
  json places = json::object();
  for (size_t b = 0; b < controls::kTouchButtons; ++b) {
    const controls::TouchPlace& p = layout[b];
    places[std::string(controls::touchButtonName(static_cast<controls::TouchButton>(b)))] = {
        {"x", p.x}, {"y", p.y}, {"size", p.size}};
  }
  return places;
}

// Each button the file places is moved there, kept on the frame and at a size a thumb still hits;
// a button the file does not name keeps its place, and one this build lacks is dropped.
void readTouchLayout(const json& places, controls::TouchLayout& layout) {
  if (!places.is_object()) return;
  for (const auto& [name, place] : places.items()) {
    const auto button = controls::touchButtonNamed(name);
    if (!button || !place.is_object()) continue;
    controls::TouchPlace& p = layout[static_cast<size_t>(*button)];
    read(place, "x", p.x);
    read(place, "y", p.y);
    read(place, "size", p.size);
    p.size = std::clamp(p.size, controls::kTouchButtonMin, controls::kTouchButtonMax);
    p.x = std::clamp(p.x, p.size / 2, 1280 - p.size / 2);
    p.y = std::clamp(p.y, p.size / 2, 720 - p.size / 2);
  }
}

}  // namespace

void writeSettings(const Settings& s, json& document) {
  if (!document.is_object()) document = json::object();
  document["format"] = kSettingsFormat;

  json& c = section(document, "controls");
  c["bindings"] = bindingsJson(s.controls.bindings);
  c["mouseSensitivity"] = s.controls.look.mouseDegreesPerPixel;
  c["zoomedMultiplier"] = s.controls.look.zoomedMultiplier;
  c["mouseInvertY"] = s.controls.look.mouseInvertY;
  c["padInvertY"] = s.controls.look.padInvertY;
  c["padSensitivity"] = s.controls.look.stickDegreesPerSecond;
  c["padDeadZone"] = s.controls.look.stickDeadZone;
  c["padResponseCurve"] = s.controls.look.stickCurve;
  c["zoomToggles"] = s.controls.zoomToggles;
  c["padAimSlowdown"] = s.controls.padAimSlowdown;

  json& t = section(document, "touch");
  t["lookSensitivity"] = s.controls.touch.lookSensitivity;
  t["invertY"] = s.controls.touch.invertY;
  t["lookAcceleration"] = s.controls.touch.lookAcceleration;
  t["stickSize"] = s.controls.touch.stickSize;
  t["buttonOpacity"] = s.controls.touch.buttonOpacity;
  t["layout"] = touchLayoutJson(s.controls.touch.layout);

  json& d = section(document, "display");
  d["mode"] = kModeNames[static_cast<size_t>(s.display.mode)];
  d["width"] = s.display.width;
  d["height"] = s.display.height;
  d["vsync"] = s.display.vsync;
  d["frameRateCap"] = s.display.frameRateCap;
  d["fieldOfView"] = s.display.fieldOfView;
  d["shadowQuality"] = s.display.shadowQuality;
  d["msaaSamples"] = s.display.msaaSamples;
  d["uiScale"] = s.display.uiScale;

  json& a = section(document, "audio");
  a["master"] = s.audio.volumes.master;
  a["effects"] = s.audio.volumes.effects;
  a["music"] = s.audio.volumes.music;
  a["muteInBackground"] = s.audio.muteInBackground;

  json& g = section(document, "gameplay");
  g["crosshairColour"] = s.gameplay.crosshairColour;
  g["crosshairSize"] = s.gameplay.crosshairSize;
  g["damageArcs"] = s.gameplay.damageArcs;
  g["cameraShake"] = s.gameplay.cameraShake;
  g["difficulty"] = kDifficultyNames[static_cast<size_t>(s.gameplay.difficulty)];
  g["language"] = game::languageCode(s.gameplay.language);
  g["showFps"] = s.gameplay.showFps;
}

Settings readSettings(const json& document) {
  if (!document.is_object() || !document.contains("format") ||
      document.at("format") != kSettingsFormat)
    throw json::other_error::create(501, "not this game's settings", &document);
  Settings s;

  const json& c = sectionOf(document, "controls");
  if (c.contains("bindings")) s.controls.bindings = bindingsFrom(c.at("bindings"));
  controls::LookSettings& look = s.controls.look;
  read(c, "mouseSensitivity", look.mouseDegreesPerPixel);
  read(c, "zoomedMultiplier", look.zoomedMultiplier);
  read(c, "mouseInvertY", look.mouseInvertY);
  read(c, "padInvertY", look.padInvertY);
  read(c, "padSensitivity", look.stickDegreesPerSecond);
  read(c, "padDeadZone", look.stickDeadZone);
  read(c, "padResponseCurve", look.stickCurve);
  read(c, "zoomToggles", s.controls.zoomToggles);
  read(c, "padAimSlowdown", s.controls.padAimSlowdown);
  look.mouseDegreesPerPixel = std::clamp(look.mouseDegreesPerPixel, 0.005f, 2.f);
  look.zoomedMultiplier = std::clamp(look.zoomedMultiplier, 0.05f, 2.f);
  look.stickDegreesPerSecond = std::clamp(look.stickDegreesPerSecond, 10.f, 720.f);
  look.stickDeadZone = std::clamp(look.stickDeadZone, 0.f, 0.9f);
  look.stickCurve = std::clamp(look.stickCurve, 1.f, 4.f);

  const json& t = sectionOf(document, "touch");
  controls::TouchSettings& touch = s.controls.touch;
  read(t, "lookSensitivity", touch.lookSensitivity);
  read(t, "invertY", touch.invertY);
  read(t, "lookAcceleration", touch.lookAcceleration);
  read(t, "stickSize", touch.stickSize);
  read(t, "buttonOpacity", touch.buttonOpacity);
  if (t.contains("layout")) readTouchLayout(t.at("layout"), touch.layout);
  touch.lookSensitivity = std::clamp(touch.lookSensitivity, 0.02f, 2.f);
  touch.lookAcceleration = std::clamp(touch.lookAcceleration, 0.f, 1.f);
  touch.stickSize = std::clamp(touch.stickSize, 40.f, 200.f);
  touch.buttonOpacity = std::clamp(touch.buttonOpacity, 0.1f, 1.f);

  const json& d = sectionOf(document, "display");
  readNamed(d, "mode", kModeNames, s.display.mode);
  read(d, "width", s.display.width);
  read(d, "height", s.display.height);
  read(d, "vsync", s.display.vsync);
  read(d, "frameRateCap", s.display.frameRateCap);
  read(d, "fieldOfView", s.display.fieldOfView);
  read(d, "shadowQuality", s.display.shadowQuality);
  read(d, "msaaSamples", s.display.msaaSamples);
  read(d, "uiScale", s.display.uiScale);
  s.display.width = std::clamp(s.display.width, 640, 7680);
  s.display.height = std::clamp(s.display.height, 360, 4320);
  s.display.frameRateCap = std::clamp(s.display.frameRateCap, 0, 1000);
  s.display.fieldOfView = std::clamp(s.display.fieldOfView, 60.f, 110.f);
  s.display.shadowQuality = std::clamp(s.display.shadowQuality, 0, 2);
  s.display.msaaSamples = std::clamp(s.display.msaaSamples, 0, 8);
  s.display.uiScale = std::clamp(s.display.uiScale, 0.5f, 1.f);

  const json& a = sectionOf(document, "audio");
  read(a, "master", s.audio.volumes.master);
  read(a, "effects", s.audio.volumes.effects);
  read(a, "music", s.audio.volumes.music);
  read(a, "muteInBackground", s.audio.muteInBackground);
  for (float* v : {&s.audio.volumes.master, &s.audio.volumes.effects, &s.audio.volumes.music})
    *v = std::clamp(*v, 0.f, 1.f);

  const json& g = sectionOf(document, "gameplay");
  read(g, "crosshairColour", s.gameplay.crosshairColour);
  read(g, "crosshairSize", s.gameplay.crosshairSize);
  read(g, "damageArcs", s.gameplay.damageArcs);
  read(g, "cameraShake", s.gameplay.cameraShake);
  read(g, "showFps", s.gameplay.showFps);
  readNamed(g, "difficulty", kDifficultyNames, s.gameplay.difficulty);
  if (g.contains("language")) {
    // A language this build does not have plays in English.
    const std::optional<game::Language> language =
        game::languageNamed(g.at("language").get<std::string>());
    s.gameplay.language = language.value_or(game::Language::English);
  }
  s.gameplay.crosshairSize = std::clamp(s.gameplay.crosshairSize, 0.25f, 4.f);
  s.gameplay.cameraShake = std::clamp(s.gameplay.cameraShake, 0.f, 1.f);
  return s;
}

}  // namespace options
