#pragma once
// Plays a script through a driver whose engine also knows the Dial test scene.
#include <functional>
#include <sstream>
#include <string>

#include "app/driver/driver.h"
#include "dial_scene.h"
#include "scenes/scenes.h"

namespace driver_test {

struct Played {
  int exitCode = -1;
  std::string out;
  std::string err;
};

inline Played play(const std::string& script, const app::driver::DriverSetup& setup = {}) {
  std::ostringstream out, err;
  app::driver::Driver driver(setup, out, err);
  // The driver's own tests stay clear of what the game's boot scene does.
  driver.engine().scenes().add(scenes::kBoot, [](eng::Engine&) {});
  driver.engine().scenes().add(kDialScene, buildDialScene);
  std::istringstream in(script);
  Played played;
  played.exitCode = driver.run(in, "test.strike");
  played.out = out.str();
  played.err = err.str();
  return played;
}

}  // namespace driver_test
