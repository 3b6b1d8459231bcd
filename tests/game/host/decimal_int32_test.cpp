/*
 * Runs a table of texts through the decimal parser and compares the status, and for accepted texts
 * the number too. Malformed text outranks size: "99999999999x" is not a number, while
 * "-99999999999" is out of range.
 */
#include "game/host/decimal_int32.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Status = host::ParsedInt32::Status;

struct ParseCase {
  const char* text;
  Status status;
  int32_t value;
};

TEST(DecimalInt32, AcceptsOneSignedDecimalWithWhiteSpaceAroundAndNothingElse) {
  // The lowest value is written -2147483647 - 1 because C++ reads a minus and then 2147483648,
  // which doesn't fit a 32-bit int.
  const std::vector<ParseCase> cases = {
      {"3", Status::Ok, 3},
      {" 2 ", Status::Ok, 2},
      {"\t7\r\n", Status::Ok, 7},
      {"+4", Status::Ok, 4},
      {"-1", Status::Ok, -1},
      {"007", Status::Ok, 7},
      {"2147483647", Status::Ok, 2147483647},
      {"-2147483648", Status::Ok, -2147483647 - 1},
      {"2147483648", Status::OutOfRange, 0},
      {"-99999999999", Status::OutOfRange, 0},
      {"", Status::NotANumber, 0},
      {"   ", Status::NotANumber, 0},
      {"abc", Status::NotANumber, 0},
      {"1 2", Status::NotANumber, 0},
      {"3x", Status::NotANumber, 0},
      {"99999999999x", Status::NotANumber, 0},
      {"+", Status::NotANumber, 0},
      {"-", Status::NotANumber, 0},
      {"+-1", Status::NotANumber, 0},
      {"--1", Status::NotANumber, 0},
      {"+ 1", Status::NotANumber, 0},
      {"1.0", Status::NotANumber, 0},
      {"0x1", Status::NotANumber, 0},
  };
  for (const auto& c : cases) {
    host::ParsedInt32 parsed = host::parseDecimalInt32(c.text);
    EXPECT_EQ(parsed.status, c.status) << '"' << c.text << '"';
    // The value means something only with Ok; the zeros in the other rows are fillers and go
    // unchecked.
    if (c.status == Status::Ok) {
      EXPECT_EQ(parsed.value, c.value) << '"' << c.text << '"';
    }
  }
}

}  // namespace
