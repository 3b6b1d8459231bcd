#include "app/strike_command.h"

#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>

#include "app/asset_check.h"
#include "app/driver/driver.h"
#include "app/options.h"
#include "app/player_data.h"
#include "app/usage.h"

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
  if (!options->headless) {
    err << "strike: the desktop window is not available yet; run with --headless (the desktop game "
           "will keep the player's profile in "
        << playerProfilePath().string() << ")\n"
        << usageText();
    return driver::kRunBadLine;
  }

  std::ifstream file;
  if (options->script) {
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
  driver::Driver session(setup, out, err);
  return options->script ? session.run(file, *options->script) : session.run(in, "<stdin>");
}

}  // namespace app
