/*
 * Checks the two halves of reading a script line: Args, which validates and converts a command's
 * arguments, and CommandTable, which picks the command. A usage text serves both, since the
 * command's name is taken from its leading words and its whole text is quoted in argument errors.
 * No command is run here, so the handlers are empty and no Driver is needed.
 */
#include "app/driver/command_table.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/driver/script_error.h"

namespace {

using namespace app::driver;

// Turns the outcome into text that can be compared. Exceptions other than ScriptError pass through
// and fail the test.
std::string messageOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const ScriptError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(CommandTable, ArgsCheckTheirCountAndNumbersNamingTheUsage) {
  const Args args("wait SECONDS", {"2.5", "x", "-3"});
  EXPECT_EQ(args.number(0), 2.5);
  EXPECT_EQ(args.integer(2), -3);
  EXPECT_EQ(args.longInteger(2), -3);
  EXPECT_EQ(args.joined(), "2.5 x -3");
  EXPECT_EQ(args.joined(1), "x -3");
  EXPECT_EQ(messageOf([&] { args.require(1); }), "usage: wait SECONDS");
  // Three arguments are too many for a range of one to two.
  EXPECT_EQ(messageOf([&] { args.require(1, 2); }), "usage: wait SECONDS");
  EXPECT_EQ(messageOf([&] { args.require(3); }), "(no error)");
  EXPECT_EQ(messageOf([&] { args.integer(0); }),
            "\"2.5\" is not a whole number (usage: wait SECONDS)");
  EXPECT_EQ(messageOf([&] { args.number(1); }), "\"x\" is not a number (usage: wait SECONDS)");
}

TEST(CommandTable, ALineRunsTheCommandWithTheLongestNameItSpells) {
  CommandTable table;
  table.addAction("kit kill [COUNT]", [](Driver&, const Args&) {});
  table.addQuery("kit enemies", [](Driver&, const Args&) { return std::string("3"); });
  table.addAction("kit", [](Driver&, const Args&) {});
  // The name ends before the first word that is not plain lower case, so this one is "pref", while
  // the hyphen in "frame-length" stays in the name.
  table.addQuery("pref int|string KEY", [](Driver&, const Args&) { return std::string(); });
  table.addAction("frame-length SECONDS", [](Driver&, const Args&) {});

  struct Case {
    std::vector<std::string> words;
    const char* name;  // null: no command
  };
  const Case cases[] = {
      {{"kit", "kill", "2"}, "kit kill"},
      {{"kit", "enemies"}, "kit enemies"},
      {{"kit", "reload"}, "kit"},
      {{"kit"}, "kit"},
      {{"pref", "int", "CASH"}, "pref"},
      {{"frame-length", "0.5"}, "frame-length"},
      {{"kill"}, nullptr},
      {{"frame"}, nullptr},
  };
  // "kit kill 2" also fits "kit", but the longer name wins. "kit reload" falls back to "kit" with
  // "reload" left as an argument, and "frame" does not match as a mere prefix of "frame-length".
  for (const auto& c : cases) {
    const Command* command = table.match(c.words);
    if (!c.name) {
      EXPECT_EQ(command, nullptr) << c.words.front();
      continue;
    }
    ASSERT_NE(command, nullptr) << c.name;
    EXPECT_EQ(command->name, c.name);
  }
  EXPECT_TRUE(table.find("kit enemies")->query);
  EXPECT_TRUE(table.find("kit kill")->action);
  EXPECT_EQ(table.find("kit kill")->usage, "kit kill [COUNT]");
}

TEST(CommandTable, ANameIsClaimedOnce) {
  CommandTable table;
  table.addAction("kit kill", [](Driver&, const Args&) {});
  // The usage differs but the name is again "kit kill", and queries share one set of names with
  // actions.
  EXPECT_THROW(table.addQuery("kit kill COUNT", [](Driver&, const Args&) { return std::string(); }),
               std::logic_error);
  EXPECT_THROW(table.addAction("Kill", [](Driver&, const Args&) {}), std::logic_error);  // no name
}

}  // namespace
