#pragma once
// A small scene for driving tests while the game's own scenes are still being built: one "Dial"
// component with a field of every kind the inspector shows, a list of level tiles with lock
// images, a hidden panel with a title label, a button with an authored argument, and the object
// the host's messages are addressed to.
#include <string>
#include <vector>

#include "engine/engine.h"

namespace driver_test {

class Dial : public eng::Behaviour<Dial> {
 public:
  static constexpr std::string_view kTypeName = "Dial";
  static void describe(eng::TypeBuilder<Dial>& t) {
    t.field("count", &Dial::count).field("speed", &Dial::speed).field("ratio", &Dial::ratio);
    t.field("armed", &Dial::armed).field("label", &Dial::label).field("started", &Dial::started);
    t.field("updates", &Dial::updates)
        .field("panel", &Dial::panel)
        .field("caption", &Dial::caption);
    t.field("levels", &Dial::levels).field("missing", &Dial::missing);
    t.property("doubled", &Dial::doubled);
    t.handler("_Ping", &Dial::_Ping).handler("_Add", &Dial::_Add).handler("Say", &Dial::Say);
    t.handler("_StampTime", &Dial::_StampTime).handler("_Roll", &Dial::_Roll);
    t.handler("_Save", &Dial::_Save).handler("AdSuccessCallBack", &Dial::AdSuccessCallBack);
    // One name, two forms told apart by their argument.
    t.handler("_Set", static_cast<void (Dial::*)(int)>(&Dial::_Set))
        .handler("_Set", static_cast<void (Dial::*)(const std::string&)>(&Dial::_Set));
  }

  int count = 3;
  float speed = 0.1f;
  double ratio = 0.5;
  bool armed = true;
  std::string label = "two words";
  bool started = false;
  int updates = 0;
  eng::ObjectRef panel;
  eng::ComponentRef<eng::Text> caption;
  std::vector<eng::ObjectRef> levels;
  eng::ObjectRef missing;  // never set

  int doubled() const { return count * 2; }

  void _Ping() { ++count; }
  void _Add(int amount) { count += amount; }
  void Say(const std::string& text) { label = text; }
  void _Set(int value) { count = value; }
  void _Set(const std::string& text) { label = text; }
  void _StampTime() { label = engine().dateFormat().format(engine().clock().now()); }
  void _Roll() { count = engine().random().range(0, 1000000); }
  // A write that waits for the frame's commit, or the driver's at exit.
  void _Save() { engine().prefs().setInt("SAVED", count); }
  // What a confirmed reward does on the way out: tell the host, log, count and sound.
  void AdSuccessCallBack(const std::string& text) {
    engine().host().call("ShowToast", {text});
    engine().log().write("reward " + text);
    engine().analytics().customEvent("reward_" + text);
    if (auto* source = sibling<eng::AudioSource>()) source->playOneShot(eng::AudioClip{"coin"});
  }

  void onStart() override { started = true; }
  void onUpdate() override { ++updates; }
};

inline constexpr const char* kDialScene = "DialTest";

// Canvas (Dial)
//   Panel (hidden) / Title (Text "Hello" and "again" on two lines)
//   Level0..Level4, each with LockImage (Image; fill 0.25 on Level4, hidden on Level1)
//     Level2/LockImage/Bolt (Text "bolt")
//   AddButton (Button -> Dial._Add 5)
// AndroidObj (Dial, AudioSource): receives the host's messages
// Spare (Dial, count 100): a second Dial, created after the first
inline void buildDialScene(eng::Engine& engine) {
  eng::RenderSettings& render = engine.render();
  render.fog = true;
  render.fogColor = *eng::Color::fromHex("#585858FF");
  render.skybox = "Sunset";

  eng::Object& canvas = engine.createObject("Canvas");
  Dial& dial = canvas.add<Dial>();
  eng::Object& panel = engine.createObject("Panel", &canvas);
  panel.setActive(false);
  eng::Object& title = engine.createObject("Title", &panel);
  title.add<eng::Text>().text = "Hello\nagain";
  dial.panel = panel;
  dial.caption = title.get<eng::Text>();
  for (int i = 0; i < 5; ++i) {
    eng::Object& level = engine.createObject("Level" + std::to_string(i), &canvas);
    eng::Object& lock = engine.createObject("LockImage", &level);
    eng::Image& image = lock.add<eng::Image>();
    if (i == 4) image.setFillAmount(0.25f);
    if (i == 1) lock.setActive(false);
    if (i == 2) engine.createObject("Bolt", &lock).add<eng::Text>().text = "bolt";
    dial.levels.push_back(level);
  }
  eng::Object& button = engine.createObject("AddButton", &canvas);
  button.add<eng::Button>().bind(canvas, "Dial", "_Add", 5);

  eng::Object& host = engine.createObject("AndroidObj");
  host.add<Dial>();
  host.add<eng::AudioSource>();
  engine.createObject("Spare").add<Dial>().count = 100;
}

}  // namespace driver_test
