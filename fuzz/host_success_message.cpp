// The host's success message is text from outside the game. Whatever it holds, at most the one
// handler waiting for the identifier it names runs, once; anything else changes nothing.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "game/host/android_tool.h"
#include "game/host/android_tool_enum.h"
#include "game/host/decimal_int32.h"

namespace {

// A controller with one reward handler per identifier, counting which ran.
class Waiting : public eng::Behaviour<Waiting> {
 public:
  static constexpr std::string_view kTypeName = "Waiting";
  static void describe(eng::TypeBuilder<Waiting>& t) {
    t.handler("R0", &Waiting::r<0>).handler("R1", &Waiting::r<1>).handler("R2", &Waiting::r<2>);
    t.handler("R3", &Waiting::r<3>).handler("R4", &Waiting::r<4>).handler("R5", &Waiting::r<5>);
    t.handler("R6", &Waiting::r<6>).handler("R7", &Waiting::r<7>).handler("R8", &Waiting::r<8>);
  }
  template <int N>
  void r() {
    ran[N]++;
  }
  int ran[9] = {};
};

struct World {
  eng::Engine engine;
  Waiting* waiting = nullptr;

  World() {
    engine.scenes().add("MainMenu", [this](eng::Engine& e) {
      waiting = &e.createObject("Shop").add<Waiting>();
    });
    engine.scenes().load("MainMenu");
    engine.applySceneLoad();
  }

  // A request waiting for every identifier, as after a round of video offers.
  void requestAll() {
    for (int32_t id = host::kFirstAndroidToolValue; id <= host::kLastAndroidToolValue; ++id) {
      host::AndroidTool::single().CallAdEvent(static_cast<host::AndroidToolEnum>(id),
                                              host::AdCallBack(*waiting, "R" + std::to_string(id)));
    }
  }
};

// The log and host-call records grow with every message; a fresh world now and then keeps a long
// run's memory flat.
constexpr int kMessagesPerWorld = 20000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::unique_ptr<World> world;
  static int messages = 0;
  if (!world || ++messages % kMessagesPerWorld == 0) {
    world.reset();
    world = std::make_unique<World>();
  }
  world->requestAll();
  const std::string text(reinterpret_cast<const char*>(data), size);
  int before[9];
  std::copy(std::begin(world->waiting->ran), std::end(world->waiting->ran), before);

  world->engine.hostMessages().post({"AndroidObj", "AdSuccessCallBack", text});
  world->engine.runFrame(1.0 / 60);

  const host::ParsedInt32 parsed = host::parseDecimalInt32(text);
  const bool names = parsed.status == host::ParsedInt32::Status::Ok && parsed.value >= 0 &&
                     parsed.value <= 8;
  for (int id = 0; id < 9; ++id) {
    const int runs = world->waiting->ran[id] - before[id];
    const int wanted = names && parsed.value == id ? 1 : 0;
    if (runs != wanted) std::abort();
  }
  return 0;
}
