/*
 * Host calls are kept as lines of text: method "save" with arguments "a" and "b" becomes "save a
 * b".
 */
#include "engine/host.h"

namespace eng {

void RecordingHost::call(std::string_view method, const std::vector<std::string>& args) {
  std::string line(method);
  for (const auto& a : args) line += " " + a;
  calls_.add(std::move(line));
}

void RecordingHost::openUrl(std::string_view address) {
  calls_.add("open " + std::string(address));
}

}  // namespace eng
