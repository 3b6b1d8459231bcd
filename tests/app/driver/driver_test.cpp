/*
 * Runs short command scripts through the driver and compares the printed text, the error text and
 * the exit code: 0 for a clean run, 1 after a failed expect, 2 for a line that cannot run. Most
 * scripts load the Dial scene, change it by commands and read it back by queries. The fixtures at
 * the end add a profile directory on disk and start several drivers in turn, to show what one run
 * leaves for the next. Running settings are shared by the whole process, so there the lifetime of
 * each driver matters.
 */
#include "app/driver/driver.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/pref_store.h"
#include "game/options/running_settings.h"
#include "play.h"

namespace {

using driver_test::play;
using driver_test::Played;

// The output of a script that must run clean.
std::string outputOf(const std::string& script, const app::driver::DriverSetup& setup = {}) {
  // The checks do not stop the test, so a failed script still returns its output and the caller's
  // comparison shows how far it got.
  const Played played = play(script, setup);
  EXPECT_EQ(played.exitCode, 0) << played.err;
  EXPECT_EQ(played.err, "");
  return played.out;
}

// Each query against the line it must print, after the setup lines.
void expectAnswers(const std::string& setup,
                   const std::vector<std::pair<std::string, std::string>>& queries) {
  // All queries go into one script and the output is compared as a whole, so the setup lines must
  // print nothing, and a query sees the effects of those before it.
  std::string script = setup, wanted;
  for (const auto& [query, answer] : queries) {
    script += query + "\n";
    wanted += answer + "\n";
  }
  EXPECT_EQ(outputOf(script), wanted);
}

TEST(Driver, GetShowsFieldsEntriesChildrenLabelsAndImages) {
  expectAnswers(
      "load DialTest\n",
      {
          {"get Dial.count", "3"},  // the first Dial created
          {"get Dial.speed", "0.1"},
          {"get Dial.ratio", "0.5"},
          {"get Dial.armed", "true"},
          {"get Dial.label", "two words"},
          {"get Dial.doubled", "6"},
          {"get Dial.caption", "Hello\\nagain"},  // a Text reference: its text, on one line
          {"get Dial.panel", "Canvas/Panel"},
          {"get Dial.missing", "null"},
          {"get Dial.levels[1]", "Canvas/Level1"},
          {"get Dial.levels[4]/LockImage", "0.25"},
          {"get Dial.levels[0]/LockImage", "1"},
          {"get Dial.levels[2]/LockImage/Bolt", "bolt"},
          {"active Dial.panel", "false"},
          {"active Dial.caption", "true"},  // its own switch is on...
          {"shown Dial.caption", "false"},  // ...its panel is hidden
          {"active Dial.levels[1]/LockImage", "false"},
          {"shown Dial.levels[3]/LockImage", "true"},
      });
}

// The count runs 3 + 4 + 5 + 5 + 1 = 18. The bare _Add borrows its argument from the button that
// is bound to the same handler.
TEST(Driver, CallPressAndPutChangeTheComponent) {
  expectAnswers(
      "load DialTest\n"
      "call Dial._Add 4\n"        // 3 + 4
      "call Dial._Add\n"          // the button's authored 5
      "press Canvas/AddButton\n"  // 5 more
      "call Dial._Ping\n"
      "call Dial.Say 42\n"  // a text handler keeps a number as text
      "put Dial.speed 2.5\n"
      "put Dial.ratio 0.25\n"
      "put Dial.armed false\n",
      {
          {"get Dial.count", "18"},
          {"get Dial.label", "42"},
          {"get Dial.speed", "2.5"},
          {"get Dial.ratio", "0.25"},
          {"get Dial.armed", "false"},
      });
  expectAnswers("load DialTest\ncall Dial.Say \"a b  c\"\nput Dial.count -7\nput Dial.label \"\"\n",
                {{"get Dial.count", "-7"}, {"get Dial.label", ""}});
}

// A handler with a number form and a text form runs the one the argument fits.
TEST(Driver, CallPicksTheFormOfAHandlerThatTheArgumentFits) {
  // 9 fits the number form and sets count; nine can fit only the text form. The quoted "-4 " has a
  // trailing space, so it is no whole number either and lands in label, while count stays 9.
  expectAnswers("load DialTest\ncall Dial._Set 9\ncall Dial._Set nine\ncall Dial._Set \"-4 \"\n",
                {{"get Dial.count", "9"}, {"get Dial.label", "-4 "}});
  // Without an argument and without a button to lend one, neither form fits.
  const Played played = play("load DialTest\ncall Dial._Set\n");
  EXPECT_EQ(played.exitCode, app::driver::kRunBadLine);
  EXPECT_NE(played.err.find("Dial._Set has no form for that argument"), std::string::npos)
      << played.err;
}

// The update count shows how many frames each command ran: 1, then 1 + 120 = 121, 121 + 3 = 124
// and 124 + 7 = 131, with nothing added by the zero requests. Plain rounding up would turn the
// last wait into 8 frames. The scene's name, fog and skybox change with the load itself, but
// onStart waits for the first frame.
TEST(Driver, LoadsStartNextFrameAndWaitRunsWholeFrames) {
  EXPECT_EQ(outputOf("scene\n"
                     "fog\n"
                     "skybox\n"
                     "load DialTest\n"  // starts the game at Boot first, then replaces it
                     "scene\n"
                     "fog\n"
                     "skybox\n"
                     "get Dial.started\n"
                     "frames 1\n"
                     "get Dial.started\n"
                     "wait 2\n"  // 120 frames of 1/60 s
                     "get Dial.updates\n"
                     "frame-length 0.5\n"
                     "wait 1.1\n"  // 3 frames: the first to pass 1.1 s
                     "get Dial.updates\n"
                     "frame-length 0.02\n"
                     "wait 0.14\n"  // 7 frames, though 0.14 / 0.02 comes out a hair over 7
                     "get Dial.updates\n"
                     "frames 0\n"
                     "wait 0\n"
                     "get Dial.updates\n"
                     "timescale\n"),
            "\n"
            "off #808080FF 0.01\n"
            "-\n"
            "DialTest\n"
            "on #585858FF 0.01\n"
            "Sunset\n"
            "false\n"
            "true\n"
            "121\n"
            "124\n"
            "131\n"
            "131\n"
            "1\n");
  // A game can be started once in a run, whether by launch or by the first load; a second start is
  // a bad line.
  EXPECT_EQ(outputOf("launch\nscene\n"), "Boot\n");
  EXPECT_EQ(play("launch\nload DialTest\nlaunch\n").exitCode, 2);
  EXPECT_EQ(play("load DialTest\nlaunch\n").exitCode, 2);  // load already started the game
}

TEST(Driver, ClockLocaleAndSeedAreTheScriptsToSet) {
  // Script time moves by the clock commands and by frames. 23:59:30 plus 90 seconds crosses into
  // March, and 4 frames of 0.5 seconds add the last 2. The clock set before the load is kept
  // through it, and a new locale applies from the next formatting on.
  EXPECT_EQ(outputOf("clock set 2026-02-28T23:59:30\n"
                     "locale de-DE\n"
                     "load DialTest\n"
                     "call Dial._StampTime\n"
                     "get Dial.label\n"
                     "clock add 90\n"
                     "call Dial._StampTime\n"
                     "get Dial.label\n"
                     "frame-length 0.5\n"
                     "frames 4\n"  // two seconds of real time
                     "call Dial._StampTime\n"
                     "get Dial.label\n"
                     "locale en-US\n"
                     "call Dial._StampTime\n"
                     "get Dial.label\n"),
            "28.02.2026 23:59:30\n"
            "01.03.2026 00:01:00\n"
            "01.03.2026 00:01:02\n"
            "3/1/2026 12:01:02 AM\n");

  const std::string rolls = outputOf(
      "load DialTest\nseed 7\ncall Dial._Roll\nget Dial.count\nseed 7\ncall Dial._Roll\nget "
      "Dial.count\n"
      "seed 8\ncall Dial._Roll\nget Dial.count\n");
  // Cuts the output into its three lines. With "12\n12\n34\n" first is 2 and second is 5, so the
  // last piece starts at 6 and is 9 - 5 - 2 = 2 long, without the final newline.
  const size_t first = rolls.find('\n'), second = rolls.find('\n', first + 1);
  EXPECT_EQ(rolls.substr(0, first), rolls.substr(first + 1, second - first - 1)) << rolls;
  EXPECT_NE(rolls.substr(0, first), rolls.substr(second + 1, rolls.size() - second - 2)) << rolls;
}

// Host calls, log, sounds and events each keep their own reading position, so asking for one does
// not use up another. A dash means nothing new. A message waits for the next frame before its
// handler runs, and a muted source is still recorded, with a mark.
TEST(Driver, RecordsShowWhatIsNewSinceTheLastAskOfTheSameName) {
  EXPECT_EQ(outputOf("load DialTest\n"
                     "host-message gold 500\n"
                     "host-calls\n"  // delivered at the next frame, not yet
                     "frames 1\n"
                     "host-calls\n"
                     "host-calls\n"
                     "log\n"
                     "sounds\n"
                     "events\n"
                     "host-message gems\n"
                     "frames 1\n"
                     "sounds\n"
                     "events\n"
                     "put AudioSource.mute true\n"
                     "host-message again\n"
                     "frames 1\n"
                     "sounds\n"),
            "-\n"
            "ShowToast gold 500\n"
            "-\n"
            "reward gold 500\n"
            "coin\n"
            "reward_gold 500\n"
            "coin\n"
            "reward_gems\n"
            "coin (muted)\n");
}

// Preferences work before any scene is loaded. Reading a missing key, a deleted one or one of the
// other type gives the type's empty value instead of stopping the run.
TEST(Driver, PrefsRoundTripInTheSession) {
  expectAnswers("set int CASH 5\nset string NAME \"Ada Lovelace\"\nset int GOLD -3\ndelete GOLD\n",
                {
                    {"pref int CASH", "5"},
                    {"pref has CASH", "true"},
                    {"pref string NAME", "Ada Lovelace"},
                    {"pref int NAME", "0"},  // a string key reads as no number
                    {"pref has GOLD", "false"},
                    {"pref int GOLD", "0"},
                    {"pref string MISSING", ""},
                });
}

// The wanted text is everything after the ==, spaces included and without quotes, which is why two
// spaces between the words fail against one. A failed expect is reported with its line and the
// script goes on; the exit code tells of it at the end.
TEST(Driver, ExpectComparesTheQuerysLineAndFailsTheRunAfterItEnds) {
  const Played passed = play(
      "load DialTest\nexpect get Dial.count == 3\nexpect scene == DialTest\n"
      "expect get Dial.label == two words\nexpect log == -\n");
  EXPECT_EQ(passed.exitCode, 0) << passed.err;
  EXPECT_EQ(passed.out, "");  // a passing expect prints nothing

  const Played failed = play(
      "load DialTest\n"
      "expect get Dial.count == 4\n"
      "expect get Dial.label == two  words\n"
      "expect get Dial.count == 3\n"
      "echo still running\n");
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_EQ(failed.out, "still running\n");
  EXPECT_NE(failed.err.find("test.strike:2: expect get Dial.count: wanted \"4\", got \"3\""),
            std::string::npos)
      << failed.err;
  EXPECT_NE(failed.err.find(
                "test.strike:3: expect get Dial.label: wanted \"two  words\", got \"two words\""),
            std::string::npos)
      << failed.err;
  EXPECT_EQ(failed.err.find("test.strike:4"), std::string::npos) << failed.err;

  // A bad line after a failed expect still makes it a bad script.
  EXPECT_EQ(play("expect scene == Nowhere\nbogus\n").exitCode, 2);
}

// The tested line is the fourth in its script, after a comment, a load and a blank line, so the
// expected prefix also proves that comments and blank lines are counted.
TEST(Driver, BadLinesStopTheRunWithTheirLineNumber) {
  struct Case {
    const char* line;
    const char* message;
  };
  // The message is matched as a part of the error text. Some rows depend on the order of checks:
  // the Dial scene has no player, yet an unknown enemy kind is reported as such, so the kind is
  // checked first. 1e39 would fit a double but is beyond a float, and the largest 64-bit number is
  // read correctly and then refused by the range.
  const Case cases[] = {
      {"bogus 1", "unknown command \"bogus\""},
      {"get Nope.count", "no Nope in the loaded scenes"},
      {"get Dial.nope", "Dial has no field \"nope\""},
      {"put Dial.nope 1", "Dial has no field \"nope\""},
      {"call Dial._Nope", "Dial has no handler \"_Nope\""},
      {"call Nope._Ping", "no Nope in the loaded scenes"},
      {"get Dial", "is not Type.field"},
      {"get Dial.levels", "is a list"},
      {"get Dial.levels[5]", "past the end"},
      {"get Dial.count[0]", "is not a list"},
      {"get Dial.levels[0]/Nope", "no Nope under Canvas/Level0"},
      {"get Dial.count/Child", "is not an object"},
      {"shown Dial.count", "is not an object"},
      {"active Dial.missing", "is null"},
      {"put Dial.count many", "\"many\" is not a whole number for Dial.count"},
      {"put Dial.armed yes", "is not true or false"},
      {"put Dial.speed nan", "\"nan\" is not a number for Dial.speed"},
      {"put Dial.ratio -inf", "\"-inf\" is not a number for Dial.ratio"},
      {"put Dial.speed 1e39", "is not a number for Dial.speed"},
      {"setting audio", "usage: setting SECTION.KEY"},
      {"setting audio.loudness", "no setting \"audio.loudness\""},
      {"put Dial.doubled 4", "read-only"},
      {"put Dial.panel x", "is not an int, float, bool or string field"},
      {"press Canvas/Nope", "no object at \"Canvas/Nope\""},
      {"press Canvas/Panel", "is not a button"},
      {"load Nowhere", "no scene named \"Nowhere\""},
      {"frames", "usage: frames N"},
      {"frames ten", "\"ten\" is not a whole number"},
      {"frames -1", "frames takes 0 to 10000000, not -1"},
      {"frames 10000001", "frames takes 0 to 10000000, not 10000001"},
      {"frames 9223372036854775807", "frames takes 0 to 10000000"},
      {"wait 86401", "wait takes 0 to 86400 seconds, not 86401"},
      {"wait 1e300", "wait takes 0 to 86400 seconds"},
      {"wait -0.5", "wait takes 0 to 86400 seconds"},
      {"kit autoplay 86401", "kit autoplay takes up to 86400 seconds, not 86401"},
      {"kit autoplay 0", "kit autoplay takes up to 86400 seconds"},
      {"kit enemy-ahead 0.5", "kit enemy-ahead takes 1 to 80 metres, not 0.5"},
      {"kit enemy-ahead 81", "kit enemy-ahead takes 1 to 80 metres, not 81"},
      {"kit enemy-ahead 3", "no player in the loaded scenes"},
      {"kit enemy-ahead 3 sniper",
       "kit enemy-ahead knows rifleman, marksman and rusher, not sniper"},
      {"frame-length 0.00009", "frame-length takes 0.0001 to 1 seconds, not 0.00009"},
      {"frame-length 1.5", "frame-length takes 0.0001 to 1 seconds"},
      {"clock add 3155760001", "clock add takes -3155760000 to 3155760000 seconds"},
      {"clock add -3155760001", "clock add takes -3155760000 to 3155760000 seconds"},
      {"clock add 9223372036854775807", "clock add takes"},
      {"wait soon", "is not a number"},
      {"frame-length 0", "frame-length takes 0.0001 to 1 seconds, not 0"},
      {"scene now", "usage: scene"},
      {"echo \"open", "unterminated quote"},
      {"locale xx-YY", "unknown locale \"xx-YY\""},
      {"clock set 2026-02-30T00:00:00", "is not a date and time"},
      {"clock rewind 5", "usage: clock"},
      {"seed -1", "usage: seed N"},
      {"pref float CASH", "usage: pref"},
      {"set int CASH lots", "is not a whole number"},
      {"scene == Boot", "\"==\" belongs to expect"},
      {"expect scene", "usage: expect"},
      {"expect frames 1 == x", "expect needs a query"},
      {"expect bogus == x", "unknown command \"bogus\""},
  };
  for (const auto& c : cases) {
    const Played played =
        play("# a comment\nload DialTest\n\n" + std::string(c.line) + "\necho after\n");
    // A row that fails does not end the loop, so the line is printed with each check to tell the
    // rows apart.
    EXPECT_EQ(played.exitCode, 2) << c.line;
    EXPECT_EQ(played.out, "") << c.line;  // nothing after the bad line runs
    // Searching backwards from position 0 can match only at the start, so this checks the prefix.
    EXPECT_EQ(played.err.rfind("test.strike:4: ", 0), 0u) << c.line << " -> " << played.err;
    EXPECT_NE(played.err.find(c.message), std::string::npos) << c.line << " -> " << played.err;
  }
}

// No profile and no loaded scene are needed: the settings in force are the defaults. The field of
// view keeps its decimal, as a settings file would have it.
TEST(Driver, SettingShowsTheRunningSettingAsTheFileWritesIt) {
  expectAnswers("", {{"setting display.fieldOfView", "75.0"},
                     {"setting display.mode", "windowed"},
                     {"setting display.vsync", "true"},
                     {"setting gameplay.difficulty", "normal"}});
}

// The edges of each range are still accepted.
TEST(Driver, ValuesAtTheEdgesOfTheirRangesRun) {
  // The clock goes out by the largest step and back by the same amount. With a frame of 1 second
  // the wait takes 3 frames, and the script must end with exit code 0 and no error text.
  EXPECT_EQ(outputOf("load DialTest\n"
                     "clock set 2026-03-01T12:00:00\n"
                     "clock add 3155760000\n"
                     "clock add -3155760000\n"
                     "frames 0\n"
                     "wait 0\n"
                     "frame-length 1\n"
                     "wait 3\n"
                     "frame-length 0.0001\n"
                     "frames 2\n"
                     "echo done\n"),
            "done\n");
}

// A stream buffer that keeps what had been written at each flush.
class FlushRecorder : public std::stringbuf {
 public:
  std::vector<std::string> flushed;

 protected:
  // A flush of the stream ends up here. str() is everything written so far, so the snapshots grow:
  // the second one contains the first. Returning 0 reports success and keeps the stream usable.
  int sync() override {
    flushed.push_back(str());
    return 0;
  }
};

TEST(Driver, EveryAnswerIsFlushedAsItIsWritten) {
  FlushRecorder recorder;
  std::ostream out(&recorder);
  std::ostringstream err;
  app::driver::Driver driver({}, out, err);
  std::istringstream script("echo one\nframes 1\necho two\n");
  EXPECT_EQ(driver.run(script, "test.strike"), 0) << err.str();
  // More flushes are allowed, but the first two must fall right after the two answers. A program
  // that reads the answers through a pipe depends on this, as it would otherwise wait for text
  // still in the buffer.
  ASSERT_GE(recorder.flushed.size(), 2u);
  EXPECT_EQ(recorder.flushed[0], "one\n");
  EXPECT_EQ(recorder.flushed[1], "one\ntwo\n");
}

// Input that is not a script of lines stops the run at the line it could not read.
TEST(Driver, ARunawayLineOrAnUnreadableInputStopsTheRun) {
  // 5 + 1048576 characters, 5 over the bound. The line before it has already run by then, since
  // lines are carried out as they are read.
  const std::string longLine = "echo " + std::string(1 << 20, 'x') + "\n";
  Played played = play("echo first\n" + longLine + "echo never\n");
  EXPECT_EQ(played.exitCode, 2);
  EXPECT_EQ(played.out, "first\n");
  EXPECT_NE(played.err.find("test.strike:2: the line is longer than 1 MiB"), std::string::npos)
      << played.err.substr(0, 200);

  // Just under the bound is still a line.
  const std::string fits = "echo " + std::string((1 << 20) - 5, 'y');
  // 5 + 1048571 characters make exactly 1048576 without the newline, the longest line accepted.
  // The output drops the 5 of the command and gains a newline: 1048572, or 2^20 - 4.
  played = play(fits + "\n");
  EXPECT_EQ(played.exitCode, 0) << played.err.substr(0, 200);
  EXPECT_EQ(played.out.size(), (1u << 20) - 4);
}

// Gives each test a directory of its own, named by process and test so that parallel runs do not
// meet.
class DriverProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("driver_test-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a broken-off run may have left. The directory is not created here: a test that
    // puts a file in it first has to make it.
    std::filesystem::remove_all(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
  eng::Log log_;
};

TEST_F(DriverProfileTest, WritesReachTheProfileFileAndEventsGoBesideIt) {
  // Neither directory exists yet, so the run has to create them for the profile.
  const auto file = dir_ / "player" / "profile.db";
  EXPECT_EQ(outputOf("set int CASH 250\n"
                     "set string NAME Ada\n"
                     "set int GOLD 9\n"
                     "delete GOLD\n"
                     "load DialTest\n"
                     "host-message coins\n"
                     "frames 1\n"
                     "put Dial.count 77\n"
                     "call Dial._Save\n",  // no frame follows: the driver commits at exit
                     {file}),
            "");
  {
    // Opened after the run has ended, so it sees what reached the disk. The block closes the store
    // again before the next run opens the same file.
    auto store = eng::PrefStore::open(file, log_);
    EXPECT_EQ(store->getInt("CASH"), 250);
    EXPECT_EQ(store->getString("NAME"), "Ada");
    EXPECT_FALSE(store->has("GOLD"));
    EXPECT_EQ(store->getInt("SAVED"), 77);
  }
  std::ifstream events(dir_ / "player" / "events.log");
  // Exactly one line: the events of the run are written beside the profile, without any query
  // asking for them.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(events), {}), "reward_coins\n");

  // The next run plays on the same profile.
  EXPECT_EQ(outputOf("pref int CASH\npref int SAVED\n", {file}), "250\n77\n");
}

TEST_F(DriverProfileTest, ABadProfileFileIsMovedAsideAndTheLogSaysSo) {
  std::filesystem::create_directories(dir_);
  const auto file = dir_ / "profile.db";
  // The unnamed stream closes at the end of the statement, so the text is on disk before the
  // driver opens it.
  std::ofstream(file)
      << "not a profile at all, just some words that are long enough to look like a file";
  // A broken profile does not fail the run: outputOf still demands exit code 0, and the game
  // starts with no keys.
  const std::string out = outputOf("pref has CASH\nlog\n", {file});
  EXPECT_EQ(out.substr(0, 6), "false\n");
  EXPECT_NE(out.find("is not a valid preference store"), std::string::npos) << out;
}

}  // namespace

// The exit code is that of a clean run, yet the last echo prints nothing, so the quit stops the
// script there. No frame command follows the button press, which leaves the commit to the driver
// as it ends.
TEST_F(DriverProfileTest, TheDesktopHostsQuitEndsTheRunWithTheProfileCommitted) {
  const auto file = dir_ / "profile.db";
  app::driver::DriverSetup setup{file};
  setup.ads = app::AdsMode::Auto;
  const Played played = play(
      "load MainMenu\nframes 1\npress Canvas/firstTimePanel/CollectButton\n"
      "call MainMenuManager._YesButton\necho after\n",
      setup);
  EXPECT_EQ(played.exitCode, 0) << played.err;
  EXPECT_EQ(played.out, "");
  EXPECT_EQ(eng::PrefStore::open(file, log_)->getInt("CASH"), 200);
}

TEST_F(DriverProfileTest, ClearingTheDataDeletesTheProfileAndTheSettingsBesideIt) {
  std::filesystem::create_directories(dir_);
  const auto file = dir_ / "profile.db";
  std::ofstream(dir_ / "settings.json") << R"({"format": "strike-settings"})";
  app::driver::DriverSetup setup{file};
  setup.ads = app::AdsMode::Ask;
  // After the confirmation the same script goes on with a restarted game: it stands at Boot again
  // and the 5000 are gone from the session as well as from the file.
  EXPECT_EQ(outputOf("set int CASH 5000\nload MainMenu\nframes 1\n"
                     "call MainMenuManager.CleanPackageData\n"
                     "press HostOverlay/Backdrop/Panel/ConfirmButton\n"
                     "scene\npref has CASH\n",
                     setup),
            "Boot\nfalse\n");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "settings.json"));
  EXPECT_FALSE(eng::PrefStore::open(file, log_)->has("CASH"));
}

namespace {

// Adds a script that tells by the weapon in hand whether F is bound. The second line of its output
// is the weapon after the key: 1 is the primary and 6 the secondary.
class DriverSettingsTest : public DriverProfileTest {
 protected:
  // Draws the primary weapon, then presses F and says what is in hand.
  static constexpr const char* kPressF =
      "set int SELECTEDLEVELINDEX 4\nset int PRIMARYWEAPON 1\nset int SECONDARYWEAPON 6\n"
      "load Game\nframes 2\nkit ai off\nwait 2\nkit weapon 1\ninput key F press\nframes 2\n"
      "kit weapon\n";

  static std::string run(app::driver::Driver& driver, std::ostringstream& out) {
    std::istringstream script(kPressF);
    // Empties the stream first, so a second run on the same driver returns its own answers alone.
    // The script loads the Game scene anew each time.
    out.str("");
    EXPECT_EQ(driver.run(script, "settings.strike"), 0);
    return out.str();
  }
};

TEST_F(DriverSettingsTest, ARebindingTakesEffectAtOnceAndSurvivesARestart) {
  std::filesystem::create_directories(dir_);
  const app::driver::DriverSetup setup{dir_ / "profile.db"};
  {
    std::ostringstream out, err;
    app::driver::Driver driver(setup, out, err);
    EXPECT_EQ(run(driver, out), "1\n1\n") << "F draws nothing yet";
    options::Settings settings = options::current();
    // Puts F in the first slot of the action that draws the secondary weapon.
    settings.controls.bindings.rebind(controls::Action::Weapon2, 0,
                                      controls::Input::key(eng::Key::F));
    options::change(settings);
    EXPECT_EQ(run(driver, out), "1\n6\n") << "the same run, F now draws the secondary";
    EXPECT_EQ(err.str(), "");
  }
  ASSERT_TRUE(std::filesystem::exists(dir_ / "settings.json"));
  // The driver has been destroyed at the end of the block, and with it went its hold on the shared
  // settings; the file keeps the new binding.
  EXPECT_EQ(options::current(), options::Settings{}) << "the run's end gave the defaults back";

  std::ostringstream out, err;
  app::driver::Driver restarted(setup, out, err);
  EXPECT_EQ(run(restarted, out), "1\n6\n") << "read back at the next start";
  std::ostringstream freshOut, freshErr;
  // Starts while the restarted driver still exists. Having no profile, it must put the defaults in
  // force instead of keeping the binding that driver read from its file.
  app::driver::Driver fresh({}, freshOut, freshErr);
  EXPECT_EQ(run(fresh, freshOut), "1\n1\n") << "a run without a profile plays the defaults";
}

// Safe mode replaces the display section and leaves the others as read. The three drivers run one
// after another on the same file: one changes nothing, one changes the volume, and one starts
// normally to read the result.
TEST_F(DriverSettingsTest, SafeModePlaysTheDefaultDisplayAndWritesItOnlyWithAChange) {
  std::filesystem::create_directories(dir_);
  const auto file = dir_ / "settings.json";
  std::ofstream(file) << R"({"format": "strike-settings",
      "display": {"mode": "fullscreen", "width": 640, "height": 360, "fieldOfView": 60},
      "audio": {"master": 0.5}})";
  app::driver::DriverSetup setup{dir_ / "profile.db"};
  setup.safeMode = true;
  // Reads the whole file as text, so that even a rewrite with equal values but another layout
  // would be noticed.
  auto fileText = [&] {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string before = fileText();
  {
    std::ostringstream out, err;
    app::driver::Driver driver(setup, out, err);
    EXPECT_EQ(options::current().display, options::DisplaySettings{});
    EXPECT_FLOAT_EQ(options::current().audio.volumes.master, 0.5f) << "the rest is the file's";
    std::istringstream script("frames 3\n");
    driver.run(script, "safe.strike");
  }
  EXPECT_EQ(fileText(), before) << "nothing changed, nothing written";
  {
    std::ostringstream out, err;
    app::driver::Driver driver(setup, out, err);
    // A copy of all settings in force, so it carries the default display along with the new
    // volume. Writing it replaces the fullscreen, 640 by 360 entry in the file.
    options::Settings louder = options::current();
    louder.audio.volumes.master = 0.8f;
    options::change(louder);
  }
  setup.safeMode = false;
  std::ostringstream out, err;
  // The block above has ended, so its driver is gone and this one takes its settings from the
  // file.
  app::driver::Driver normal(setup, out, err);
  EXPECT_EQ(options::current().display, options::DisplaySettings{})
      << "the player's change wrote the safe display";
  EXPECT_FLOAT_EQ(options::current().audio.volumes.master, 0.8f);
}

}  // namespace
