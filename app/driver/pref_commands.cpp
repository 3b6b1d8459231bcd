// The player's profile, read and written the way the game does. Writes are committed at once,
// as a frame's writes would be.
#include <string>

#include "app/driver/command_families.h"
#include "app/driver/driver.h"
#include "app/driver/value_text.h"

namespace app::driver {

void registerPrefCommands(CommandTable& table) {
  table.addQuery("pref int|string|has KEY", [](Driver& driver, const Args& args) {
    args.require(2);
    const eng::PrefStore& prefs = driver.engine().prefs();
    if (args[0] == "int") return std::to_string(prefs.getInt(args[1]));
    if (args[0] == "string") return prefs.getString(args[1]);
    if (args[0] == "has") return formatBool(prefs.has(args[1]));
    args.usageError();
  });

  table.addAction("set int|string KEY VALUE", [](Driver& driver, const Args& args) {
    args.require(3);
    eng::PrefStore& prefs = driver.engine().prefs();
    if (args[0] == "int") {
      prefs.setInt(args[1], args.integer(2));
    } else if (args[0] == "string") {
      prefs.setString(args[1], args[2]);
    } else {
      args.usageError();
    }
    prefs.commit();
  });

  table.addAction("delete KEY", [](Driver& driver, const Args& args) {
    args.require(1);
    driver.engine().prefs().remove(args[0]);
    driver.engine().prefs().commit();
  });
}

}  // namespace app::driver
