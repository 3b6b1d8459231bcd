#pragma once
// The driver's command families. Each family lives in its own file and adds its commands to the
// table in one registration function.
//
// To add a family (say the shooter kit's `kit ...` commands in app/kit_commands.cpp):
//   1. write `void registerKitCommands(CommandTable& table)` in namespace app::driver, adding
//      actions and queries with table.addAction / table.addQuery (see command_table.h), e.g.
//      table.addAction("kit kill [COUNT]", ...) and table.addQuery("kit enemies", ...);
//   2. declare it below;
//   3. append it to the list in command_families.cpp.
#include "app/driver/command_table.h"

namespace app::driver {

void registerSessionCommands(CommandTable& table);    // launch, load, frames, wait, scene, echo...
void registerComponentCommands(CommandTable& table);  // call, press, get, put, active, shown
void registerPrefCommands(CommandTable& table);       // pref, set, delete
void registerPlatformCommands(CommandTable& table);   // host-message, clock, locale, seed
void registerRecordCommands(CommandTable& table);     // host-calls, log, sounds, events
void registerRenderCommands(CommandTable& table);     // fog, skybox, screenshot
void registerKitCommands(CommandTable& table);        // kit kill, kit autoplay, kit hp...
void registerUiCommands(CommandTable& table);         // tap, rect, button
void registerDeviceCommands(CommandTable& table);     // key, mouse
void registerSettingsCommands(CommandTable& table);   // setting

// Every family's commands.
CommandTable allCommands();

}  // namespace app::driver
