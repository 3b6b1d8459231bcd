/*
 * Turns the command line into one run and returns its exit code. Requests that need no game
 * session are answered first, in a fixed order where the first one set wins. A run that is neither
 * headless nor offscreen then goes to the window, and what is left plays a script through the
 * driver. Refusals made here go to err and return the driver's bad-line code.
 */
#include "app/strike_command.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>

#include "app/asset_check.h"
#include "app/driver/driver.h"
#include "app/options.h"
#include "app/sound_dump.h"
#include "app/usage.h"
#ifdef STRIKE_DESKTOP
#include "app/desktop/desktop_game.h"
#endif

namespace app {

int runStrike(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
              std::ostream& err) {
  std::string problem;
  const std::optional<Options> options = parseOptions(args, problem);
  if (!options) {
    err << "strike: " << problem << "\n" << usageText();
    return driver::kRunBadLine;
  }
  if (options->help) {
    out << usageText();
    return driver::kRunPassed;
  }
  if (options->version) {
    out << "strike " << STRIKE_VERSION << "\n";
    return driver::kRunPassed;
  }
  if (options->checkAssets) return checkAssets(gameAssets(), out);
  if (options->dumpSounds) return dumpSounds(*options->dumpSounds, out, err);
  if (!options->headless && !options->offscreen) {
#ifdef STRIKE_DESKTOP
    // Only whether one of the variables is set matters, not its value. With neither set, or in a
    // build without STRIKE_DESKTOP, control falls through to the message below.
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"))
      return desktop::playInWindow(*options, err);
#endif
    err << "strike: no display to open the game's window on; run strike --headless to play a "
           "script, or strike --offscreen to draw without a display\n";
    return driver::kRunBadLine;
  }

  // Declared outside the if because session.run reads from it at the very end.
  std::ifstream file;
  if (options->script) {
    // On Linux an ifstream can open a folder and fails only when read, so a folder is caught by
    // its own check.
    if (std::filesystem::is_directory(*options->script)) {
      err << "strike: the script " << *options->script << " is a folder\n";
      return driver::kRunBadLine;
    }
    file.open(*options->script);
    if (!file) {
      err << "strike: cannot read the script " << *options->script << "\n";
      return driver::kRunBadLine;
    }
  }

  driver::DriverSetup setup;
  if (options->profile) setup.profile = *options->profile;
  setup.windowSize = {static_cast<float>(options->width), static_cast<float>(options->height)};
  setup.ads = options->ads;
  setup.safeMode = options->safeMode;
  setup.language = options->language;
#ifdef STRIKE_DESKTOP
  // Declared before session so that it is destroyed after it: the screenshot callback given to the
  // session refers to the view owned here.
  std::unique_ptr<desktop::OffscreenRenderer> offscreen;
  if (options->offscreen) {
    offscreen = desktop::openOffscreen(options->width, options->height, problem);
    if (!offscreen) {
      err << "strike: no offscreen renderer: " << problem << "\n";
      return driver::kRunBadLine;
    }
  }
#else
  if (options->offscreen) {
    err << "strike: this build has no renderer; rebuild with STRIKE_DESKTOP on\n";
    return driver::kRunBadLine;
  }
#endif
  driver::Driver session(setup, out, err);
#ifdef STRIKE_DESKTOP
  if (offscreen) {
    desktop::SceneView& view = *offscreen->view;
    const platform::DrawableSize size = session.platform().drawableSize();
    // The drawable size is captured by value, so screenshots keep the size read at this point.
    session.attachRenderer(view, [&view, size](const eng::Engine& engine, const std::string& path) {
      return view.screenshot(engine, size, path);
    });
  }
#endif
  // The second argument names where the script comes from; standard input has no path and gets a
  // label instead.
  return options->script ? session.run(file, *options->script) : session.run(in, "<stdin>");
}

}  // namespace app
