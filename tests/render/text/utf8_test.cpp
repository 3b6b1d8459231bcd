#include "render/text/utf8.h"

#include <gtest/gtest.h>

namespace render::text {
namespace {

TEST(Utf8Test, DecodesEveryLengthAndReplacesMalformedBytes) {
  struct Case {
    std::string_view bytes;
    std::u32string wanted;
  };
  const Case cases[] = {
      {"A1", U"A1"},
      {"任务 7", U"任务 7"},  // three-byte Chinese
      {"超过60％的生命值", U"超过60％的生命值"},
      {"\xF0\x9F\x8E\xAF", U"\U0001F3AF"},      // four bytes
      {"\xC3\xA9", U"\u00E9"},                  // two bytes
      {"a\xFFz", U"a\uFFFDz"},                  // a byte that starts nothing
      {"\xE4\xBB", U"\uFFFD\uFFFD"},            // cut short at the end
      {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong '/'
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a UTF-16 surrogate
  };
  for (const Case& c : cases) EXPECT_EQ(decodeUtf8(c.bytes), c.wanted) << c.bytes;
}

}  // namespace
}  // namespace render::text
