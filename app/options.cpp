#include "app/options.h"

namespace app {

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  Options options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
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
    } else if (a == "--profile") {
      if (!value(options.profile)) return std::nullopt;
    } else if (a == "--script") {
      if (!value(options.script)) return std::nullopt;
    } else {
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace app
