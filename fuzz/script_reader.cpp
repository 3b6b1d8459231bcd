// A script is text from anywhere: a file, a pipe, a tool. For any bytes the reader yields bounded
// lines, the tokenizer either splits a line or names what is wrong with it, the words written back
// in quotes split into the same words again, and the command table and the number readers take
// any words.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver/command_families.h"
#include "app/driver/command_table.h"
#include "app/driver/script_error.h"
#include "app/driver/script_reader.h"
#include "app/driver/tokenizer.h"
#include "app/driver/value_text.h"

namespace {

using namespace app::driver;

std::string quoted(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) {
    line += line.empty() ? "\"" : " \"";
    for (char c : word) {
      if (c == '"' || c == '\\') line += '\\';
      line += c;
    }
    line += '"';
  }
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const CommandTable commands = allCommands();
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  ScriptReader reader(in);
  while (true) {
    std::optional<std::string> line;
    try {
      line = reader.next();
    } catch (const ScriptError&) {
      return 0;  // a line over the bound: the run would stop here
    }
    if (!line) return 0;
    if (line->size() > kMaxScriptLineBytes) std::abort();
    ScriptLine tokens;
    try {
      tokens = tokenize(*line);
    } catch (const ScriptError&) {
      continue;
    }
    const ScriptLine again = tokenize(quoted(tokens.words));
    if (again.words != tokens.words || again.expected) std::abort();
    commands.match(tokens.words);
    for (const std::string& word : tokens.words) {
      parseInt(word);
      parseLong(word);
      parseDouble(word);
      parseFloat(word);
    }
  }
}
