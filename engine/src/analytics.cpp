/*
 * Tallies named events and appends each name to a file when one is set.
 */
#include "engine/analytics.h"

#include <fstream>

namespace eng {

void Analytics::customEvent(const std::string& name) {
  events_.add(name);
  if (file_.empty()) return;
  std::ofstream out(file_, std::ios::app);
  out << name << '\n';
}

}  // namespace eng
