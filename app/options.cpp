/*
 * Turns the command-line words into an Options, left to right, stopping at the first problem with
 * an empty result and a message in error. Options that take a value consume the following word
 * through one shared lambda that advances the loop's index. Sizes, ads modes and languages are
 * checked here, while the profile, script and sound dump values are taken as written. When an
 * option is repeated, the last value wins. The list must not include the program's name, which
 * would be refused as an unknown option.
 */
#include "app/options.h"

#include <charconv>
#include <string>

namespace app {

namespace {

// The largest window side taken: beyond any display, and small enough that the pixels of a frame
// of that size are still counted in an int.
constexpr int kMaxWindowSide = 16384;

// "WxH" with two whole numbers from 1 to the largest side.
bool parseSize(const std::string& text, int& width, int& height) {
  // Splits at the first x; in "800x600x2" the second number then stops before its end and the text
  // is refused.
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  auto whole = [](const char* from, const char* to, int& out) {
    // An empty side, as in "x600", fails through ec. A negative one parses and is stopped by the
    // range test.
    auto [end, ec] = std::from_chars(from, to, out);
    return ec == std::errc() && end == to && out > 0 && out <= kMaxWindowSide;
  };
  const char* begin = text.data();
  // width may already be written when the height fails, so both are meaningful only on true.
  return whole(begin, begin + x, width) && whole(begin + x + 1, begin + text.size(), height);
}

}  // namespace

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  Options options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next word whatever it looks like: "--profile --headless" makes "--headless" the
    // profile. The reference a still names the option after i moves on.
    auto value = [&](std::optional<std::string>& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    if (a == "--headless") {
      options.headless = true;
    } else if (a == "--check-assets") {
      options.checkAssets = true;
    } else if (a == "--help") {
      options.help = true;
    } else if (a == "--version") {
      options.version = true;
    } else if (a == "--offscreen") {
      options.offscreen = true;
    } else if (a == "--fullscreen") {
      options.fullscreen = true;
    } else if (a == "--safe-mode") {
      options.safeMode = true;
    } else if (a == "--profile") {
      if (!value(options.profile)) return std::nullopt;
    } else if (a == "--dump-sounds") {
      if (!value(options.dumpSounds)) return std::nullopt;
    } else if (a == "--script") {
      if (!value(options.script)) return std::nullopt;
    } else if (a == "--size") {
      std::optional<std::string> size;
      if (!value(size)) return std::nullopt;
      if (!parseSize(*size, options.width, options.height)) {
        error = "--size needs WIDTHxHEIGHT in pixels, each 1 to " + std::to_string(kMaxWindowSide) +
                ", e.g. 1920x1080, not " + *size;
        return std::nullopt;
      }
      options.sizeGiven = true;
    } else if (a == "--ads") {
      std::optional<std::string> mode;
      if (!value(mode)) return std::nullopt;
      // The assignment inside the test is deliberate: the parsed mode is stored, and an empty
      // result ends the parse.
      if (!(options.ads = parseAdsMode(*mode))) {
        error = "--ads needs ask, auto or never, not " + *mode;
        return std::nullopt;
      }
    } else if (a == "--language") {
      std::optional<std::string> code;
      if (!value(code)) return std::nullopt;
      if (!(options.language = game::languageNamed(*code))) {
        error = "--language needs en or zh, not " + *code;
        return std::nullopt;
      }
    } else {
      // Words are matched whole, so a stray file name or "--size=800x600" ends up here too.
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace app
