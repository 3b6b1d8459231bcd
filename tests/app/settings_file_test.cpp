#include "app/settings_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "game/options/settings_json.h"

namespace {

namespace fs = std::filesystem;
using controls::Action;
using controls::BindingTable;
using controls::Input;

class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("strike_settings_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    path_ = dir_ / "strike" / "settings.json";
  }
  void TearDown() override { fs::remove_all(dir_); }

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

  fs::path dir_, path_;
  eng::Log log_;
};

TEST_F(SettingsFileTest, NoFileGivesTheDefaultsAndTheFirstSaveWritesOne) {
  app::SettingsFile file(path_, log_);
  EXPECT_EQ(file.load(), options::Settings{});
  EXPECT_FALSE(fs::exists(path_));
  file.save(options::Settings{});
  EXPECT_TRUE(fs::exists(path_));
  EXPECT_FALSE(fs::exists(fs::path(path_) += ".tmp"));
  EXPECT_EQ(app::SettingsFile(path_, log_).load(), options::Settings{});
}

TEST_F(SettingsFileTest, EverySettingSurvivesARestart) {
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
  EXPECT_EQ(nlohmann::json::parse(readFile(path_))["gameplay"]["difficulty"], "hard");

  options::Settings back = app::SettingsFile(path_, log_).load();
  EXPECT_EQ(back, s);
  EXPECT_EQ(back.controls.bindings.inputsOf(Action::Fire).front(), Input::key(eng::Key::F));
  EXPECT_TRUE(log_.takeNew().empty());
}

TEST_F(SettingsFileTest, ADamagedOrForeignFileIsMovedAsideAndTheDefaultsPlay) {
  struct Case {
    const char* what;
    const char* text;
  };
  for (const Case& c : {
           Case{"cut short", R"({"format": "strike-settings", "controls": {"mouseSen)"},
           Case{"not JSON", "mouse=0.3\n"},
           Case{"another program's", R"({"theme": "dark"})"},
           Case{"a list", R"([1, 2])"},
           Case{"a wrong kind", R"({"format": "strike-settings", "audio": {"master": "loud"}})"},
           Case{"a section that is not one", R"({"format": "strike-settings", "display": 3})"},
       }) {
    writeFile(c.text);
    app::SettingsFile file(path_, log_);
    EXPECT_EQ(file.load(), options::Settings{}) << c.what;
    EXPECT_FALSE(fs::exists(path_)) << c.what;
    EXPECT_EQ(readFile(fs::path(path_) += ".bad"), c.text) << c.what;
    std::vector<std::string> lines = log_.takeNew();
    ASSERT_EQ(lines.size(), 1u) << c.what;
    EXPECT_NE(lines[0].find("settings.json.bad"), std::string::npos) << lines[0];

    // Saving afterwards writes a good file in its place.
    options::Settings s;
    s.display.fieldOfView = 100;
    file.save(s);
    EXPECT_EQ(app::SettingsFile(path_, log_).load(), s) << c.what;
    fs::remove(path_);
  }
}

TEST_F(SettingsFileTest, UnknownKeysAreKeptAndOutOfRangeValuesBroughtIn) {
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
  const controls::TouchPlace fire = s.controls.touch.layout[0];
  EXPECT_FLOAT_EQ(fire.size, controls::kTouchButtonMin);
  EXPECT_FLOAT_EQ(fire.x, controls::kTouchButtonMin / 2);
  EXPECT_FLOAT_EQ(fire.y, controls::defaultTouchLayout()[0].y);
  ASSERT_EQ(s.controls.bindings.all().size(), 1u);  // the rest name what this build lacks
  EXPECT_EQ(s.controls.bindings.all()[0],
            (controls::Binding{Action::Fire, Input::key(eng::Key::F)}));

  s.audio.volumes.music = 0.1f;
  file.save(s);
  nlohmann::json saved = nlohmann::json::parse(readFile(path_));
  EXPECT_EQ(saved["fromANewerBuild"]["x"], 1);
  EXPECT_EQ(saved["display"]["hdr"], true);
  EXPECT_FLOAT_EQ(saved["audio"]["music"].get<float>(), 0.1f);
}

TEST_F(SettingsFileTest, ARebindingSurvivesARestart) {
  app::SettingsFile file(path_, log_);
  options::Settings s = file.load();
  s.controls.bindings.rebind(Action::Reload, 0, Input::key(eng::Key::G),
                             BindingTable::OnConflict::Swap);
  file.save(s);

  options::Settings back = app::SettingsFile(path_, log_).load();
  EXPECT_EQ(back.controls.bindings, s.controls.bindings);
  eng::RawInput raw;
  raw.beginFrame();
  raw.setKey(eng::Key::G, true);
  controls::Actions a = controls::mapActions(raw, back.controls.bindings, back.controls.look, 0.1f);
  EXPECT_TRUE(a.reload);
  EXPECT_FALSE(a.grenade);
}

// The system's language plays until the player picks one; a run's own language plays without
// reaching the file, as safe mode's display does, until the player changes a setting.
TEST_F(SettingsFileTest, TheLanguageFollowsTheSystemUntilChosen) {
  const char* before = std::getenv("LANG");
  const std::string kept = before ? before : "";
  ::setenv("LANG", "zh_CN.UTF-8", 1);
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_MESSAGES");
  EXPECT_EQ(app::SettingsFile(path_, log_).load().gameplay.language, game::Language::Chinese);
  writeFile(R"({"format": "strike-settings", "gameplay": {"damageArcs": false}})");
  EXPECT_EQ(app::SettingsFile(path_, log_).load().gameplay.language, game::Language::Chinese);
  writeFile(R"({"format": "strike-settings", "gameplay": {"language": "en"}})");
  EXPECT_EQ(app::SettingsFile(path_, log_).load().gameplay.language, game::Language::English);
  writeFile(R"({"format": "strike-settings", "gameplay": {"language": "klingon"}})");
  EXPECT_EQ(app::SettingsFile(path_, log_).load().gameplay.language, game::Language::English);

  writeFile(R"({"format": "strike-settings", "gameplay": {"language": "en"}})");
  {
    app::SettingsFile file(path_, log_);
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
