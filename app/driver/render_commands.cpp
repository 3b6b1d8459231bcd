// What the window would draw around the scene: its fog and skybox.
#include "app/driver/command_families.h"
#include "app/driver/driver.h"
#include "app/driver/value_text.h"

namespace app::driver {

void registerRenderCommands(CommandTable& table) {
  // "on #585858FF 0.01": the switch, the colour and the density.
  table.addQuery("fog", [](Driver& driver, const Args& args) {
    args.require(0);
    const eng::RenderSettings& render = driver.engine().render();
    return std::string(render.fog ? "on " : "off ") + render.fogColor.toHex() + " " +
           formatFloat(render.fogDensity);
  });
  table.addQuery("skybox", [](Driver& driver, const Args& args) {
    args.require(0);
    const std::string& skybox = driver.engine().render().skybox;
    return skybox.empty() ? std::string("-") : skybox;
  });
}

}  // namespace app::driver
