/*
 * Builds the driver's command table by passing one empty table through each family's registration
 * function.
 */
#include "app/driver/command_families.h"

namespace app::driver {

CommandTable allCommands() {
  // Append new families here (see command_families.h).
  constexpr void (*kFamilies[])(CommandTable&) = {
      registerSessionCommands,  registerComponentCommands, registerPrefCommands,
      registerPlatformCommands, registerRecordCommands,    registerRenderCommands,
      registerKitCommands,      registerUiCommands,        registerDeviceCommands,
      registerSettingsCommands,
  };
  CommandTable table;
  // A family declared but left out of the list still compiles; its commands are simply not found.
  for (auto registerFamily : kFamilies) registerFamily(table);
  return table;
}

}  // namespace app::driver
