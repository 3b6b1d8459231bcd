/*
 * Checks how dates are written and read in four regional styles, and how a region is picked from
 * locale variables. Writing and reading must mirror each other: parse() takes back what format()
 * wrote and refuses other spellings of the same date. forLocale() may come back empty and is
 * tested for known and unknown names, while fromLocaleVariables() always yields a format, falling
 * back to en-US.
 */
#include "engine/date_text.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// One row serves both directions: the time must be written as this text, and the text read back as
// this time.
struct Written {
  const char* locale;
  DateTime time;
  const char* text;
};

// The en-US rows sit on the edges of the 12-hour clock, where hour 0 is 12 AM and hour 12 is 12
// PM. The others pin padding and order: 4 March is 2026/3/4 in zh-CN, 04.03.2026 in de-DE and
// 04/03/2026 in en-GB.
const Written kWritten[] = {
    {"en-US", {2026, 12, 22, 19, 5, 9}, "12/22/2026 7:05:09 PM"},
    {"en-US", {2026, 1, 2, 0, 0, 0}, "1/2/2026 12:00:00 AM"},
    {"en-US", {2026, 1, 2, 12, 0, 0}, "1/2/2026 12:00:00 PM"},
    {"en-US", {2026, 1, 2, 11, 59, 59}, "1/2/2026 11:59:59 AM"},
    {"en-US", {2024, 2, 29, 23, 59, 0}, "2/29/2024 11:59:00 PM"},
    {"zh-CN", {2026, 12, 22, 19, 5, 9}, "2026/12/22 19:05:09"},
    {"zh-CN", {2026, 3, 4, 0, 7, 8}, "2026/3/4 0:07:08"},
    {"zh-CN", {2024, 2, 29, 12, 0, 0}, "2024/2/29 12:00:00"},
    {"de-DE", {2026, 12, 22, 19, 5, 9}, "22.12.2026 19:05:09"},
    {"de-DE", {2026, 3, 4, 0, 0, 0}, "04.03.2026 00:00:00"},
    {"de-DE", {2024, 2, 29, 9, 1, 2}, "29.02.2024 09:01:02"},
    {"en-GB", {2026, 3, 4, 19, 5, 9}, "04/03/2026 19:05:09"},
};

TEST(DateFormatTest, WritesAndReadsBackEachRegion) {
  for (const Written& w : kWritten) {
    SCOPED_TRACE(w.text);
    const auto format = DateFormat::forLocale(w.locale);
    // An unknown locale gives an empty result, so this must hold before format is dereferenced. A
    // failure here ends the whole test, leaving later rows untried.
    ASSERT_TRUE(format);
    EXPECT_EQ(format->format(w.time), w.text);
    EXPECT_EQ(format->parse(w.text), w.time);
  }
}

TEST(DateFormatTest, RejectsTextItWouldNotWrite) {
  struct Case {
    const char* locale;
    const char* text;
  };
  // Several rows are real dates in a spelling the region does not use. 01/02/2026 could be read as
  // 2 January, but en-US writes 1/2/2026, so accepting it would break the rule that text read is
  // text that would be written.
  const Case cases[] = {
      {"en-US", ""},
      {"en-US", "22.12.2026 19:05:09"},  // another region's text
      {"en-US", "2026/12/22 19:05:09"},
      {"en-US", "12/22/2026 19:05:09"},   // 24-hour time without AM/PM
      {"en-US", "13/1/2026 7:05:09 PM"},  // no 13th month
      {"en-US", "2/30/2026 7:05:09 PM"},
      {"en-US", "2/29/2026 7:05:09 PM"},   // not a leap year
      {"en-US", "12/22/2026 0:05:09 AM"},  // midnight is 12 AM
      {"en-US", "12/22/2026 13:05:09 PM"},
      {"en-US", "12/22/2026 7:05:09 PMx"},  // trailing garbage
      {"en-US", "12/22/2026 7:05:09 pm"},
      {"en-US", "12/22/2026 7:05:09"},
      {"en-US", "01/02/2026 7:05:09 PM"},  // leading zeros this region does not write
      {"en-US", "12/22/2026 07:05:09 PM"},
      {"en-US", "12/22/2026 7:5:09 PM"},
      {"en-US", "12/22/26 7:05:09 PM"},
      {"en-US", "12/22/2026  7:05:09 PM"},
      {"en-US", "12/22/2026 7:05:60 PM"},
      {"zh-CN", "22.12.2026 19:05:09"},
      {"zh-CN", "2026/12/22 7:05:09 PM"},
      {"zh-CN", "2026/02/03 19:05:09"},
      {"zh-CN", "2026/12/22 24:00:00"},
      {"de-DE", "12/22/2026 7:05:09 PM"},
      {"de-DE", "4.3.2026 19:05:09"},  // this region pads day and month
      {"de-DE", "31.04.2026 19:05:09"},
      {"de-DE", "22.12.2026 19:05:09 "},
      {"de-DE", "22.12.2026"},
      {"de-DE", "\xff\xfe garbage"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.locale << " '" << c.text << "'");
    // Refused text gives an empty result rather than an exception, even for bytes that are no
    // readable text.
    EXPECT_EQ(DateFormat::forLocale(c.locale)->parse(c.text), std::nullopt);
  }
}

TEST(DateFormatTest, KnowsOnlyItsRegions) {
  EXPECT_FALSE(DateFormat::forLocale("fr-FR"));
  // Names must match exactly: the underscore spelling found in locale variables is not accepted
  // here.
  EXPECT_FALSE(DateFormat::forLocale("de_DE"));
  EXPECT_FALSE(DateFormat::forLocale(""));
  EXPECT_EQ(DateFormat::forLocale("de-DE")->localeName(), "de-DE");
}

TEST(DateFormatTest, PicksTheRegionFromLocaleVariables) {
  struct Case {
    const char* lcAll;
    const char* lcTime;
    const char* lang;
    const char* region;
  };
  // The variables weigh in the order lcAll, lcTime, lang, and an empty one counts as not set. The
  // encoding after the dot and the modifier after the @ do not affect the region. A set variable
  // that names no known region still ends the search: "C.UTF-8" gives en-US although lcTime holds
  // de_DE.
  const Case cases[] = {
      {"", "", "de_DE.UTF-8", "de-DE"},
      {"", "", "zh_CN.UTF-8", "zh-CN"},
      {"", "", "en_GB", "en-GB"},
      {"", "de_DE@euro", "zh_CN.UTF-8", "de-DE"},
      {"zh_CN.UTF-8", "de_DE.UTF-8", "en_GB.UTF-8", "zh-CN"},
      {"C.UTF-8", "de_DE.UTF-8", "", "en-US"},  // the first variable set decides
      {"", "", "fr_FR.UTF-8", "en-US"},
      {"", "", "", "en-US"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lcAll << "|" << c.lcTime << "|" << c.lang);
    EXPECT_EQ(DateFormat::fromLocaleVariables(c.lcAll, c.lcTime, c.lang).localeName(), c.region);
  }
}

}  // namespace
}  // namespace eng
