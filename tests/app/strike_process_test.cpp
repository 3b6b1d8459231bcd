// The strike executable started as a process of its own, for what only a whole run shows: how it
// starts on the player's files, and what it says when it stops.
#include "strike_process.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/log.h"
#include "engine/pref_store.h"
#include "small_disk.h"

namespace {

namespace fs = std::filesystem;
using strike_process::Launch;
using strike_process::Ran;

class StrikeProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("strike_process_test-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  Launch headless(const fs::path& profile, const std::string& script) {
    Launch r;
    r.args = {"--headless", "--profile", profile.string()};
    r.input = script;
    return r;
  }
  // The window on the player's own places, under this test's folder.
  Launch windowAt(const fs::path& data, const fs::path& config, double seconds) {
    Launch r = strike_process::inWindow({}, seconds);
    r.env["XDG_DATA_HOME"] = data.string();
    r.env["XDG_CONFIG_HOME"] = config.string();
    return r;
  }

  fs::path dir_;
};

// A folder where the settings file belongs is left alone; the game plays on its defaults.
TEST_F(StrikeProcessTest, AFolderInTheSettingsFilesPlaceIsLeftAloneHeadlessAndInTheWindow) {
  fs::create_directories(dir_ / "settings.json" / "keep");
  const Ran ran = strike_process::run(
      headless(dir_ / "profile.db", "launch\nframes 10\nset int CASH 7\necho played\n"));
  EXPECT_EQ(ran.exitCode, 0) << ran.err;
  EXPECT_EQ(ran.out, "played\n");
  EXPECT_TRUE(fs::is_directory(dir_ / "settings.json" / "keep"));

  fs::create_directories(dir_ / "config" / "strike" / "settings.json" / "keep");
  const Ran window = strike_process::run(windowAt(dir_ / "data", dir_ / "config", 4));
  EXPECT_EQ(window.exitCode, 0) << window.err;
  EXPECT_NE(window.err.find("not a file"), std::string::npos) << window.err;
  EXPECT_TRUE(fs::is_directory(dir_ / "config" / "strike" / "settings.json" / "keep"));
  EXPECT_TRUE(fs::exists(dir_ / "data" / "strike" / "profile.db"));
}

// A data folder that cannot be made (its place is under a file) leaves the window playing on a
// profile in memory, and says why.
TEST_F(StrikeProcessTest, AProfileFolderThatCannotBeMadeLeavesTheWindowPlaying) {
  std::ofstream(dir_ / "a-file") << "not a folder";
  const Ran window = strike_process::run(windowAt(dir_ / "a-file" / "data", dir_ / "config", 4));
  EXPECT_EQ(window.exitCode, 0) << window.err;
  EXPECT_NE(window.err.find("cannot create its folder"), std::string::npos) << window.err;
}

// A second copy of the game on a profile already open is refused, in the window as headless,
// instead of playing an empty profile that saves nothing; the profile is untouched.
TEST_F(StrikeProcessTest, ASecondCopyOnAnOpenProfileIsRefusedWithExitCode2) {
  const fs::path profile = dir_ / "data" / "strike" / "profile.db";
  eng::Log log;
  auto first = eng::PrefStore::open(profile, log);
  first->setInt("CASH", 5);
  first->commit();

  const Ran window = strike_process::run(windowAt(dir_ / "data", dir_ / "config", 30));
  EXPECT_EQ(window.exitCode, 2) << window.err;
  EXPECT_NE(window.err.find("another copy of the game has this profile open (" + profile.string()),
            std::string::npos)
      << window.err;
  const Ran headlessRun = strike_process::run(headless(profile, "set int CASH 1\necho played\n"));
  EXPECT_EQ(headlessRun.exitCode, 2) << headlessRun.err;
  EXPECT_EQ(headlessRun.out, "");
  EXPECT_NE(headlessRun.err.find("another copy of the game has this profile open"),
            std::string::npos)
      << headlessRun.err;

  first.reset();
  const Ran after = strike_process::run(headless(profile, "pref int CASH\n"));
  EXPECT_EQ(after.out, "5\n") << after.err;
}

// Another program reading the profile (a tool left open on it, a backup) is no other copy of the
// game: the game plays and saves, and the reader goes on reading.
TEST_F(StrikeProcessTest, AProgramReadingTheProfileNeitherBlocksTheGameNorIsBlocked) {
  const fs::path profile = dir_ / "profile.db";
  ASSERT_EQ(strike_process::run(headless(profile, "set int CASH 5\n")).exitCode, 0);
  sqlite3* reader = nullptr;
  ASSERT_EQ(sqlite3_open_v2(profile.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  auto cash = [&] {
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(reader, "SELECT value FROM prefs WHERE key = 'CASH'", -1, &select, nullptr);
    const int rc = sqlite3_step(select);
    const int value = rc == SQLITE_ROW ? sqlite3_column_int(select, 0) : -rc;
    sqlite3_finalize(select);
    return value;
  };
  ASSERT_EQ(sqlite3_exec(reader, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_EQ(cash(), 5);  // the reader holds its read open while the game runs

  const Ran ran = strike_process::run(headless(profile, "set int CASH 777\necho played\n"));
  EXPECT_EQ(ran.exitCode, 0) << ran.err;
  EXPECT_EQ(ran.out, "played\n");
  sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
  EXPECT_EQ(cash(), 777);
  sqlite3_close(reader);
}

// A save that fails is shown, kept and tried again: the line over the game says so while the disk
// is full and goes once a save succeeds; a run that ends with progress unsaved says so on
// standard error and exits with 3.
TEST_F(StrikeProcessTest, FailedSavesAreShownRetriedAndReportedAtTheEnd) {
  test_disk::SmallDisk disk(dir_ / "disk", 1 << 20);
  if (!disk.mounted()) GTEST_SKIP() << "mounting a small disk needs the superuser";
  const fs::path profile = disk.path() / "profile.db";
  {
    strike_process::Conversation game({"--headless", "--profile", profile.string()});
    EXPECT_EQ(
        game.say("launch\nwait 2\nset int CASH 5\nframes 1\nshown SaveNotice.message\n", "ready"),
        std::vector<std::string>{"false"});
    disk.fill();
    EXPECT_EQ(game.say("set int CASH 777\nframes 2\nshown SaveNotice.message\n"
                       "get SaveNotice.message\npref int CASH\n",
                       "full"),
              (std::vector<std::string>{"true", "PROGRESS CANNOT BE SAVED: DISK FULL", "777"}));
    disk.free();
    EXPECT_EQ(game.say("frames 2\nshown SaveNotice.message\n", "freed"),
              std::vector<std::string>{"false"});
    EXPECT_EQ(game.say("set int CASH 778\nframes 1\n", "last"), std::vector<std::string>{});
    disk.fill();
    const Ran ended = game.finish("set int CASH 779\n");
    EXPECT_EQ(ended.exitCode, 3) << ended.err;
    EXPECT_NE(ended.err.find("the last progress could not be saved to " + profile.string()),
              std::string::npos)
        << ended.err;
    EXPECT_NE(ended.err.find("full"), std::string::npos) << ended.err;
  }
  disk.free();
  const Ran after = strike_process::run(headless(profile, "pref int CASH\n"));
  EXPECT_EQ(after.exitCode, 0) << after.err;
  EXPECT_EQ(after.out, "778\n");
}

}  // namespace
