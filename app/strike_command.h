#pragma once
// What the strike executable does with its command line:
//   strike --headless [--profile PATH] [--script FILE]
// plays the script (standard input when no file is given) through the headless driver and
// returns its exit code. Without --headless it says the window is not there yet and returns 2.
//   strike --help / --version
// print the usage or the version and return 0.
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

int runStrike(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
              std::ostream& err);

}  // namespace app
