// Seeded random events over every scene, with the game's promises checked after each one:
//   monkey [--events N] [--seed S]
// Events, each followed by a frame: a tappable button pressed through its bindings, a host success message of any kind,
// the clock moved back or forth, the region changed, a scene entered, frames run, a mission
// played by the bot. After each: no balance negative or wrapped, no level's star result lowered,
// the star total never lower, a daily reward or free spin that is due never withheld, exactly one
// of each single-instance controller, and no reward paid for a message no request waited for.
// Prints each broken promise with the event that broke it and a summary; exits 1 when any broke.
#include <climits>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver/driver.h"
#include "engine/date_text.h"
#include "engine/ui.h"
#include "game/host/android_tool.h"
#include "game/menu/daily_reward_manager.h"
#include "game/menu/free_spin_countdown.h"
#include "game/menu/main_menu_manager.h"
#include "game/menu/spin_wheel_manager.h"
#include "game/mission/game_manager.h"
#include "game/profile/keys.h"
#include "game/shell/music_controller.h"

namespace {

namespace keys = profile::keys;

constexpr const char* kBalances[] = {"CASH", "GOLD", "ENERGY", "GRENADE", "HEALTHKIT"};
constexpr const char* kLocales[] = {"en-US", "en-GB", "de-DE", "zh-CN"};
constexpr const char* kMessages[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "-1",
                                     " 3 ", "+2", "abc", "", "2147483648"};
constexpr int kLevels = 30;

void collectButtons(eng::Object& object, std::vector<std::string>& paths) {
  if (!object.activeInHierarchy()) return;
  if (const eng::Button* button = object.get<eng::Button>(); button && button->tappable())
    paths.push_back(object.path());
  for (eng::Object* child : object.children()) collectButtons(*child, paths);
}

template <class T>
int countOf(eng::Engine& engine) {
  int count = 0;
  std::vector<eng::Object*> open = engine.roots();
  while (!open.empty()) {
    eng::Object* object = open.back();
    open.pop_back();
    if (object->get<T>()) ++count;
    open.insert(open.end(), object->children().begin(), object->children().end());
  }
  return count;
}

class Monkey {
 public:
  explicit Monkey(uint32_t seed) : random_(seed), driver_({}, sink_, sink_) {
    run("seed " + std::to_string(seed) + "\nlaunch\nwait 2");
    remember();
  }

  // One random event; false when it broke a promise.
  bool step(int number) {
    // Each event ends with a frame, so the controllers it woke have had their update.
    const std::string event = pickEvent() + "\nframes 1";
    const auto before = balances();
    const bool unrequested = isUnrequestedMessage(event);
    if (!run(event)) ++refused_;
    return check(number, event, before, unrequested);
  }

  int refused() const { return refused_; }

 private:
  // Runs script lines; false when the driver refused one (a line that no longer applies).
  bool run(const std::string& lines) {
    std::istringstream in(lines);
    return driver_.run(in, "monkey") != app::driver::kRunBadLine;
  }

  eng::Engine& engine() { return driver_.engine(); }
  int pick(int n) { return static_cast<int>(random_() % static_cast<uint32_t>(n)); }

  std::string pickEvent() {
    const int roll = pick(100);
    if (roll < 55) {
      std::vector<std::string> buttons;
      for (eng::Object* root : engine().roots()) collectButtons(*root, buttons);
      if (!buttons.empty()) return "press " + buttons[pick(static_cast<int>(buttons.size()))];
    }
    if (roll < 65) return "host-message \"" + std::string(kMessages[pick(16)]) + "\"";
    if (roll < 72) {
      const int seconds = pick(4 * 24 * 3600) - 2 * 24 * 3600;
      return "clock add " + std::to_string(seconds);
    }
    if (roll < 76) return "locale " + std::string(kLocales[pick(4)]);
    if (roll < 80) return "load MainMenu\nframes 1";
    if (roll < 83) {
      return "set int SELECTEDLEVELINDEX " + std::to_string(1 + pick(kLevels)) +
             "\nload Game\nframes 1";
    }
    if (roll < 88 && mission::GameManager::Instance.get()) {
      return "seed " + std::to_string(random_()) + "\nkit autoplay " + std::to_string(20 + pick(100));
    }
    return "frames " + std::to_string(1 + pick(120));
  }

  // A success message whose identifier has no request waiting: it must pay nothing.
  bool isUnrequestedMessage(const std::string& event) {
    if (!event.starts_with("host-message")) return false;
    host::AndroidTool& bridge = host::AndroidTool::single();
    const std::string text = event.substr(event.find('"') + 1,
                                          event.rfind('"') - event.find('"') - 1);
    char* end = nullptr;
    const long id = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || (*end != '\0' && *end != ' ')) return true;
    const auto entry = bridge.actions.find(static_cast<int32_t>(id));
    return entry == bridge.actions.end() || !entry->second;
  }

  std::map<std::string, int> balances() {
    std::map<std::string, int> values;
    for (const char* key : kBalances) values[key] = engine().prefs().getInt(key);
    return values;
  }

  void remember() {
    for (int level = 1; level <= kLevels; ++level)
      stars_[level] = engine().prefs().getInt(keys::levelStar(level));
    bigStar_ = engine().prefs().getInt(keys::BigStar);
  }

  bool check(int number, const std::string& event, const std::map<std::string, int>& before,
             bool unrequested) {
    std::vector<std::string> broken;
    eng::PrefStore& prefs = engine().prefs();
    const auto now = balances();
    for (const auto& [key, value] : now) {
      if (value < 0) broken.push_back(key + " is " + std::to_string(value));
      if (unrequested && value > before.at(key))
        broken.push_back(key + " paid without a request");
    }
    for (int level = 1; level <= kLevels; ++level) {
      const int star = prefs.getInt(keys::levelStar(level));
      if (star < stars_[level]) broken.push_back("level " + std::to_string(level) + " stars fell");
    }
    if (prefs.getInt(keys::BigStar) < bigStar_) broken.push_back("the star total fell");
    remember();

    const std::string& scene = engine().scenes().activeName();
    const int menus = countOf<menu::MainMenuManager>(engine());
    const int missions = countOf<mission::GameManager>(engine());
    if (menus != (scene == "MainMenu" ? 1 : 0))
      broken.push_back(std::to_string(menus) + " MainMenuManagers in " + scene);
    if (missions != (scene == "Game" ? 1 : 0))
      broken.push_back(std::to_string(missions) + " GameManagers in " + scene);
    if (countOf<host::AndroidTool>(engine()) > 1) broken.push_back("more than one bridge");
    if (countOf<shell::MusicController>(engine()) != 1)
      broken.push_back("not exactly one MusicController");

    checkTimedRewards(broken);
    for (const std::string& what : broken)
      std::cout << "event " << number << " (" << oneLine(event) << "): " << what << "\n";
    return broken.empty();
  }

  // A check that ran must leave its time readable and a wait that is over counted as over.
  void checkTimedRewards(std::vector<std::string>& broken) {
    eng::PrefStore& prefs = engine().prefs();
    const eng::DateTime now = engine().clock().now();
    const eng::DateFormat& format = engine().dateFormat();
    auto* wheel = engine().findComponent<menu::SpinWheelManager>();
    if (wheel && wheel->isActiveAndEnabled() && prefs.getInt(keys::FreeSpin) == 0) {
      const auto last = format.parse(prefs.getString(keys::SpinTime));
      if (!last) {
        broken.push_back("the spin time does not read back");
      } else if (eng::secondsBetween(*last, now) >= menu::kFreeSpinWaitSeconds + 60) {
        broken.push_back("the free spin is withheld past its wait");
      }
    }
    auto* daily = engine().findComponent<menu::DailyRewardManager>();
    if (daily && daily != lastDaily_ && daily->isActiveAndEnabled()) {
      lastDaily_ = daily;  // its check ran as it woke
      const auto last = format.parse(prefs.getString(keys::PlayDate));
      if (!last) broken.push_back("the daily reward's date does not read back after its check");
      else if (eng::secondsBetween(*last, now) >= 24 * 3600 + 60)
        broken.push_back("the daily reward is withheld past its wait");
    }
    if (!daily) lastDaily_ = nullptr;
  }

  static std::string oneLine(std::string text) {
    for (char& c : text)
      if (c == '\n') c = ';';
    return text;
  }

  std::mt19937 random_;
  std::ostringstream sink_;
  app::driver::Driver driver_;
  std::map<int, int> stars_;
  int bigStar_ = 0;
  const menu::DailyRewardManager* lastDaily_ = nullptr;
  int refused_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  long events = 1000;
  uint32_t seed = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    if (name == "--events") events = std::atol(argv[i + 1]);
    else if (name == "--seed") seed = static_cast<uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
    else argc = 0;
  }
  if (argc % 2 == 0 || events < 1) {
    std::cerr << "usage: monkey [--events N] [--seed S]\n";
    return 2;
  }
  Monkey monkey(seed);
  long broken = 0;
  for (long i = 1; i <= events; ++i) broken += !monkey.step(static_cast<int>(i));
  std::cout << "monkey: " << events << " events (seed " << seed << "), " << broken
            << " broke a promise, " << monkey.refused() << " refused by the driver\n";
  return broken == 0 ? 0 : 1;
}
