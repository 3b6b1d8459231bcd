/*
 * Takes bytes straight from the stream buffer, so the length limit holds while a line is still
 * growing. That bypasses the stream's own bookkeeping, so the end and error flags are set here by
 * hand.
 */
#include "app/driver/script_reader.h"


#include "app/driver/script_error.h"

namespace app::driver {

namespace {

void failIfUnreadable(std::istream& in) {
  if (in.bad()) throw ScriptError("the script cannot be read to its end");
}

}  // namespace

std::optional<std::string> ScriptReader::next() {
  std::string line;
  std::streambuf* buffer = in_.rdbuf();
  bool any = false;
  // The stream buffer reports a read error by throwing; the stream turns that into badbit.
  try {
    while (true) {
      const int c = buffer->sbumpc();
      if (c == std::char_traits<char>::eof()) {
        in_.setstate(std::ios::eofbit);
        break;
      }
      // A line break alone counts, so an empty line comes back as "" and is not mistaken for the
      // end.
      any = true;
      if (c == '\n') break;
      if (line.size() == kMaxScriptLineBytes)
        throw ScriptError("the line is longer than 1 MiB");
      line.push_back(static_cast<char>(c));
    }
  } catch (const ScriptError&) {
    // ScriptError is a std::exception too, and the handler below would turn it into a read error.
    throw;
  } catch (const std::exception&) {
    in_.setstate(std::ios::badbit);
  }
  failIfUnreadable(in_);
  if (!any) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace app::driver
