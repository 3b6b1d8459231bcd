// The cost of one 60 Hz frame of the engine: a scene of busy objects, and a pile of falling
// crates for the physics step, its transform sync and its contact notifications.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/physics.h"
#include "looped_engine.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// Moves its object a little every frame, as a patrolling enemy or a spinning pickup would.
class Drifter : public eng::Behaviour<Drifter> {
 public:
  static constexpr std::string_view kTypeName = "Drifter";
  void onUpdate() override {
    eng::Transform& t = object().transform();
    float dt = engine().time().deltaTime();
    t.setLocalPosition(t.localPosition() + eng::Vec3{0.5f, 0, 0.25f} * dt);
    t.setLocalEulerAngles(t.localEulerAngles() + eng::Vec3{0, 90, 0} * dt);
  }
};

// Hears every contact of its crate, as a crate that plays a landing sound would.
class ContactCounter : public eng::Behaviour<ContactCounter> {
 public:
  static constexpr std::string_view kTypeName = "ContactCounter";
  void onContactBegin(const eng::Contact&) override { ++contacts; }
  void onContactPersist(const eng::Contact&) override { ++contacts; }
  long contacts = 0;
};

void addDrifters(eng::Engine& engine, int count) {
  for (int i = 0; i < count; ++i) {
    eng::Object& o = engine.createObject("drifter" + std::to_string(i));
    o.transform().setPosition({static_cast<float>(i % 32), 0, static_cast<float>(i / 32)});
    o.add<Drifter>();
  }
}

void BM_FrameOfThousandUpdatingObjects(benchmark::State& state) {
  LoopedEngine looped;
  addDrifters(looped.engine, 1000);
  looped.frame();  // starts
  for (auto _ : state) looped.frame();
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameOfThousandUpdatingObjects);

// How the frame grows with the scene: the same busy objects, 100 to 100,000 of them. The
// per_object counter is the frame's time divided by the objects.
void BM_FrameOfUpdatingObjects(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  LoopedEngine looped;
  addDrifters(looped.engine, count);
  looped.frame();  // starts
  for (auto _ : state) looped.frame();
  state.counters["per_object"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * count,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOfUpdatingObjects)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000);

// What the frame loop adds to a frame: an empty scene's frame, run by the engine alone (arg 0) or
// through the loop on the headless platform (arg 1: poll, the frame, present, pace).
void BM_EmptyFrame(benchmark::State& state) {
  LoopedEngine looped;
  const bool throughLoop = state.range(0) == 1;
  for (auto _ : state) {
    if (throughLoop)
      looped.frame();
    else
      looped.engine.runFrame(kFrame);
  }
}
BENCHMARK(BM_EmptyFrame)->Arg(0)->Arg(1);

// 100 crates in a 10 x 10 grid, two layers high, dropped from up to 4 m onto a ground slab.
// Arg 0: dropped again every two seconds, so most frames have crates falling, landing and
// settling; arg 1: left to rest (Bullet puts them to sleep), the cost of a quiet pile.
void BM_FrameOfHundredCrates(benchmark::State& state) {
  constexpr int kCrates = 100;
  constexpr int kFramesPerDrop = 120;
  const bool redrop = state.range(0) == 0;

  eng::Engine engine;
  eng::Object& ground = engine.createObject("ground");
  ground.transform().setPosition({0, -0.5f, 0});
  ground.add<eng::BoxCollider>(eng::Vec3{60, 1, 60});
  std::vector<eng::Object*> crates;
  std::vector<eng::Vec3> dropFrom;
  for (int i = 0; i < kCrates; ++i) {
    int cell = i % 50;
    eng::Vec3 at{1.5f * static_cast<float>(cell % 10) - 7, 2.0f + 2.0f * static_cast<float>(i / 50),
                 1.5f * static_cast<float>(cell / 10) - 4};
    eng::Object& crate = engine.createObject("crate" + std::to_string(i));
    crate.transform().setPosition(at);
    crate.transform().setEulerAngles({0, 15.0f * static_cast<float>(i % 7), 0});
    crate.add<eng::Rigidbody>(5.0f);
    crate.add<eng::BoxCollider>();
    crate.add<ContactCounter>();
    crates.push_back(&crate);
    dropFrom.push_back(at);
  }
  auto drop = [&] {
    for (int i = 0; i < kCrates; ++i) {
      crates[i]->transform().setPosition(dropFrom[i]);
      crates[i]->transform().setEulerAngles({0, 15.0f * static_cast<float>(i % 7), 0});
      crates[i]->get<eng::Rigidbody>()->setVelocity({});
    }
  };
  // The quiet pile is measured once it has settled.
  for (int i = 0; i < (redrop ? 1 : 600); ++i) engine.runFrame(kFrame);
  for (eng::Object* crate : crates) crate->get<ContactCounter>()->contacts = 0;

  int frame = 0;
  for (auto _ : state) {
    if (redrop && ++frame % kFramesPerDrop == 0) {
      state.PauseTiming();
      drop();
      state.ResumeTiming();
    }
    engine.runFrame(kFrame);
  }
  long contacts = 0;
  for (eng::Object* crate : crates) contacts += crate->get<ContactCounter>()->contacts;
  state.counters["contacts/frame"] =
      static_cast<double>(contacts) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameOfHundredCrates)->Arg(0)->Arg(1);

}  // namespace
