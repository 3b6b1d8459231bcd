/*
 * Drives the game's command line from inside the test process: arguments and script text go into
 * app::runStrike, and the exit code and both output streams are compared. The tests cover window
 * and headless starts, profiles kept between runs, profiles that cannot be saved, and the option
 * parser with its help and man page. Tests of stored profiles also open the same file directly,
 * through eng::PrefStore or SQLite. A profile can be held by one user at a time, so these tests
 * close their own store before a run that is meant to use the file.
 */
#include "app/strike_command.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/usage.h"
#include "engine/log.h"
#include "engine/pref_store.h"

namespace {

namespace fs = std::filesystem;

// What one run left behind. In these tests exit code 0 is a run that went through, 1 a failed
// expect in a script, and 2 a bad option, an unknown command or a start that was refused.
struct Ran {
  int exitCode;
  std::string out, err;
};

// Runs the command with string streams in place of the real ones. The input text is the script
// when no --script is given, and it is empty by default, so a headless run simply ends.
Ran strike(const std::vector<std::string>& args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int code = app::runStrike(args, in, out, err);
  return {code, out.str(), err.str()};
}

class StrikeCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps two test programs running at once out of each other's folder, and the
    // test's name does the same for tests within one program.
    dir_ = fs::temp_directory_path() /
           ("strike_command_test-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string writeScript(const std::string& name, const std::string& text) {
    const fs::path file = dir_ / name;
    std::ofstream(file) << text;
    return file.string();
  }

  fs::path dir_;
};

TEST_F(StrikeCommandTest, WithoutADisplayTheWindowSaysSoInOneLineNamingTheOtherModes) {
  // No display to open a window on, whatever the machine running the tests has.
  const char* saved[2] = {std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY")};
  // The values are copied before the variables are removed, since the pointers from getenv need
  // not stay valid after that. A null pointer still tells that a variable was not set and must not
  // be put back.
  const std::string keep[2] = {saved[0] ? saved[0] : "", saved[1] ? saved[1] : ""};
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  // Neither list names a mode, so both ask for the window; giving a profile must not change that.
  for (const auto& args : std::vector<std::vector<std::string>>{{}, {"--profile", "x.db"}}) {
    const Ran ran = strike(args, "echo never\n");
    EXPECT_EQ(ran.exitCode, 2);
    // Empty output shows that the script waiting on the input was not played.
    EXPECT_EQ(ran.out, "");
    EXPECT_NE(ran.err.find("no display"), std::string::npos) << ran.err;
    EXPECT_NE(ran.err.find("--headless"), std::string::npos) << ran.err;
    EXPECT_NE(ran.err.find("--offscreen"), std::string::npos) << ran.err;
    EXPECT_EQ(std::count(ran.err.begin(), ran.err.end(), '\n'), 1) << ran.err;
  }
  if (saved[0]) setenv("DISPLAY", keep[0].c_str(), 1);
  if (saved[1]) setenv("WAYLAND_DISPLAY", keep[1].c_str(), 1);
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // The folder has a case of its own because on Linux a folder can be opened for reading and fails
  // only at the first read, so a check on opening alone would take it for an empty script.
  const Case cases[] = {
      {{"--headless", "--wobble"}, "unknown option --wobble"},
      {{"--headless", "--script"}, "--script needs a value"},
      {{"--headless", "--script", "/no/such.strike"}, "cannot read the script /no/such.strike"},
      {{"--headless", "--script", dir_.string()}, "the script " + dir_.string() + " is a folder"},
  };
  for (const auto& c : cases) {
    const Ran ran = strike(c.args);
    EXPECT_EQ(ran.exitCode, 2) << c.message;
    EXPECT_NE(ran.err.find(c.message), std::string::npos) << ran.err;
  }
}

TEST_F(StrikeCommandTest, ScriptsComeFromTheFileOrStandardInput) {
  const std::string script =
      writeScript("a.strike", "echo from the file\nexpect scene == Elsewhere\n");
  const Ran fromFile = strike({"--headless", "--script", script});
  EXPECT_EQ(fromFile.exitCode, 1);
  EXPECT_EQ(fromFile.out, "from the file\n");
  EXPECT_NE(fromFile.err.find(script + ":2: expect scene"), std::string::npos) << fromFile.err;

  const Ran fromInput = strike({"--headless"}, "echo from input\nbogus\n");
  // An unknown command ends with 2, where the failed expectation above gave 1, so a caller can
  // tell a broken script from a failed check.
  EXPECT_EQ(fromInput.exitCode, 2);
  EXPECT_EQ(fromInput.out, "from input\n");
  EXPECT_NE(fromInput.err.find("<stdin>:2: unknown command"), std::string::npos) << fromInput.err;
}

TEST_F(StrikeCommandTest, AProfileFileKeepsTheRunsWritesAndHeadlessRunsWithoutOneStartEmpty) {
  const std::string profile = (dir_ / "profile.db").string();
  // GOLD is set and then deleted in the same run, so a store that only added keys on saving would
  // be caught.
  const Ran first =
      strike({"--headless", "--profile", profile},
             "set int CASH 1200\nset string PLAYER \"Ada L\"\nset int GOLD 3\ndelete GOLD\n");
  ASSERT_EQ(first.exitCode, 0) << first.err;
  {
    // The block closes the store before the next run; a store left open would have that run
    // refused, as the next test shows.
    eng::Log log;
    auto store = eng::PrefStore::open(profile, log);
    EXPECT_EQ(store->getInt("CASH"), 1200);
    EXPECT_EQ(store->getString("PLAYER"), "Ada L");
    EXPECT_FALSE(store->has("GOLD"));
  }
  const Ran again = strike({"--headless", "--profile", profile}, "pref int CASH\npref has GOLD\n");
  EXPECT_EQ(again.out, "1200\nfalse\n");
  // Without a profile nothing carries over, not even from the runs just before in the same
  // process.
  const Ran fresh = strike({"--headless"}, "pref has CASH\n");
  EXPECT_EQ(fresh.out, "false\n");
}

// A second copy of the game must not play a run that cannot be saved.
TEST_F(StrikeCommandTest, AProfileHeldByAnotherCopyEndsTheRunWithExitCode2) {
  const std::string profile = (dir_ / "profile.db").string();
  eng::Log log;
  // Holds the profile open during the whole second run. The value is committed so that the last
  // run has something to find.
  auto first = eng::PrefStore::open(profile, log);
  first->setInt("CASH", 5);
  first->commit();
  const Ran second = strike({"--headless", "--profile", profile}, "echo played\nset int CASH 1\n");
  EXPECT_EQ(second.exitCode, 2);
  // The echo stands before any write, so empty output shows that the run was refused at the start
  // and not at its first save.
  EXPECT_EQ(second.out, "");
  EXPECT_NE(second.err.find("strike: another copy of the game has this profile open (" + profile),
            std::string::npos)
      << second.err;
  // Dropping the store frees the profile. The last run then reads 5 and not 1, so the refused run
  // changed nothing.
  first.reset();
  const Ran after = strike({"--headless", "--profile", profile}, "pref int CASH\n");
  EXPECT_EQ(after.out, "5\n");
}

TEST_F(StrikeCommandTest, ANewerGamesProfileIsPlayedInMemoryAndLeftAsItWas) {
  const fs::path profile = dir_ / "profile.db";
  {
    eng::Log log;
    auto store = eng::PrefStore::open(profile, log);
    store->setInt("CASH", 40);
    store->commit();
  }
  // The store is closed by now, so SQLite can change the file's version number directly. Version 2
  // stands for a newer game; the next test treats 1 as this game's own.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(profile.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version = 2", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  std::ifstream in(profile, std::ios::binary);
  const std::string before{std::istreambuf_iterator<char>(in), {}};

  // Reads 40 from the file, then 99 after the write, so changes do count within the run. The log
  // command comes last to print the reason they will not be kept.
  const Ran ran = strike({"--headless", "--profile", profile.string()},
                         "pref int CASH\nset int CASH 99\npref int CASH\nlog\n");
  EXPECT_EQ(ran.exitCode, 0) << ran.err;
  EXPECT_EQ(ran.out,
            "40\n99\nthis profile was written by a newer version of the game; it is left "
            "untouched and nothing of this game will be saved\n");
  std::ifstream again(profile, std::ios::binary);
  // Compares the whole file byte by byte, so even a change that left the values alone would show.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), {}), before);
}

// The menu says on screen what the log says: a newer game's profile, or one in a folder the game
// cannot write, is played but not saved. A profile saved as usual gets no notice.
TEST_F(StrikeCommandTest, TheMenuShowsANoticeForAProfileThatWillNotBeSaved) {
  const std::string script =
      "launch\nwait 2\nshown ProfileNotice.panel\nget ProfileNotice.message\n";
  // Writes a profile with known cash, then stamps it with the given version. The inner block
  // closes the store first, so that its work is finished before SQLite opens the same file. The
  // lambda must return nothing, because a failing ASSERT leaves it with a bare return.
  auto makeProfile = [](const fs::path& file, int version) {
    {
      eng::Log log;
      auto store = eng::PrefStore::open(file, log);
      store->setInt("FIRSTTIME", 1);  // a returning player, whose cash the menu start keeps
      store->setInt("CASH", 40);
      store->commit();
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    const std::string sql = "PRAGMA user_version = " + std::to_string(version);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  };

  makeProfile(dir_ / "saved.db", 1);
  const Ran saved = strike({"--headless", "--profile", (dir_ / "saved.db").string()}, script);
  EXPECT_EQ(saved.exitCode, 0) << saved.err;
  // The panel is hidden and the message is an empty line, hence two line breaks in a row.
  EXPECT_EQ(saved.out, "false\n\n");

  makeProfile(dir_ / "newer.db", 2);
  const Ran newer = strike({"--headless", "--profile", (dir_ / "newer.db").string()}, script);
  EXPECT_EQ(newer.exitCode, 0) << newer.err;
  // rfind with position 0 tests the start of the text only, so this means that the output begins
  // with "true".
  EXPECT_EQ(newer.out.rfind("true\n", 0), 0u) << newer.out;
  EXPECT_NE(newer.out.find("更新版本"), std::string::npos) << newer.out;
  // Without a mouse: the notice holds the focus, Enter closes it, and the menu gets it back.
  const Ran keys = strike({"--headless", "--profile", (dir_ / "newer.db").string()},
                          "launch\nwait 2\nfocus\ninput key Enter press\nframes 2\n"
                          "shown ProfileNotice.panel\nfocus\n");
  // Read in order: the focus starts on the notice's close button, the panel is gone after Enter,
  // and the focus is then on the play button.
  EXPECT_EQ(
      keys.out,
      "Canvas/ProfileNotice/NoticePanel/CloseButton\nfalse\nCanvas/mainMenuPanel/PlayButton\n")
      << keys.err;

  // The superuser writes any folder on a writable medium: the game runs as another user here.
  const fs::path shelf = dir_ / "shelf";
  fs::create_directories(shelf);
  makeProfile(shelf / "profile.db", 1);
  // Another user needs the execute bit on each folder along the way to reach the profile; here it
  // is added for dir_.
  fs::permissions(dir_, fs::perms::others_exec, fs::perm_options::add);
  // Leaves reading and entering but no writing, for the owner too. The profile had to be made
  // before this, since afterwards an ordinary user could not create it.
  fs::permissions(shelf, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                             fs::perms::others_exec);
  fs::permissions(shelf / "profile.db", fs::perms::others_read, fs::perm_options::add);
  // The statement runs in a child process, so giving up the superuser's rights there leaves the
  // test program as it was. The group is changed before the user, because the right to do so goes
  // with the user id. The child ends with 0 whatever the game did and prints the game's own code
  // for the pattern to check; the 40 shows that the profile was still read.
  EXPECT_EXIT(
      {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        const Ran ran = strike({"--headless", "--profile", (shelf / "profile.db").string()},
                               script + "pref int CASH\n");
        fprintf(stderr, "exit %d: %s", ran.exitCode, ran.out.c_str());
        _exit(0);
      },
      ::testing::ExitedWithCode(0), "exit 0: true\n[^\n]*无法写入[^\n]*\n40\n");
  // Gives the owner write permission back, without which TearDown could not delete the profile
  // inside for an ordinary user.
  fs::permissions(shelf, fs::perms::owner_all, fs::perm_options::add);
}

}  // namespace

namespace {

TEST(StrikeAdsOption, PicksTheDesktopHostsAnswerAndRejectsOtherWords) {
  // With auto the free cash is paid at the next frame; without --ads the script plays the host.
  const std::string script =
      "load MainMenu\nframes 1\ncall MainMenuManager._FreeCashButton\nframes 1\npref int CASH\n";
  // The same button press pays 10000 or nothing, depending only on the option. The last frame in
  // the script matters, because the payment arrives a frame after the call.
  EXPECT_EQ(strike({"--headless", "--ads", "auto"}, script).out, "10000\n");
  EXPECT_EQ(strike({"--headless", "--ads", "never"}, script).out, "0\n");
  EXPECT_EQ(strike({"--headless"}, script).out, "0\n");
  // The words are matched by case, so "AUTO" is as wrong as "yes".
  for (const char* bad : {"yes", "AUTO"}) {
    Ran ran = strike({"--headless", "--ads", bad});
    EXPECT_EQ(ran.exitCode, 2) << bad;
    EXPECT_NE(ran.err.find("--ads needs ask, auto or never"), std::string::npos) << ran.err;
  }
}

TEST(StrikeLanguageOption, ChoosesTheLanguageTheTextsShowInAndRejectsOthers) {
  const std::string script = "load MainMenu\nframes 1\ndrawn Canvas/mainMenuPanel/PlayButton\n";
  // The drawn command gives the text as shown on the button, so this tests the translation
  // reaching the screen and not just the option being stored.
  EXPECT_EQ(strike({"--headless", "--language", "en"}, script).out, "PLAY\n");
  EXPECT_EQ(strike({"--headless", "--language", "zh"}, script).out, "开始游戏\n");
  for (const char* bad : {"fr", "ZH", "zh_CN"}) {
    Ran ran = strike({"--headless", "--language", bad});
    EXPECT_EQ(ran.exitCode, 2) << bad;
    EXPECT_NE(ran.err.find("--language needs en or zh"), std::string::npos) << ran.err;
  }
}

}  // namespace

TEST(StrikeCommandOptions, HelpListsEveryOptionAndVersionIsTheBuilds) {
  const Ran help = strike({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.err, "");
  // Looks for the option after two spaces, the indent of the help list, so a mention in the middle
  // of a sentence does not count.
  for (const app::OptionHelp& option : app::optionHelp())
    EXPECT_NE(help.out.find(std::string("  ") + option.option), std::string::npos) << option.option;

  const Ran version = strike({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, std::string("strike ") + STRIKE_VERSION + "\n");

  const Ran unknown = strike({"--bogus"});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_NE(unknown.err.find("unknown option --bogus"), std::string::npos) << unknown.err;
  // A bad option prints the whole usage text as well as the error, both on the error stream.
  EXPECT_NE(unknown.err.find(app::usageText()), std::string::npos) << unknown.err;
}

// What --help describes is what the parser takes: each option, with a value of its argument.
TEST(StrikeCommandOptions, EveryDescribedOptionIsAccepted) {
  // Keyed by the argument's name as the help shows it, with the empty name for options that take
  // none. A new kind of argument needs a sample here, or the ASSERT below stops the test before
  // at() would throw.
  const std::map<std::string, std::string> sampleValue = {
      {"", ""},           {"FILE", "x.strike"},       {"PATH", "x.db"},
      {"WxH", "800x600"}, {"ask|auto|never", "auto"}, {"DIR", "sounds"},
      {"en|zh", "zh"}};
  for (const app::OptionHelp& option : app::optionHelp()) {
    ASSERT_TRUE(sampleValue.count(option.argument)) << "no sample for " << option.argument;
    std::vector<std::string> args = {option.option};
    // An empty argument string means that the option stands alone; passing a value after it would
    // add a stray word to the command line.
    if (*option.argument) args.push_back(sampleValue.at(option.argument));
    std::string error;
    EXPECT_TRUE(app::parseOptions(args, error)) << option.option << ": " << error;
  }
}

// A size must fit a window: a side past any display is refused as a bad option, whose frame's
// pixels would no longer count in an int.
TEST(StrikeCommandOptions, SizesOutsideAWindowsRangeAreRefused) {
  struct Case {
    const char* size;
    bool accepted;
  };
  // The limit itself is accepted and one more is not. 16384 x 16384 is 268,435,456 pixels, which
  // an int holds, while 2147483647 in both directions is far beyond it.
  for (const Case& c : {Case{"1x1", true}, Case{"16384x16384", true}, Case{"16385x720", false},
                        Case{"1280x2147483647", false}, Case{"2147483647x2147483647", false},
                        Case{"0x720", false}, Case{"-5x720", false}}) {
    std::string error;
    const auto options = app::parseOptions({"--headless", "--size", c.size}, error);
    EXPECT_EQ(options.has_value(), c.accepted) << c.size;
    if (!c.accepted) {
      EXPECT_NE(error.find("1 to 16384"), std::string::npos) << error;
    }
  }
  // Repeats the worst size through the whole command, to show that the run ends before its script
  // starts.
  const Ran ran = strike({"--headless", "--size", "2147483647x2147483647"}, "echo played\n");
  EXPECT_EQ(ran.exitCode, 2);
  EXPECT_EQ(ran.out, "");
}

TEST(StrikeCommandOptions, ManPageCarriesEveryOptionWithRoffEscapes) {
  const std::string page = app::manPage("9.9");
  // Section 6 of the manual is the one for games, and the .TH line has to come first for man to
  // format the page.
  EXPECT_EQ(page.rfind(".TH STRIKE 6 ", 0), 0u);
  EXPECT_NE(page.find("9.9"), std::string::npos);
  EXPECT_NE(page.find(".B \\-\\-size \"WxH\"\n"), std::string::npos) << page;
  for (const app::OptionHelp& option : app::optionHelp()) {
    // Builds the name as roff needs it, with \- for each hyphen, so --size is searched for as
    // \-\-size. A plain hyphen may be printed as a typographic one, which cannot be copied into a
    // shell.
    std::string escaped;
    for (const char* c = option.option; *c; ++c)
      escaped += *c == '-' ? std::string("\\-") : std::string(1, *c);
    EXPECT_NE(page.find(".B " + escaped), std::string::npos) << option.option;
  }
}
