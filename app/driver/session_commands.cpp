// Starting the game, loading scenes and letting time pass.
#include <cmath>

#include "app/driver/command_families.h"
#include "app/driver/driver.h"
#include "app/driver/script_error.h"
#include "app/driver/value_text.h"
#include "game/host/host_overlay.h"

namespace app::driver {

namespace {

// Beyond these a script has gone wrong: the run would hang for hours or a conversion overflow.
constexpr long long kMaxFrames = 10'000'000;
constexpr double kMinFrameLength = 0.0001;
constexpr double kMaxFrameLength = 1;

}  // namespace

void registerSessionCommands(CommandTable& table) {
  table.addAction("launch", [](Driver& driver, const Args& args) {
    args.require(0);
    if (driver.launched()) throw ScriptError("the game is already running");
    driver.launch();
  });

  // As a component's synchronous load would, but at once: the scene's start steps run in the
  // next frame.
  table.addAction("load NAME", [](Driver& driver, const Args& args) {
    args.require(1);
    if (!driver.engine().scenes().has(args[0]))
      throw ScriptError("no scene named \"" + args[0] + "\"");
    if (!driver.launched()) driver.launch();
    driver.engine().scenes().load(args[0]);
    driver.engine().applySceneLoad();
  });

  table.addAction("frames N", [](Driver& driver, const Args& args) {
    args.require(1);
    const long long count = args.longInteger(0);
    if (count < 0 || count > kMaxFrames)
      throw ScriptError("frames takes 0 to " + std::to_string(kMaxFrames) + ", not " + args[0]);
    driver.runFrames(count);
  });

  // Whole frames of the frame length, until at least that much real time has passed.
  table.addAction("wait SECONDS", [](Driver& driver, const Args& args) {
    args.require(1);
    const double seconds = args.number(0);
    if (!(seconds >= 0 && seconds <= kMaxSimulatedSeconds))
      throw ScriptError("wait takes 0 to " + formatDouble(kMaxSimulatedSeconds) + " seconds, not " +
                        args[0]);
    // The small allowance keeps 2 s of 1/60 s frames at 120 frames despite rounding.
    driver.runFrames(static_cast<long long>(std::ceil(seconds / driver.frameLength() - 1e-9)));
  });

  table.addAction("frame-length SECONDS", [](Driver& driver, const Args& args) {
    args.require(1);
    const double seconds = args.number(0);
    if (!(seconds >= kMinFrameLength && seconds <= kMaxFrameLength))
      throw ScriptError("frame-length takes 0.0001 to 1 seconds, not " + args[0]);
    driver.setFrameLength(seconds);
  });

  table.addQuery("scene", [](Driver& driver, const Args& args) {
    args.require(0);
    return driver.engine().scenes().activeName();
  });

  // The desktop host's overlay on screen (the last opened, on top), "-" for none.
  table.addQuery("overlay", [](Driver& driver, const Args& args) {
    args.require(0);
    std::string_view shown = "-";
    for (eng::Component* c : driver.engine().componentsOfType(host::HostOverlay::kTypeName)) {
      if (!c->isActiveAndEnabled()) continue;
      switch (static_cast<host::HostOverlay*>(c)->kind) {
        case host::HostOverlay::Kind::RewardedVideo:
          shown = "video";
          break;
        case host::HostOverlay::Kind::Interstitial:
          shown = "interstitial";
          break;
        case host::HostOverlay::Kind::SignIn:
          shown = "login";
          break;
        case host::HostOverlay::Kind::Confirm:
          shown = "confirm";
          break;
        case host::HostOverlay::Kind::Notice:
          shown = "notice";
          break;
      }
    }
    return std::string(shown);
  });

  table.addQuery("timescale", [](Driver& driver, const Args& args) {
    args.require(0);
    return formatFloat(driver.engine().time().timeScale());
  });

  table.addQuery("echo TEXT...", [](Driver&, const Args& args) { return args.joined(); });
}

}  // namespace app::driver
