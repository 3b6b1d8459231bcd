// What the window draws around the scene: its fog and skybox, and the frame itself.
#include "app/driver/command_families.h"
#include "app/driver/driver.h"
#include "app/driver/script_error.h"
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
  // The scene as it stands, drawn by the real renderer and saved as a PNG the window's size.
  table.addAction("screenshot FILE", [](Driver& driver, const Args& args) {
    args.require(1);
    if (!driver.screenshot())
      throw ScriptError("screenshot needs the real renderer: run strike with --offscreen");
    if (!driver.screenshot()(driver.engine(), args[0]))
      throw ScriptError("cannot write the screenshot " + args[0]);
  });
}

}  // namespace app::driver
