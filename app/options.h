#pragma once
// Command-line options of the strike executable.
#include <optional>
#include <string>
#include <vector>

#include "app/desktop_host.h"
#include "game/common/display_language.h"

namespace app {

struct Options {
  bool headless = false;
  bool checkAssets = false;  // --check-assets
  bool help = false;         // --help
  bool version = false;      // --version
  bool offscreen = false;    // the real renderer without a display
  bool fullscreen = false;
  // --safe-mode: a window of 1280x720 with the display settings' defaults, whatever the settings
  // file, --size or --fullscreen say.
  bool safeMode = false;
  std::optional<std::string> profile;     // --profile PATH
  std::optional<std::string> script;      // --script FILE
  std::optional<std::string> dumpSounds;  // --dump-sounds DIR
  int width = 1280, height = 720;         // --size WxH
  bool sizeGiven = false;                 // else the window takes the display settings' size
  // --ads ask|auto|never: how the desktop host answers videos and sign-ins. The window plays with
  // ask when none is given; a headless run without it leaves the host to the script.
  std::optional<AdsMode> ads;
  // --language en|zh: the language of this run's texts, in place of the settings file's.
  std::optional<game::Language> language;
};

// Nothing, with a message in error, for arguments it does not understand.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);

}  // namespace app
