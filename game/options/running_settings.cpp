#include "game/options/running_settings.h"

#include "game/sound/audio_settings.h"

namespace options {

namespace {

struct Running {
  Settings settings;
  SettingsStore* store = nullptr;
};

Running& running() {
  static Running r;
  return r;
}

// The parts that live outside this holder: the sound levels every source reads when it plays.
void apply(const Settings& settings) {
  sound::audioSettings() = settings.audio.volumes;
  sound::setMuteInBackground(settings.audio.muteInBackground);
}

}  // namespace

const Settings& current() {
  return running().settings;
}

void install(const Settings& settings, SettingsStore* store) {
  running() = {settings, store};
  apply(settings);
}

void uninstall(const SettingsStore& store) {
  if (running().store == &store) install({}, nullptr);
}

void change(const Settings& settings) {
  Running& r = running();
  r.settings = settings;
  apply(settings);
  if (r.store) r.store->store(settings);
}

}  // namespace options
