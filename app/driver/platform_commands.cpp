// What the platform around the game supplies: the host's messages, the wall clock, the region's
// date format and the random seed.
#include "app/driver/command_families.h"
#include "app/driver/driver.h"
#include "app/driver/script_error.h"

namespace app::driver {

namespace {

// A clock move of more than a century is a mistake in the script, not a test of the calendar.
constexpr long long kMaxClockMoveSeconds = 36525LL * 24 * 60 * 60;  // 100 years of 365.25 days

}  // namespace

void registerPlatformCommands(CommandTable& table) {
  // The host's reward confirmation after a video, delivered at the start of the next frame.
  table.addAction("host-message TEXT...", [](Driver& driver, const Args& args) {
    args.require(1, SIZE_MAX);
    driver.engine().hostMessages().post({"AndroidObj", "AdSuccessCallBack", args.joined()});
  });

  table.addAction(
      "clock set|add YYYY-MM-DDTHH:MM:SS|SECONDS", [](Driver& driver, const Args& args) {
        args.require(2);
        eng::Clock& clock = driver.engine().clock();
        if (args[0] == "set") {
          auto time = eng::Clock::parseIso(args[1]);
          if (!time)
            throw ScriptError("\"" + args[1] + "\" is not a date and time YYYY-MM-DDTHH:MM:SS");
          clock.set(*time);
        } else if (args[0] == "add") {
          const long long seconds = args.longInteger(1);
          if (seconds < -kMaxClockMoveSeconds || seconds > kMaxClockMoveSeconds)
            throw ScriptError("clock add takes -" + std::to_string(kMaxClockMoveSeconds) + " to " +
                              std::to_string(kMaxClockMoveSeconds) + " seconds, not " + args[1]);
          clock.set(clock.now().addSeconds(seconds));
        } else {
          args.usageError();
        }
      });

  table.addAction("locale NAME", [](Driver& driver, const Args& args) {
    args.require(1);
    auto format = eng::DateFormat::forLocale(args[0]);
    if (!format) throw ScriptError("unknown locale \"" + args[0] + "\"");
    driver.engine().dateFormat() = *format;
  });

  table.addAction("seed N", [](Driver& driver, const Args& args) {
    args.require(1);
    const long long seed = args.longInteger(0);
    if (seed < 0 || seed > UINT32_MAX) args.usageError();
    driver.engine().random().seed(static_cast<uint32_t>(seed));
  });
}

}  // namespace app::driver
