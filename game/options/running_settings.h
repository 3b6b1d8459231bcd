#pragma once
// The settings the running game plays with. The front end puts the player's in place at start
// (the defaults until it does); a change from the options screen takes effect at once, the
// controls from the next frame's mapping and the volumes for the next sound, and is handed to the
// store that keeps them for the next start.
#include "game/options/settings.h"

namespace options {

// Where changed settings are kept: the settings file on a desktop.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual void store(const Settings& settings) = 0;
};

const Settings& current();

// Puts settings in place without storing them; later changes go to store (none: kept for this
// run only). The store must outlive its use here, or be replaced first.
void install(const Settings& settings, SettingsStore* store);

// The store is going: when it is the running one, the defaults are put back with no store.
void uninstall(const SettingsStore& store);

// The player changed the settings: they apply now and go to the store.
void change(const Settings& settings);

}  // namespace options
