/*
 * Runs ScriptReader over in-memory streams and checks what next() returns: each line without its
 * break, then an empty optional at the end. A line over the byte bound, or a stream that fails
 * partway, must give ScriptError instead of a shortened script.
 */
#include "app/driver/script_reader.h"

#include <gtest/gtest.h>

#include <ios>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/driver/script_error.h"

namespace {

using app::driver::kMaxScriptLineBytes;
using app::driver::ScriptError;
using app::driver::ScriptReader;

std::vector<std::string> allLines(const std::string& text) {
  std::istringstream in(text);
  ScriptReader reader(in);
  std::vector<std::string> lines;
  while (auto line = reader.next()) lines.push_back(*line);
  return lines;
}

TEST(ScriptReader, SplitsLinesAndDropsTheirBreaks) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(allLines(""), Lines{});
  EXPECT_EQ(allLines("\n"), Lines{""});
  EXPECT_EQ(allLines("a\nb"), (Lines{"a", "b"}));
  EXPECT_EQ(allLines("a\r\n\r\nb\n"), (Lines{"a", "", "b"}));
  // The explicit length keeps the text from ending at the embedded NUL: 3 + 1 + 6 bytes and the
  // newline make 11, and 10 remain once the break is dropped.
  EXPECT_EQ(allLines(std::string("nul\0inside\n", 11)), Lines{std::string("nul\0inside", 10)});
}

TEST(ScriptReader, ALineOverTheBoundIsAnErrorAndOneAtItIsNot) {
  EXPECT_EQ(allLines(std::string(kMaxScriptLineBytes, 'a') + "\n").at(0).size(),
            kMaxScriptLineBytes);
  EXPECT_THROW(allLines(std::string(kMaxScriptLineBytes + 1, 'a')), ScriptError);
  // A carriage return counts: the bound is on what is read.
  EXPECT_THROW(allLines(std::string(kMaxScriptLineBytes, 'a') + "\r\n"), ScriptError);
}

// A buffer that hands out some text and then fails as a disk read would.
class FailingBuffer : public std::streambuf {
 public:
  explicit FailingBuffer(std::string text) : text_(std::move(text)) {
    // The whole text is readable at once, so underflow() is reached only after its last character.
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 protected:
  int_type underflow() override { throw std::ios_base::failure("read error"); }

 private:
  std::string text_;
};

TEST(ScriptReader, AnInputThatCannotBeReadToItsEndIsAnError) {
  // The second line has no break, so the failure comes in the middle of it and "echo tw" must not
  // be returned as a command.
  FailingBuffer buffer("echo one\necho tw");
  std::istream in(&buffer);
  ScriptReader reader(in);
  EXPECT_EQ(reader.next(), std::optional<std::string>("echo one"));
  try {
    reader.next();
    FAIL() << "a read error was taken for the end of the script";
  } catch (const ScriptError& e) {
    EXPECT_STREQ(e.what(), "the script cannot be read to its end");
  }
}

}  // namespace
