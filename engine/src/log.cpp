/*
 * Echoes a line, when echo_ is set, before moving it into storage.
 */
#include "engine/log.h"

namespace eng {

void Log::write(std::string line) {
  if (echo_) echo_(line);
  lines_.add(std::move(line));
}

}  // namespace eng
