/*
 * Writes lifecycle, contact and message calls as "label:what" strings into a vector the test owns,
 * so several instances sharing one vector show the order across objects. The fixed and per-frame
 * update hooks raise counters instead, which keeps the log from growing with the number of frames
 * run.
 */
#pragma once
// A component that writes every notification it gets to a shared log, for tests of the order.
#include <string>
#include <vector>

#include "engine/engine.h"

namespace test {

class Probe : public eng::Behaviour<Probe> {
 public:
  static constexpr std::string_view kTypeName = "Probe";
  static void describe(eng::TypeBuilder<Probe>& t) {
    t.field("label", &Probe::label).field("count", &Probe::count).field("speed", &Probe::speed);
    t.field("flag", &Probe::flag).field("target", &Probe::target).field("list", &Probe::list);
    t.handler("_Ping", &Probe::_Ping).handler("_Take", &Probe::_Take).handler("Say", &Probe::Say);
  }

  // With a null vector nothing is logged, while the fields and counters still work.
  explicit Probe(std::vector<std::string>* events = nullptr, std::string name = "p")
      : label(std::move(name)), events_(events) {}

  std::string label;
  int count = 0;
  float speed = 0;
  bool flag = false;
  eng::ObjectRef target;
  std::vector<eng::ObjectRef> list;

  void _Ping() { note("ping"); }
  void _Take(int n) { note("take " + std::to_string(n)); }
  void Say(const std::string& text) { note("say " + text); }

  void onAwake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void onStart() override { note("start"); }
  void onFixedUpdate() override { ++fixedSteps; }
  void onUpdate() override { ++updates; }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  void onContactBegin(const eng::Contact&) override { note("contact-begin"); }
  void onContactPersist(const eng::Contact&) override { note("contact-persist"); }

  int fixedSteps = 0;
  int updates = 0;

 private:
  void note(const std::string& what) {
    if (events_) events_->push_back(label + ":" + what);
  }
  // Not owned: the vector has to outlive the component, because the disable and destroy hooks
  // still write to it during teardown.
  std::vector<std::string>* events_;
};

}  // namespace test
