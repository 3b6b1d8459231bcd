/*
 * Passes on the arguments without the program name, and exits with runStrike's result.
 */
#include <iostream>

#include "app/strike_command.h"

int main(int argc, char** argv) {
  return app::runStrike({argv + 1, argv + argc}, std::cin, std::cout, std::cerr);
}
