/*
 * Checks how values turn into text and back for the driver, by comparing results with exact
 * strings and numbers. Numbers go through formatting and parsing in turn. Engine values and object
 * references are formatted only, the references against live objects and one destroyed object in a
 * small engine.
 */
#include "app/driver/value_text.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"

namespace {

using namespace app::driver;

TEST(ValueText, FloatsPrintInShortestRoundTripForm) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {{0.01f, "0.01"},  {1.0f, "1"},       {0.1f, "0.1"},        {-2.5f, "-2.5"},
                        {1e-5f, "1e-05"}, {0.001f, "0.001"}, {123456.f, "123456"}, {0.0f, "0"}};
  for (const auto& c : cases) {
    // Both comparisons are exact. 0.01f has to print as 0.01, not as 0.0099999998, and the text
    // has to read back as the very same float.
    EXPECT_EQ(formatFloat(c.value), c.text);
    EXPECT_EQ(parseFloat(c.text), c.value) << c.text;  // round trip
  }
  // A double keeps its own precision instead of a float's.
  EXPECT_EQ(formatDouble(0.1), "0.1");
  EXPECT_EQ(formatValue(eng::Value(0.1)), "0.1");
  // The value has to be formatted as the float it holds. Widened to a double first, 0.1f would
  // print as 0.10000000149011612.
  EXPECT_EQ(formatValue(eng::Value(0.1f)), "0.1");
}

TEST(ValueText, ScalarsAndObjectsAsThePlayerSeesThem) {
  eng::Engine engine;
  eng::Object& label = engine.createObject("Label");
  label.add<eng::Text>().text = "CASH 500";
  eng::Object& bar = engine.createObject("Bar");
  bar.add<eng::Image>().setFillAmount(0.75f);
  // Has neither a Text nor an Image, so it shows as its path from the root, parent first.
  eng::Object& plain = engine.createObject("Plain", &bar);
  eng::Object& gone = engine.createObject("Gone");
  // Taken while the object still exists, so that after destroy it is a reference to a dead object,
  // which prints like an empty value.
  eng::ObjectRef goneRef = gone;
  engine.destroy(gone);

  EXPECT_EQ(formatValue(eng::Value(true)), "true");
  EXPECT_EQ(formatValue(eng::Value(false)), "false");
  EXPECT_EQ(formatValue(eng::Value(-42)), "-42");
  EXPECT_EQ(formatValue(eng::Value(std::string("as is "))), "as is ");
  EXPECT_EQ(formatValue(eng::Value(eng::ObjectRef(label))), "CASH 500");
  EXPECT_EQ(formatValue(eng::Value(eng::ObjectRef(bar))), "0.75");
  EXPECT_EQ(formatValue(eng::Value(eng::ObjectRef(plain))), "Bar/Plain");
  EXPECT_EQ(formatValue(eng::Value(goneRef)), "null");
  EXPECT_EQ(formatValue(eng::Value()), "null");
}

TEST(ValueText, EntriesJoinOnOneLine) {
  EXPECT_EQ(joinEntries({}), "-");
  EXPECT_EQ(joinEntries({"one"}), "one");
  EXPECT_EQ(joinEntries({"ShowAd video", "open market://x"}), "ShowAd video; open market://x");
}

TEST(ValueText, ParsesOnlyWholeNumbersAndSwitches) {
  EXPECT_EQ(parseInt("-17"), -17);
  EXPECT_EQ(parseInt("2147483647"), 2147483647);
  // The whole text has to be the number: spaces, a plus sign and a fraction are refused.
  // 2147483648 is one above the largest 32-bit int and has to fail instead of wrapping.
  for (const char* bad : {"", "+1", " 1", "1 ", "1.5", "2147483648", "x"})
    EXPECT_FALSE(parseInt(bad)) << bad;
  EXPECT_EQ(parseDouble("0.5"), 0.5);
  EXPECT_FALSE(parseDouble("0.5s"));
  EXPECT_EQ(parseBool("true"), true);
  EXPECT_EQ(parseBool("false"), false);
  EXPECT_FALSE(parseBool("True"));
  EXPECT_FALSE(parseBool("1"));
}

}  // namespace
