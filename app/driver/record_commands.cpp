// What the game sent out since the previous query of the same name: calls to the host, log
// lines, sounds played and analytics events.
#include "app/driver/command_families.h"
#include "app/driver/driver.h"
#include "app/driver/value_text.h"

namespace app::driver {

void registerRecordCommands(CommandTable& table) {
  table.addQuery("host-calls", [](Driver& driver, const Args& args) {
    args.require(0);
    return joinEntries(driver.host().takeNew());
  });
  table.addQuery("log", [](Driver& driver, const Args& args) {
    args.require(0);
    return joinEntries(driver.engine().log().takeNew());
  });
  table.addQuery("sounds", [](Driver& driver, const Args& args) {
    args.require(0);
    return joinEntries(driver.platform().audio().takeNew());
  });
  table.addQuery("events", [](Driver& driver, const Args& args) {
    args.require(0);
    return joinEntries(driver.engine().analytics().takeNew());
  });
}

}  // namespace app::driver
