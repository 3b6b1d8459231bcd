/*
 * Walks the line once with a single index, building each word character by character, until the
 * text ends, a comment starts or a bare == hands the rest over unsplit.
 */
#include "app/driver/tokenizer.h"

#include "app/driver/script_error.h"

namespace app::driver {

namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

ScriptLine tokenize(std::string_view line) {
  ScriptLine result;
  size_t i = 0;
  while (true) {
    while (i < line.size() && isSpace(line[i])) ++i;
    if (i == line.size() || line[i] == '#') return result;

    const size_t start = i;
    std::string word;
    bool quoted = false;
    // Quotes may open and close inside a word, so a"b c"d gives the one word ab cd, and a # past
    // the first character is kept.
    while (i < line.size() && !isSpace(line[i])) {
      if (line[i] != '"') {
        word += line[i++];
        continue;
      }
      quoted = true;
      ++i;
      while (true) {
        if (i == line.size()) throw ScriptError("unterminated quote");
        const char c = line[i++];
        if (c == '"') break;
        if (c != '\\') {
          word += c;
          continue;
        }
        if (i == line.size() || (line[i] != '"' && line[i] != '\\'))
          throw ScriptError("only \\\" and \\\\ may follow a backslash in quotes");
        word += line[i++];
      }
    }

    // A quoted "==" stays an ordinary word. Just one space is dropped after a bare one, so further
    // spaces belong to the value, and nothing after it gives an empty value rather than none.
    if (!quoted && word == "==") {
      std::string_view rest = line.substr(start + 2);
      if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
      result.expected = std::string(rest);
      return result;
    }
    result.words.push_back(std::move(word));
  }
}

}  // namespace app::driver
