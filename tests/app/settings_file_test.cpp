/*
 * Checks that a player's settings survive the trip to a JSON file and back, and that a damaged,
 * odd or unwritable file costs the player as little as possible. A typical test puts text at
 * path_, loads it through an app::SettingsFile, then compares the settings, the files left on disk
 * and the new log lines. Saved results are read back by a second SettingsFile or parsed as plain
 * JSON, so a value still held by the first object cannot pass for one on disk. The tests that
 * count log lines drain one shared log with takeNew, so a load or save added to them can change
 * the expected count.
 */
#include "app/settings_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "game/options/settings_json.h"
#include "small_disk.h"

namespace {

namespace fs = std::filesystem;
using controls::Action;
using controls::BindingTable;
using controls::Input;

// Gives each test a folder named after itself and a settings path inside it. SetUp clears what an
// earlier, interrupted run may have left, so a test can rely on starting without a file.
class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("strike_settings_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    // Only the path is set here. Neither dir_ nor the "strike" folder exists yet, so a first save
    // has to create the folders as well as the file.
    path_ = dir_ / "strike" / "settings.json";
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Makes the folders first, because an ofstream does not create them and would fail without a
  // word. The stream is a temporary, so the text is flushed and closed before the method returns
  // and a load may follow at once.
  void writeFile(const std::string& text) {
    fs::create_directories(path_.parent_path());
    std::ofstream(path_) << text;
  }
  std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // The damaged files set aside beside the settings file, by name.
  std::vector<fs::path> backups() {
    // The directory iterator throws if the settings folder does not exist, so call this only after
    // writeFile or a save has made it.
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(path_.parent_path()))
      if (entry.path().filename().string().starts_with("settings.json.bad-"))
        found.push_back(entry.path());
    // A directory is listed in no particular order; sorting makes the result the same from run to
    // run.
    std::sort(found.begin(), found.end());
    return found;
  }

  fs::path dir_, path_;
  // Outlives the SettingsFile objects that write to it. takeNew hands over the lines added since
  // the last call, which lets a loop count each round on its own.
  eng::Log log_;
};

TEST_F(SettingsFileTest, NoFileGivesTheDefaultsAndTheFirstSaveWritesOne) {
  app::SettingsFile file(path_, log_);
  EXPECT_EQ(file.load(), options::Settings{});
  EXPECT_FALSE(fs::exists(path_));
  file.save(options::Settings{});
  EXPECT_TRUE(fs::exists(path_));
  // The += works on a temporary copy, so path_ itself keeps its name. The check shows that save
  // leaves no half-way file behind once the real one is in place.
  EXPECT_FALSE(fs::exists(fs::path(path_) += ".tmp"));
  EXPECT_EQ(app::SettingsFile(path_, log_).load(), options::Settings{});
}

TEST_F(SettingsFileTest, EverySettingSurvivesARestart) {
  // Sets values across controls, display, audio, gameplay and touch, because the comparison
  // further down covers the whole struct. A new setting is only really tested here if it is given
  // a value other than its default; otherwise losing it on the way would go unnoticed.
  options::Settings s;
  s.controls.bindings.rebind(Action::Fire, 0, Input::key(eng::Key::F));
  s.controls.look = {0.25f, 200, 0.3f, true, false, 0.4f, 1.5f};
  s.controls.zoomToggles = true;
  s.controls.padAimSlowdown = false;
  s.display = {options::DisplaySettings::Mode::Borderless, 1920, 1080, false, 144, 95, 1, 8, 0.8f};
  s.audio.volumes = {0.5f, 0.25f, 0.75f};
  s.audio.muteInBackground = false;
  s.gameplay = {"#FF0000FF", 2, false, 0.5f, options::Difficulty::Hard, game::Language::Chinese};
  s.controls.touch.lookSensitivity = 0.4f;
  s.controls.touch.invertY = true;
  s.controls.touch.lookAcceleration = 0.5f;
  s.controls.touch.stickSize = 120;
  s.controls.touch.buttonOpacity = 0.3f;
  s.controls.touch.layout[static_cast<size_t>(controls::TouchButton::Jump)] = {400, 500, 150};
  app::SettingsFile(path_, log_).save(s);
  // Looks at the raw file because the round trip alone would also pass if the difficulty were
  // stored as a number. The word is the file's format, so changing it would break files already
  // saved.
  EXPECT_EQ(nlohmann::json::parse(readFile(path_))["gameplay"]["difficulty"], "hard");

  // A new object does the loading, as after a restart, so everything compared below came from the
  // file.
  options::Settings back = app::SettingsFile(path_, log_).load();
  EXPECT_EQ(back, s);
  EXPECT_EQ(back.controls.bindings.inputsOf(Action::Fire).front(), Input::key(eng::Key::F));
  // Neither the save nor the load may log a line when nothing is wrong.
  EXPECT_TRUE(log_.takeNew().empty());
}

TEST_F(SettingsFileTest, ADamagedOrForeignFileIsMovedAsideAndTheDefaultsPlay) {
  struct Case {
    const char* what;
    std::string text;
  };
  // The last case is well-formed JSON with the right format name, and its 1 << 20 = 1,048,576
  // filler characters are its only oddity, so size alone must get it refused. The theme file is
  // also valid JSON but lacks the format name, and the list is not an object at all.
  for (const Case& c : {
           Case{"cut short", R"({"format": "strike-settings", "controls": {"mouseSen)"},
           Case{"not JSON", "mouse=0.3\n"},
           Case{"another program's", R"({"theme": "dark"})"},
           Case{"a list", R"([1, 2])"},
           Case{"larger than any settings file",
                R"({"format": "strike-settings", "pad": ")" + std::string(1 << 20, 'x') + "\"}"},
       }) {
    writeFile(c.text);
    app::SettingsFile file(path_, log_);
    EXPECT_EQ(file.load(), options::Settings{}) << c.what;
    EXPECT_FALSE(fs::exists(path_)) << c.what;
    const std::vector<fs::path> aside = backups();
    // This has to be an ASSERT: aside[0] is read right after it, and an empty list would make that
    // an access out of bounds.
    ASSERT_EQ(aside.size(), 1u) << c.what;
    // The player's text must come through the move unchanged, so that it can still be repaired by
    // hand.
    EXPECT_EQ(readFile(aside[0]), c.text) << c.what;
    std::vector<std::string> lines = log_.takeNew();
    ASSERT_EQ(lines.size(), 1u) << c.what;
    // The log line has to give the full path of the copy, which is how a player finds it.
    EXPECT_NE(lines[0].find(aside[0].string()), std::string::npos) << lines[0];

    // Saving afterwards writes a good file in its place.
    options::Settings s;
    s.display.fieldOfView = 100;
    file.save(s);
    EXPECT_EQ(app::SettingsFile(path_, log_).load(), s) << c.what;
    // Both files go before the next case. A copy left here would make backups() return two and
    // fail the count above.
    fs::remove(path_);
    fs::remove(aside[0]);
  }
}

// One setting of the wrong kind plays with its default; every other setting, the key bindings
// included, stays as the player left it, and the file is not set aside.
TEST_F(SettingsFileTest, ASettingThatCannotBeReadFallsBackAloneAndTheOthersAreKept) {
  struct Case {
    const char* display;  // the display section as the file holds it
    int width;
    bool vsync;
    const char* logged;
  };
  // The expected values mix what the file says with the defaults, which here are 1280 wide and
  // vsync on. With width "wide" and vsync false, the width falls back to 1280 while vsync stays
  // false; with 3 in place of the section, both fall back.
  for (const Case& c : {
           Case{R"({"vsync": "yes", "width": 1920})", 1920, true,
                "display.vsync is not true or false"},
           Case{R"({"vsync": false, "width": "wide"})", 1280, false,
                "display.width is not a number"},
           Case{R"({"vsync": false, "width": 1920, "mode": "huge"})", 1920, false,
                "display.mode is not one of its choices"},
           Case{"3", 1280, true, "display is not a section"},
       }) {
    // The bindings list holds one good entry, a bare 7 and an entry whose action is a number. The
    // two bad ones must be skipped without taking the good one with them.
    writeFile(std::string(R"({"format": "strike-settings", "display": )") + c.display +
              R"(, "audio": {"master": 0.25},
                   "controls": {"bindings": [{"action": "fire", "input": "key F"}, 7,
                                             {"action": 3}]}})");
    const options::Settings s = app::SettingsFile(path_, log_).load();
    EXPECT_FLOAT_EQ(s.audio.volumes.master, 0.25f) << c.display;
    ASSERT_EQ(s.controls.bindings.all().size(), 1u) << c.display;
    EXPECT_EQ(s.controls.bindings.all()[0].input, Input::key(eng::Key::F)) << c.display;
    EXPECT_EQ(s.display.mode, options::DisplaySettings::Mode::Windowed) << c.display;
    EXPECT_EQ(s.display.width, c.width) << c.display;
    EXPECT_EQ(s.display.vsync, c.vsync) << c.display;
    EXPECT_TRUE(backups().empty()) << c.display;
    const std::vector<std::string> lines = log_.takeNew();
    // Exactly one line, for the display problem: the two skipped bindings add none of their own.
    ASSERT_EQ(lines.size(), 1u) << c.display;
    EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
  }
}

// A number of any size is brought into its setting's range, a whole setting's too.
TEST_F(SettingsFileTest, NumbersFarOutsideTheirRangeAreBroughtIn) {
  // Each number breaks a careless conversion. 1e300 fits no int, 1e39 is beyond the largest float
  // (about 3.4e38), and 18446744073709551615 is 2^64 - 1, which would turn into -1 if it were cut
  // down to an int. The range therefore has to be applied before the value is narrowed.
  writeFile(R"({"format": "strike-settings",
                "display": {"width": 1e300, "height": -1e300, "msaaSamples": 2.6,
                            "fieldOfView": 1e39, "frameRateCap": 18446744073709551615}})");
  const options::Settings s = app::SettingsFile(path_, log_).load();
  EXPECT_EQ(s.display.width, 7680);
  EXPECT_EQ(s.display.height, 360);
  // A whole setting is rounded, not cut off: 2.6 becomes 3, where a plain cast would give 2.
  EXPECT_EQ(s.display.msaaSamples, 3);
  EXPECT_FLOAT_EQ(s.display.fieldOfView, 110);
  EXPECT_EQ(s.display.frameRateCap, 1000);
}

// Each damaged file keeps its own copy: the first is never overwritten by the next, and only the
// newest five stay.
TEST_F(SettingsFileTest, DamagedFilesAreSetAsideUnderNamesOfTheirOwnTheNewestFiveKept) {
  // The seven loads follow each other quickly, so the names of the copies cannot rest on a coarse
  // clock alone. Of copies 1 to 7, numbers 1 and 2 must be gone at the end.
  for (int n = 1; n <= 7; ++n) {
    writeFile("damaged " + std::to_string(n));
    app::SettingsFile(path_, log_).load();
  }
  const std::vector<fs::path> aside = backups();
  ASSERT_EQ(aside.size(), 5u);
  std::vector<std::string> texts;
  // Compares the sorted contents, so the test does not depend on how the copies' names sort
  // against their age.
  for (const fs::path& p : aside) texts.push_back(readFile(p));
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{"damaged 3", "damaged 4", "damaged 5", "damaged 6",
                                             "damaged 7"}));
}

// What a newer build keeps is kept only to a sensible depth and size: a file nested tens of
// thousands deep neither grows on rewriting nor brings the game down.
TEST_F(SettingsFileTest, DeepOrLargeUnknownKeysAreDroppedWithALogLine) {
  // The larger depth gives 800,000 brackets and, with the 100,000 characters of "big", a file of
  // about 900,000 bytes. That stays below the 1,048,576 filler characters refused as too large in
  // an earlier test, so this file is loaded and its keys are judged one by one.
  for (int depth : {50'000, 400'000}) {
    writeFile(R"({"format": "strike-settings", "keep": {"a": [[1]]}, "deep": )" +
              std::string(depth, '[') + std::string(depth, ']') + R"(, "big": ")" +
              std::string(100'000, 'x') + "\"}");
    app::SettingsFile file(path_, log_);
    options::Settings s = file.load();
    s.audio.volumes.music = 0.1f;
    file.save(s);
    // Neither the 100,000 characters of "big" nor the 100,000 brackets of the smaller depth would
    // fit in 8,000 bytes, so this bound shows that both were dropped. It also catches indentation,
    // which would make deep nesting grow with the square of its depth.
    EXPECT_LT(fs::file_size(path_), 8'000u) << depth;
    const nlohmann::json saved = nlohmann::json::parse(readFile(path_));
    // The shallow unknown key survives, which shows that the limits drop single keys and not
    // everything unknown.
    EXPECT_EQ(saved["keep"]["a"][0][0], 1) << depth;
    EXPECT_FALSE(saved.contains("big")) << depth;
    EXPECT_FLOAT_EQ(saved["audio"]["music"].get<float>(), 0.1f);
    const std::vector<std::string> lines = log_.takeNew();
    ASSERT_EQ(lines.size(), 2u) << depth;
    EXPECT_NE(lines[0].find("nested deeper than 16"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("\"big\""), std::string::npos) << lines[1];
  }
}

// A file the player made read-only, or a folder in the file's place, is left exactly as it is;
// the settings still change for the run.
TEST_F(SettingsFileTest, AReadOnlyFileOrAFolderInItsPlaceIsNeverReplaced) {
  writeFile(R"({"format": "strike-settings", "audio": {"master": 0.5}})");
  // On POSIX, renaming a file over another needs write permission on the folder, not on the file
  // replaced. A save that works by renaming must therefore look at these bits itself to respect
  // them.
  fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::string before = readFile(path_);
  {
    app::SettingsFile file(path_, log_);
    options::Settings s = file.load();
    EXPECT_FLOAT_EQ(s.audio.volumes.master, 0.5f);
    s.audio.volumes.master = 0.75f;
    file.save(s);
  }
  EXPECT_EQ(readFile(path_), before);
  std::vector<std::string> lines = log_.takeNew();
  // The load and the refused save together log a single line.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("read-only"), std::string::npos) << lines[0];

  fs::remove(path_);
  // The folder has something in it, so the check below can tell an untouched folder from one that
  // was removed and made again.
  fs::create_directories(path_ / "inside");
  app::SettingsFile file(path_, log_);
  EXPECT_EQ(file.load(), options::Settings{});
  options::Settings s;
  s.audio.volumes.master = 0.75f;
  file.save(s);
  EXPECT_TRUE(fs::is_directory(path_ / "inside"));
  // A folder is not treated as a damaged file: it is not moved aside either.
  EXPECT_TRUE(backups().empty());
  lines = log_.takeNew();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("not a file"), std::string::npos) << lines[0];
}

// On a full disk the old file stays whole, nothing is left beside it, and the write is tried
// again with the next change once there is room.
TEST_F(SettingsFileTest, AFullDiskLeavesTheOldFileWholeAndNoTemporaryFileBehind) {
  // A disk of 64 << 10 = 65,536 bytes can be filled quickly. The object lives until the end of the
  // test body, so it is destroyed before TearDown removes the folder around it.
  test_disk::SmallDisk disk(dir_ / "disk", 64 << 10);
  if (!disk.mounted()) GTEST_SKIP() << "mounting a small disk needs the superuser";
  path_ = disk.path() / "settings.json";
  app::SettingsFile file(path_, log_);
  options::Settings s = file.load();
  file.save(s);
  // Taken while there is still room, so it holds a complete file for the failed save to be
  // compared with.
  const std::string before = readFile(path_);
  disk.fill();
  // The settings have to differ from the file, or an unchanged file would prove nothing about the
  // failed write.
  s.audio.volumes.master = 0.5f;
  file.save(s);
  EXPECT_EQ(readFile(path_), before);
  EXPECT_FALSE(fs::exists(fs::path(path_) += ".tmp"));
  std::vector<std::string> lines = log_.takeNew();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("could not save"), std::string::npos) << lines[0];

  disk.free();
  // 0.25 was in neither the old file nor the failed save, so reading it back shows that this last
  // save reached the disk.
  s.audio.volumes.master = 0.25f;
  file.save(s);
  EXPECT_FLOAT_EQ(app::SettingsFile(path_, log_).load().audio.volumes.master, 0.25f);
}

TEST_F(SettingsFileTest, UnknownKeysAreKeptAndOutOfRangeValuesBroughtIn) {
  // Puts unknown names at several levels: a whole section, a key within display, a difficulty, an
  // action and a key name. Known settings out of range sit beside them, so one load has to keep,
  // replace, drop and clamp.
  writeFile(R"({"format": "strike-settings", "fromANewerBuild": {"x": 1},
                "display": {"fieldOfView": 170, "hdr": true},
                "audio": {"master": 3}, "gameplay": {"difficulty": "nightmare"},
                "touch": {"stickSize": 999, "layout": {"fire": {"x": -50, "size": 10},
                                                       "crouch": {"x": 300}}},
                "controls": {"bindings": [{"action": "fire", "input": "key F"},
                                          {"action": "teleport", "input": "key T"},
                                          {"action": "jump", "input": "key Nope"}]}})");
  app::SettingsFile file(path_, log_);
  options::Settings s = file.load();
  EXPECT_FLOAT_EQ(s.display.fieldOfView, 110);
  EXPECT_FLOAT_EQ(s.audio.volumes.master, 1);
  EXPECT_EQ(s.gameplay.difficulty, options::Difficulty::Normal);  // a name this build lacks
  // A button made too small to hit grows back, and one pushed off the frame comes back on it.
  EXPECT_FLOAT_EQ(s.controls.touch.stickSize, 200);
  // Index 0 is the place the file calls "fire"; reordering the touch buttons would make these
  // checks look at another one.
  const controls::TouchPlace fire = s.controls.touch.layout[0];
  EXPECT_FLOAT_EQ(fire.size, controls::kTouchButtonMin);
  // The size is raised to the minimum first and the position is then fitted to it. Half that
  // minimum is the smallest centre that keeps the whole button on the frame, so -50 ends there; y
  // was not in the file and keeps its default.
  EXPECT_FLOAT_EQ(fire.x, controls::kTouchButtonMin / 2);
  EXPECT_FLOAT_EQ(fire.y, controls::defaultTouchLayout()[0].y);
  ASSERT_EQ(s.controls.bindings.all().size(), 1u);  // the rest name what this build lacks
  EXPECT_EQ(s.controls.bindings.all()[0],
            (controls::Binding{Action::Fire, Input::key(eng::Key::F)}));

  s.audio.volumes.music = 0.1f;
  file.save(s);
  nlohmann::json saved = nlohmann::json::parse(readFile(path_));
  // Both unknown keys come back, the one at the top and the one inside a section this build also
  // writes. Writing display afresh from the known settings would lose the second.
  EXPECT_EQ(saved["fromANewerBuild"]["x"], 1);
  EXPECT_EQ(saved["display"]["hdr"], true);
  EXPECT_FLOAT_EQ(saved["audio"]["music"].get<float>(), 0.1f);
}

TEST_F(SettingsFileTest, ARebindingSurvivesARestart) {
  app::SettingsFile file(path_, log_);
  options::Settings s = file.load();
  // Swap settles what happens to an action already using G. Without it the key could stay bound
  // twice, and one press would do two things.
  s.controls.bindings.rebind(Action::Reload, 0, Input::key(eng::Key::G),
                             BindingTable::OnConflict::Swap);
  file.save(s);

  options::Settings back = app::SettingsFile(path_, log_).load();
  EXPECT_EQ(back.controls.bindings, s.controls.bindings);
  eng::RawInput raw;
  raw.beginFrame();
  raw.setKey(eng::Key::G, true);
  // Goes on to real input, since equal tables alone would not show that the loaded binding works:
  // G must reload and must not throw a grenade.
  controls::Actions a = controls::mapActions(raw, back.controls.bindings, back.controls.look, 0.1f);
  EXPECT_TRUE(a.reload);
  EXPECT_FALSE(a.grenade);
}

// The system's language plays until the player picks one; a run's own language plays without
// reaching the file, as safe mode's display does, until the player changes a setting.
TEST_F(SettingsFileTest, TheLanguageFollowsTheSystemUntilChosen) {
  const char* before = std::getenv("LANG");
  // Copied because setenv may overwrite the memory that getenv pointed to. Afterwards the old
  // pointer serves only to tell whether LANG was set at all.
  const std::string kept = before ? before : "";
  ::setenv("LANG", "zh_CN.UTF-8", 1);
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_MESSAGES");
  EXPECT_EQ(app::SettingsFile(path_, log_).load().gameplay.language, game::Language::Chinese);
  // A file that has a gameplay section but no language in it still counts as no choice, so the
  // system's language plays.
  writeFile(R"({"format": "strike-settings", "gameplay": {"damageArcs": false}})");
  EXPECT_EQ(app::SettingsFile(path_, log_).load().gameplay.language, game::Language::Chinese);
  writeFile(R"({"format": "strike-settings", "gameplay": {"language": "en"}})");
  EXPECT_EQ(app::SettingsFile(path_, log_).load().gameplay.language, game::Language::English);
  // An unknown language falls back to English and not to the system's Chinese, unlike a missing
  // one.
  writeFile(R"({"format": "strike-settings", "gameplay": {"language": "klingon"}})");
  EXPECT_EQ(app::SettingsFile(path_, log_).load().gameplay.language, game::Language::English);

  writeFile(R"({"format": "strike-settings", "gameplay": {"language": "en"}})");
  {
    app::SettingsFile file(path_, log_);
    // The run's language must show in options::current() while the file still says "en"; writing
    // it during install would turn one run's language into the player's choice.
    file.install(false, game::Language::Chinese);
    EXPECT_EQ(options::current().gameplay.language, game::Language::Chinese);
    EXPECT_EQ(nlohmann::json::parse(readFile(path_))["gameplay"]["language"], "en");
  }
  if (before)
    ::setenv("LANG", kept.c_str(), 1);
  else
    ::unsetenv("LANG");
}

}  // namespace
