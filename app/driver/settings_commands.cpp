// The running game's settings as the settings file writes them: for scripts that change them on
// the options screen and check what took effect (and what a restart read back).
#include <nlohmann/json.hpp>

#include "app/driver/command_families.h"
#include "app/driver/script_error.h"
#include "game/options/running_settings.h"
#include "game/options/settings_json.h"

namespace app::driver {

void registerSettingsCommands(CommandTable& table) {
  // "setting audio.music" prints 0.7: the value as the file would hold it.
  table.addQuery("setting SECTION.KEY", [](Driver&, const Args& args) {
    args.require(1);
    const std::string& name = args[0];
    const size_t dot = name.find('.');
    if (dot == std::string::npos) args.usageError();
    nlohmann::json document;
    options::writeSettings(options::current(), document);
    const auto section = document.find(name.substr(0, dot));
    if (section == document.end() || !section->is_object() ||
        !section->contains(name.substr(dot + 1)))
      throw ScriptError("no setting \"" + name + "\"");
    const nlohmann::json& value = section->at(name.substr(dot + 1));
    return value.is_string() ? value.get<std::string>() : value.dump();
  });
}

}  // namespace app::driver
