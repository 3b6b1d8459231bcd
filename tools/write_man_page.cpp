// Build step: writes strike(6) from the same option table that `strike --help` prints.
//   write_man_page FILE
#include <fstream>
#include <iostream>

#include "app/usage.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: write_man_page FILE\n";
    return 2;
  }
  std::ofstream file(argv[1]);
  file << app::manPage(STRIKE_VERSION);
  return file ? 0 : 1;
}
