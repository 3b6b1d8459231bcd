// The strike executable started as a process of its own, for what only a whole run shows: how it
// starts on the player's files, and what it says when it stops.
#include "strike_process.h"

#include <gtest/gtest.h>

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

}  // namespace
