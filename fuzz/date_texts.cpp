// The daily reward and the spin wheel keep their times as regional text in the profile, where
// anything may stand after a region change, a damaged file or a hand edit. Under each region, for
// any stored text: reading never fails badly, a readable time formats back to itself, and after a
// check both keys hold a time that reads back, with a wait that is over counted as over.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/date_text.h"
#include "engine/engine.h"
#include "game/menu/daily_reward_manager.h"
#include "game/menu/free_spin_countdown.h"
#include "game/menu/spin_wheel_manager.h"
#include "game/profile/keys.h"
#include "scenes/scenes.h"

namespace {

constexpr const char* kLocales[] = {"en-US", "en-GB", "de-DE", "zh-CN"};
constexpr int kChecksPerWorld = 20000;  // the log grows with each check

struct World {
  eng::Engine engine;
  World() {
    scenes::registerAll(engine.scenes());
    engine.scenes().load("MainMenu");
    engine.applySceneLoad();
    engine.runFrame(1.0 / 60);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  static std::unique_ptr<World> world;
  static int checks = 0;
  if (!world || ++checks % kChecksPerWorld == 0) {
    world.reset();
    world = std::make_unique<World>();
  }
  eng::Engine& engine = world->engine;
  engine.dateFormat() = *eng::DateFormat::forLocale(kLocales[data[0] % 4]);
  const eng::DateFormat& format = engine.dateFormat();
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  engine.clock().set({2026, 6, 15, 12, 0, 0});
  const eng::DateTime now = engine.clock().now();

  const std::optional<eng::DateTime> stored = format.parse(text);
  if (stored) {
    if (!stored->isValid()) std::abort();
    if (format.parse(format.format(*stored)) != stored) std::abort();
  }

  auto* daily = engine.findComponent<menu::DailyRewardManager>();
  auto* wheel = engine.findComponent<menu::SpinWheelManager>();
  if (!daily || !wheel) std::abort();
  eng::PrefStore& prefs = engine.prefs();
  prefs.setString(profile::keys::PlayDate, text);
  prefs.setString(profile::keys::SpinTime, text);
  prefs.setInt(profile::keys::FreeSpin, 0);
  daily->CheckDay();
  wheel->onUpdate();

  const auto playDate = format.parse(prefs.getString(profile::keys::PlayDate));
  const auto spinTime = format.parse(prefs.getString(profile::keys::SpinTime));
  if (!playDate || !spinTime) std::abort();  // an unreadable time would hold the reward for good
  if (stored && eng::secondsBetween(*stored, now) >= 24 * 60 * 60 && *playDate != now)
    std::abort();  // a day that is over unlocks the next and restarts the count
  if (stored && eng::secondsBetween(*stored, now) >= menu::kFreeSpinWaitSeconds &&
      prefs.getInt(profile::keys::FreeSpin) != 1)
    std::abort();
  prefs.commit();
  return 0;
}
