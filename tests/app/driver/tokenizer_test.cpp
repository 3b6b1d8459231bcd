/*
 * Checks how tokenize cuts a script line into words and, after a bare ==, an expected value taken
 * verbatim. A table covers blanks, comments, quotes and escapes; a second test lists quoted text
 * that must raise ScriptError.
 */
#include "app/driver/tokenizer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/driver/script_error.h"

namespace {

using app::driver::tokenize;

TEST(Tokenizer, SplitsWordsQuotesEscapesAndComments) {
  struct Case {
    std::string line;
    std::vector<std::string> words;
    // Without a bare == this is nullopt; "expect log ==" gives an empty string instead, so
    // expecting nothing differs from having no expectation. Just one space after == is dropped, so
    // two spaces before "two" leave " two".
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"", {}, std::nullopt},
      {"   \t ", {}, std::nullopt},
      {"# only a comment", {}, std::nullopt},
      {"frames  10\t", {"frames", "10"}, std::nullopt},
      {"wait 2 # let the preloader finish", {"wait", "2"}, std::nullopt},
      {"echo a#b", {"echo", "a#b"}, std::nullopt},
      {R"(set string NAME "Ada Lovelace")",
       {"set", "string", "NAME", "Ada Lovelace"},
       std::nullopt},
      {R"(echo "say \"hi\"" "back\\slash")", {"echo", "say \"hi\"", "back\\slash"}, std::nullopt},
      {R"(echo "# not a comment")", {"echo", "# not a comment"}, std::nullopt},
      {R"(echo "")", {"echo", ""}, std::nullopt},
      {R"(echo pre"fix x"post)", {"echo", "prefix xpost"}, std::nullopt},
      {R"(echo back\slash)", {"echo", "back\\slash"}, std::nullopt},
      // After `==` the value is kept exactly: spaces, quotes and `#` included.
      {R"(expect get A.b == "x"  # y )", {"expect", "get", "A.b"}, R"("x"  # y )"},
      {"expect scene == MainMenu", {"expect", "scene"}, "MainMenu"},
      {"expect log ==", {"expect", "log"}, ""},
      {"expect echo ==  two", {"expect", "echo"}, " two"},
      {R"(expect echo "==" == ==)", {"expect", "echo", "=="}, "=="},
      {"echo a==b", {"echo", "a==b"}, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto line = tokenize(c.line);
    EXPECT_EQ(line.words, c.words) << c.line;
    EXPECT_EQ(line.expected, c.expected) << c.line;
  }
}

TEST(Tokenizer, RejectsUnterminatedQuotesAndUnknownEscapes) {
  // These are raw strings, so the backslashes reach tokenize: the second line's last quote is
  // escaped and closes nothing, the third holds a backslash and the letter n, and the fourth ends
  // right after a backslash.
  for (const char* line : {R"(echo "open)", R"(echo "trailing\")", R"(echo "\n")", R"(echo "a\)"}) {
    EXPECT_THROW(tokenize(line), app::driver::ScriptError) << line;
  }
}

}  // namespace
