// The options screen in the menu scene, its changes kept in a real settings file: stepping rows,
// rebinding through the player's next key or pad button with a conflict swapped, cleared or
// left, resetting, and what a fresh start reads back.
#include "game/options/options_screen.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/settings_file.h"
#include "game/options/running_settings.h"
#include "game/profile/keys.h"
#include "scenes/scenes.h"

namespace {

namespace fs = std::filesystem;
using controls::Action;
using controls::Input;

// Keeps the running settings in a settings file, as the desktop game does.
struct FileStore : options::SettingsStore {
  FileStore(fs::path path, eng::Log& log) : file(std::move(path), log) {}
  void store(const options::Settings& settings) override { file.save(settings); }
  app::SettingsFile file;
};

struct OptionsScreenTest : ::testing::Test {
  fs::path dir = fs::temp_directory_path() /
                 ("strike_options_" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  eng::Log log;
  std::unique_ptr<FileStore> store;
  eng::Engine engine;
  options::OptionsScreen* screen = nullptr;

  OptionsScreenTest() {
    fs::remove_all(dir);
    store = std::make_unique<FileStore>(dir / "settings.json", log);
    options::install(store->file.load(), store.get());
    scenes::registerAll(engine.scenes());
    engine.prefs().setInt(profile::keys::FirstTime, 1);  // past the welcome
    engine.scenes().load(scenes::kMainMenu);
    engine.applySceneLoad();
    frame();
    screen = engine.findComponent<options::OptionsScreen>();
  }
  ~OptionsScreenTest() override {
    options::install({}, nullptr);
    fs::remove_all(dir);
  }

  void frame() { engine.runFrame(1.0 / 60); }
  void press(const std::string& path) {
    eng::Object* object = engine.findByPath(path);
    ASSERT_NE(object, nullptr) << path;
    ASSERT_TRUE(object->get<eng::Button>()->tappable()) << path << " cannot be pressed";
    object->get<eng::Button>()->press();
  }
  std::string text(const std::string& path) {
    eng::Object* object = engine.findByPath(path);
    return object ? object->get<eng::Text>()->text : "<none at " + path + ">";
  }
  bool shown(const std::string& path) { return engine.findByPath(path)->activeInHierarchy(); }
  // The settings a fresh start reads from the file.
  options::Settings reread() { return app::SettingsFile(dir / "settings.json", log).load(); }

  // One frame in which the player presses these keys and pad buttons.
  void frameWith(std::initializer_list<Input> inputs) {
    eng::RawInput& raw = engine.input();
    raw.beginFrame();
    for (const Input& input : inputs) input.set(raw, true);
    frame();
    raw.beginFrame();
    for (const Input& input : inputs) input.set(raw, false);
  }
  void openBindings() {
    press("Canvas/mainMenuPanel/SettingButton");
    press("Canvas/settingPanel/OptionsButton");
    press("Canvas/optionsPanel/BindingsTabButton");
    frame();
  }
};

TEST_F(OptionsScreenTest, SteppingARowChangesTheSettingShowsItAndKeepsItInTheFile) {
  press("Canvas/mainMenuPanel/SettingButton");
  press("Canvas/settingPanel/OptionsButton");
  ASSERT_TRUE(shown("Canvas/optionsPanel/ControlsTab"));
  struct Case {
    const char* tab;
    const char* row;
    int steps;  // raise when positive, lower when negative
    const char* shows;
  };
  const Case cases[] = {
      {"ControlsTab", "mouseSensitivity", 2, "0.14"},
      {"ControlsTab", "mouseInvertY", 1, "ON"},
      {"ControlsTab", "padInvertY", 0, "OFF"},  // apart from the mouse's
      {"ControlsTab", "zoomMode", 1, "TOGGLE"},
      {"ControlsTab", "deadZone", -10, "0%"},  // held at the end
      {"DisplayTab", "windowMode", 2, "FULLSCREEN"},
      {"DisplayTab", "resolution", 3, "1920 x 1080"},
      {"DisplayTab", "frameRateCap", -2, "120"},  // down from unlimited, through 144
      {"DisplayTab", "fieldOfView", 3, "90"},
      {"AudioTab", "musicVolume", -2, "50%"},
      {"GameplayTab", "crosshairColour", 1, "GREEN"},
      {"GameplayTab", "damageArcs", -1, "OFF"},
      {"GameplayTab", "cameraShake", -2, "50%"},
      {"GameplayTab", "difficulty", 5, "HARD"},  // up from normal, held at the end
      {"TouchTab", "touchSensitivity", 2, "0.35"},
      {"TouchTab", "touchInvertY", 1, "ON"},
      {"TouchTab", "stickSize", -1, "80"},
      {"TouchTab", "buttonOpacity", 9, "100%"},
  };
  for (const Case& c : cases) {
    press(std::string("Canvas/optionsPanel/") + c.tab + "Button");
    const std::string row = std::string("Canvas/optionsPanel/") + c.tab + "/" + c.row;
    for (int i = 0; i < std::abs(c.steps); ++i)
      press(row + (c.steps > 0 ? "/RaiseButton" : "/LowerButton"));
    EXPECT_EQ(text(row + "/Value"), c.shows) << c.row;
  }

  // Each step went to the file at once: a fresh start reads them all back.
  const options::Settings saved = reread();
  EXPECT_EQ(saved, options::current());
  EXPECT_FLOAT_EQ(saved.controls.look.mouseDegreesPerPixel, 0.14f);
  EXPECT_TRUE(saved.controls.look.mouseInvertY);
  EXPECT_FALSE(saved.controls.look.padInvertY);
  EXPECT_TRUE(saved.controls.zoomToggles);
  EXPECT_EQ(saved.controls.look.stickDeadZone, 0);
  EXPECT_EQ(saved.display.mode, options::DisplaySettings::Mode::Fullscreen);
  EXPECT_EQ(saved.display.width, 1920);
  EXPECT_EQ(saved.display.height, 1080);
  EXPECT_EQ(saved.display.frameRateCap, 120);
  EXPECT_FLOAT_EQ(saved.controls.touch.lookSensitivity, 0.35f);
  EXPECT_TRUE(saved.controls.touch.invertY);
  EXPECT_FLOAT_EQ(saved.controls.touch.stickSize, 80);
  EXPECT_FLOAT_EQ(saved.controls.touch.buttonOpacity, 1);
  EXPECT_EQ(saved.display.fieldOfView, 90);
  EXPECT_FLOAT_EQ(saved.audio.volumes.music, 0.5f);
  EXPECT_EQ(saved.gameplay.crosshairColour, "#6BCB77FF");
  EXPECT_FALSE(saved.gameplay.damageArcs);
  EXPECT_FLOAT_EQ(saved.gameplay.cameraShake, 0.5f);
  EXPECT_EQ(saved.gameplay.difficulty, options::Difficulty::Hard);

  // The next load of the menu shows what the file holds, and BACK leaves the settings panel.
  options::install(saved, store.get());
  engine.scenes().load(scenes::kMainMenu);
  engine.applySceneLoad();
  frame();
  press("Canvas/mainMenuPanel/SettingButton");
  press("Canvas/settingPanel/OptionsButton");
  EXPECT_EQ(text("Canvas/optionsPanel/ControlsTab/mouseSensitivity/Value"), "0.14");
  press("Canvas/optionsPanel/BackButton");
  EXPECT_FALSE(shown("Canvas/optionsPanel"));
  EXPECT_TRUE(shown("Canvas/settingPanel"));
}

TEST_F(OptionsScreenTest, ANewKeyWithoutAConflictIsBoundAtOnce) {
  openBindings();
  const std::string row = "Canvas/optionsPanel/BindingsTab/Row2";  // move left
  ASSERT_EQ(text(row + "/Action"), "MOVE LEFT");
  press(row + "/KeyButton");
  EXPECT_TRUE(shown("Canvas/optionsPanel/ListenPanel"));
  frameWith({Input::key(eng::Key::J)});
  EXPECT_FALSE(shown("Canvas/optionsPanel/ListenPanel"));
  EXPECT_EQ(text(row + "/KeyButton/Text"), "J");
  const std::vector<Input> left = reread().controls.bindings.inputsOf(Action::MoveLeft);
  // J took the place of A; the arrow key, its second, stays.
  EXPECT_EQ(left, (std::vector<Input>{Input::key(eng::Key::J), Input::key(eng::Key::Left)}));
}

TEST_F(OptionsScreenTest, AConflictIsShownAndSwappedClearedOrLeft) {
  openBindings();
  const std::string forward = "Canvas/optionsPanel/BindingsTab/Row0";
  struct Case {
    const char* button;
    std::vector<Input> forwardAfter;
    std::vector<Input> grenadeAfter;
  };
  // Grenade's pad control, whatever the defaults make it, is not the key column's to move.
  const Input g = Input::key(eng::Key::G), w = Input::key(eng::Key::W),
              up = Input::key(eng::Key::Up),
              rb = controls::BindingTable::defaults().inputsOf(Action::Grenade).at(1);
  const Case cases[] = {
      {"CancelButton", {w, up}, {g, rb}},
      {"SwapButton", {g, up}, {w, rb}},
  };
  for (const Case& c : cases) {
    options::change({});
    press(forward + "/KeyButton");
    frameWith({g});
    ASSERT_TRUE(shown("Canvas/optionsPanel/ConflictPanel")) << c.button;
    EXPECT_EQ(text("Canvas/optionsPanel/ConflictPanel/Text"), "G IS ALREADY GRENADE");
    press(std::string("Canvas/optionsPanel/ConflictPanel/") + c.button);
    EXPECT_FALSE(shown("Canvas/optionsPanel/ConflictPanel"));
    const controls::BindingTable& table = options::current().controls.bindings;
    EXPECT_EQ(table.inputsOf(Action::MoveForward), c.forwardAfter) << c.button;
    EXPECT_EQ(table.inputsOf(Action::Grenade), c.grenadeAfter) << c.button;
  }
  EXPECT_EQ(text(forward + "/KeyButton/Text"), "G");

  // Cleared: the pad's South button for fire takes it from jump, which keeps only Space.
  press("Canvas/optionsPanel/BindingsTab/Row4/PadButton");
  frameWith({Input::pad(eng::GamepadButton::South)});
  EXPECT_EQ(text("Canvas/optionsPanel/ConflictPanel/Text"), "A IS ALREADY JUMP");
  press("Canvas/optionsPanel/ConflictPanel/ClearButton");
  const controls::BindingTable saved = reread().controls.bindings;
  EXPECT_EQ(saved.inputsOf(Action::Fire),
            (std::vector<Input>{Input::mouse(eng::MouseButton::Left),
                                Input::pad(eng::GamepadButton::South)}));
  EXPECT_EQ(saved.inputsOf(Action::Jump), (std::vector<Input>{Input::key(eng::Key::Space)}));
  EXPECT_EQ(text("Canvas/optionsPanel/BindingsTab/Row4/PadButton/Text"), "A");

  // Reset puts every default back, in the file too.
  press("Canvas/optionsPanel/BindingsTab/ResetButton");
  EXPECT_EQ(reread().controls.bindings, controls::BindingTable::defaults());
}

TEST_F(OptionsScreenTest, WaitingForAnInputTakesOnlyTheDeviceOfItsColumnAndEscapeLeavesIt) {
  openBindings();
  const std::string row = "Canvas/optionsPanel/BindingsTab/Row5";  // aim
  press(row + "/PadButton");
  frameWith({Input::key(eng::Key::K), Input::mouse(eng::MouseButton::Middle)});
  EXPECT_TRUE(shown("Canvas/optionsPanel/ListenPanel"));  // still waiting for the pad
  frameWith({Input::key(eng::Key::Escape)});
  EXPECT_FALSE(shown("Canvas/optionsPanel/ListenPanel"));
  EXPECT_EQ(options::current(), options::Settings{});

  // The click that chose the row, still reading as pressed in the frame after, is not taken for
  // the binding; the wheel turned next is.
  engine.input().beginFrame();
  engine.input().setMouseButton(eng::MouseButton::Left, true);
  press(row + "/KeyButton");
  frame();
  EXPECT_TRUE(shown("Canvas/optionsPanel/ListenPanel"));
  engine.input().setMouseButton(eng::MouseButton::Left, false);
  frameWith({Input::wheelUp()});
  EXPECT_EQ(text("Canvas/optionsPanel/ConflictPanel/Text"), "WHEEL UP IS ALREADY NEXT WEAPON");
  press("Canvas/optionsPanel/ConflictPanel/SwapButton");
  EXPECT_EQ(text(row + "/KeyButton/Text"), "WHEEL UP");
  EXPECT_EQ(
      options::current().controls.bindings.inputsOf(Action::NextWeapon),
      (std::vector<Input>{Input::mouse(eng::MouseButton::Right),
                          controls::BindingTable::defaults().inputsOf(Action::NextWeapon).at(1)}));
}

TEST_F(OptionsScreenTest, PagesShowEveryActionOnce) {
  openBindings();
  std::vector<std::string> seen;
  for (int page = 0; page < 3; ++page) {
    for (int row = 0; row < options::OptionsScreen::kBindingRows; ++row) {
      const std::string path = "Canvas/optionsPanel/BindingsTab/Row" + std::to_string(row);
      if (shown(path)) seen.push_back(text(path + "/Action"));
    }
    press("Canvas/optionsPanel/BindingsTab/NextPage");
  }
  EXPECT_EQ(text("Canvas/optionsPanel/BindingsTab/PageText"), "3 / 3");
  ASSERT_EQ(seen.size(), static_cast<size_t>(Action::Count));
  EXPECT_EQ(seen.front(), "MOVE FORWARD");
  EXPECT_EQ(seen.back(), "PAUSE");
}

}  // namespace

namespace {

// The touch layout editor: a finger drags the jump button and the mouse the second fire button,
// each kept in the file when it lets go; resizing stops at the largest a button may be, and reset
// puts every button back.
TEST_F(OptionsScreenTest, TheTouchLayoutEditorMovesAndResizesButtonsAndKeepsThem) {
  using controls::TouchButton;
  const controls::TouchLayout defaults = controls::defaultTouchLayout();
  press("Canvas/mainMenuPanel/SettingButton");
  press("Canvas/settingPanel/OptionsButton");
  press("Canvas/optionsPanel/TouchTabButton");
  press("Canvas/optionsPanel/TouchTab/EditLayoutButton");
  frame();
  const std::string editor = "Canvas/optionsPanel/TouchLayoutPanel/";
  ASSERT_TRUE(shown(editor + "JumpButton"));
  const auto centre = [&](const char* name) {
    return eng::layoutRect(*engine.findByPath(editor + name), {1280, 720})->center();
  };

  eng::RawInput& in = engine.input();
  const eng::Vec2 jump = centre("JumpButton");
  in.beginFrame();
  in.touchDown(4, jump.x, jump.y);
  frame();
  in.beginFrame();
  in.touchMove(4, jump.x - 300, jump.y + 40);
  frame();
  EXPECT_EQ(reread().controls.touch.layout, defaults);  // not kept until it lets go
  in.beginFrame();
  in.touchUp(4, jump.x - 300, jump.y + 40);
  frame();
  const controls::TouchPlace moved = reread().controls.touch.layout[size_t(TouchButton::Jump)];
  const controls::TouchPlace was = defaults[size_t(TouchButton::Jump)];
  EXPECT_FLOAT_EQ(moved.x, was.x + 300);  // measured from the right edge
  EXPECT_FLOAT_EQ(moved.y, was.y - 40);   // and up from the bottom
  EXPECT_EQ(text(editor + "SelectedText"), "JUMP");
  EXPECT_EQ(text(editor + "SizeText"), "94");

  const eng::Vec2 leftFire = centre("LeftFireButton");
  in.beginFrame();
  in.movePointer(leftFire.x, leftFire.y, 0, 0);
  in.setMouseButton(eng::MouseButton::Left, true);
  frame();
  in.beginFrame();
  in.movePointer(leftFire.x - 500, leftFire.y, -500, 0);  // past the left edge: stops there
  in.setMouseButton(eng::MouseButton::Left, false);
  frame();
  const controls::TouchPlace left = reread().controls.touch.layout[size_t(TouchButton::LeftFire)];
  EXPECT_FLOAT_EQ(left.x, left.size / 2);

  for (int i = 0; i < 30; ++i) press(editor + "LargerButton");
  EXPECT_FLOAT_EQ(reread().controls.touch.layout[size_t(TouchButton::LeftFire)].size,
                  controls::kTouchButtonMax);
  press(editor + "ResetButton");
  EXPECT_EQ(reread().controls.touch.layout, defaults);
  press(editor + "DoneButton");
  EXPECT_FALSE(shown(editor + "JumpButton"));
}

}  // namespace
