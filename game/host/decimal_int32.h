#pragma once
// Reading the identifier out of the host's success message: a signed 32-bit decimal integer,
// white space around it and one leading sign allowed ("  +3 ", "-1").
#include <cstdint>
#include <string_view>

namespace host {

struct ParsedInt32 {
  enum class Status { Ok, NotANumber, OutOfRange };
  Status status = Status::NotANumber;
  int32_t value = 0;
};

ParsedInt32 parseDecimalInt32(std::string_view text);

}  // namespace host
