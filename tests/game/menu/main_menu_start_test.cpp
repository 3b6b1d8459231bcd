// The menu start and the main menu's own buttons, on the assembled "MainMenu" scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "game/common/application.h"
#include "game/common/store_pages.h"
#include "game/menu/main_menu_manager.h"
#include "game/profile/recording_store.h"
#include "scenes/scenes.h"
#include "sounds_played.h"

namespace {

using Sounds = std::vector<std::string>;
constexpr double kFrame = 1.0 / 60;

// The constructor registers the scenes but loads none, so a test can write its profile into the
// store first and have the menu start read it in loadMenu().
struct MainMenuStartTest : ::testing::Test {
  eng::Engine engine;

  // Taken by value and moved on because a config can own the preference store, as the one of
  // UnlockAllTest does.
  explicit MainMenuStartTest(eng::EngineConfig config = {}) : engine(std::move(config)) {
    scenes::registerAll(engine.scenes());
  }

  // A load of the menu scene up to its menu start, which runs with the first frame.
  void loadMenu() {
    // A second call on the same fixture stands for the next start of the game: the store belongs
    // to the engine, so what the first start wrote is still there.
    engine.scenes().load(scenes::kMainMenu);
    engine.applySceneLoad();
    engine.runFrame(kFrame);
  }

  // The flag makes the search include inactive objects; without it a hidden panel would end in the
  // exception instead of counting as not shown.
  eng::Object& object(const std::string& name) {
    eng::Object* o = engine.find(name, true);
    if (!o) throw std::runtime_error("no object " + name);
    return *o;
  }
  // Takes the parents into account: an object that is switched on below a hidden panel is not
  // shown.
  bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
  // Goes by path because button names repeat between panels, CloseButton for one.
  void press(const std::string& path) {
    eng::Object* o = engine.findByPath(path);
    if (!o) throw std::runtime_error("no button " + path);
    o->get<eng::Button>()->press();
  }
  // Cash, gold, energy, in that order. Reads the labels and not the store, so a balance that is
  // paid without refreshing its label fails the test.
  std::vector<std::string> balanceLabels() {
    return {object("CashText").get<eng::Text>()->text, object("GoldText").get<eng::Text>()->text,
            object("EnergyText").get<eng::Text>()->text};
  }
  // Looked up on every call and not kept, so a test that loads the scene twice does not work on
  // the controller of the first load. Needs a loadMenu() before it.
  menu::MainMenuManager& manager() { return *menu::MainMenuManager::Instance.get(); }
  eng::PrefStore& prefs() { return engine.prefs(); }

  // A profile that has been through its first start already.
  void seeded() {
    // The first start switches music and sound on by itself; this profile claims to be past it, so
    // both are set by hand.
    prefs().setInt("FIRSTTIME", 1);
    prefs().setInt("IsOne", 1);
    prefs().setInt("MUSIC", 1);
    prefs().setInt("SOUND", 1);
  }
};

// The first start itself pays nothing: the labels stay at zero until Collect adds 200 cash, 20
// gold, 80 energy, five grenades and five health kits.
TEST_F(MainMenuStartTest, FirstStartOnAnEmptyStoreEndsOnTheFirstTimePanelAndCollectPaysTheKit) {
  loadMenu();
  EXPECT_TRUE(shown("firstTimePanel"));
  EXPECT_FALSE(shown("mainMenuPanel"));
  EXPECT_EQ(balanceLabels(), (std::vector<std::string>{"0", "0", "0"}));
  // The start counts itself, so an empty store reads 1 afterwards.
  EXPECT_EQ(prefs().getInt("COUNT"), 1);
  EXPECT_EQ(prefs().getInt("FIRSTTIME"), 1);
  EXPECT_FALSE(shown("MusicOFF"));  // the seeding switched music and sound on
  EXPECT_FALSE(shown("SoundOFF"));
  EXPECT_FALSE(object("BackgroundMusic").get<eng::AudioSource>()->mute);
  // Drops the sounds logged so far, so that the check after Collect sees only what Collect played.
  soundsPlayed(engine);

  press("Canvas/firstTimePanel/CollectButton");
  EXPECT_TRUE(shown("mainMenuPanel"));
  EXPECT_FALSE(shown("firstTimePanel"));
  EXPECT_EQ(balanceLabels(), (std::vector<std::string>{"200", "20", "80"}));
  EXPECT_EQ(prefs().getInt("GRENADE"), 5);
  EXPECT_EQ(prefs().getInt("HEALTHKIT"), 5);
  EXPECT_EQ(soundsPlayed(engine), Sounds{"bonus"});

  // The next start is an ordinary one.
  loadMenu();
  EXPECT_TRUE(shown("mainMenuPanel"));
  EXPECT_FALSE(shown("firstTimePanel"));
  EXPECT_EQ(balanceLabels(), (std::vector<std::string>{"200", "20", "80"}));
}

// The flag works once: the start that reads 1 opens level selection and writes 0, so the second
// load ends on the main menu.
TEST_F(MainMenuStartTest, ReturnThroughNextLevelLandsOnLevelSelectionOnce) {
  seeded();
  prefs().setInt("NEXTBUTTONPRESSED", 1);
  loadMenu();
  EXPECT_TRUE(shown("levelSelectionPanel"));
  EXPECT_FALSE(shown("mainMenuPanel"));
  EXPECT_EQ(prefs().getInt("NEXTBUTTONPRESSED"), 0);

  loadMenu();
  EXPECT_TRUE(shown("mainMenuPanel"));
  EXPECT_FALSE(shown("levelSelectionPanel"));
}

// COUNT holds the ten starts before this one. The eleventh shows the offer and puts the counter
// back to 0, which begins the next round.
TEST_F(MainMenuStartTest, EleventhStartShowsTheOfferOverTheMenuAndClosingBringsTheCharacterBack) {
  seeded();
  prefs().setInt("COUNT", 10);
  prefs().setInt("DragonOv", 1);  // MK16 alone unowned is enough
  loadMenu();
  EXPECT_TRUE(shown("megaPackPanel"));
  EXPECT_TRUE(shown("mainMenuPanel"));
  EXPECT_FALSE(shown("Character"));
  EXPECT_EQ(prefs().getInt("COUNT"), 0);

  press("Canvas/megaPackPanel/GetButton");
  EXPECT_TRUE(shown("megaPackPanel"));  // the grant leaves the offer open
  EXPECT_EQ(prefs().getInt("MK16"), 1);
  EXPECT_EQ(prefs().getInt("MK16DAMAGELEVEL"), 5);
  EXPECT_EQ(prefs().getInt("MK16BULLETSLEVEL"), 5);
  EXPECT_EQ(prefs().getInt("MK16RANGELEVEL"), 5);

  press("Canvas/megaPackPanel/CloseButton");
  EXPECT_FALSE(shown("megaPackPanel"));
  EXPECT_TRUE(shown("Character"));
}

TEST_F(MainMenuStartTest, MusicSwitchedOffStaysOffOnTheNextLoad) {
  seeded();
  loadMenu();
  manager()._SettingButton();
  press("Canvas/settingPanel/MusicButton");
  EXPECT_EQ(prefs().getInt("MUSIC"), 0);
  EXPECT_TRUE(shown("MusicOFF"));
  EXPECT_TRUE(object("BackgroundMusic").get<eng::AudioSource>()->mute);

  loadMenu();
  // activeSelf() reads the marker's own switch; after this load the settings panel has not been
  // opened yet.
  EXPECT_TRUE(object("MusicOFF").activeSelf());
  // Fetched after the second load, so it is the audio source of the scene now in use.
  eng::AudioSource& music = *object("BackgroundMusic").get<eng::AudioSource>();
  EXPECT_TRUE(music.mute);
  EXPECT_TRUE(music.isPlaying());  // muted, not stopped: switching it on is heard at once

  manager()._SettingButton();
  press("Canvas/settingPanel/MusicButton");
  EXPECT_EQ(prefs().getInt("MUSIC"), 1);
  EXPECT_FALSE(music.mute);
  EXPECT_FALSE(object("MusicOFF").activeSelf());
}

// The click follows the new setting: the store is switched first and the sound played after it,
// hence a muted click on the way off and an audible one on the way on.
TEST_F(MainMenuStartTest, SoundToggleClickIsSilentWhenSwitchingOffAndHeardWhenSwitchingOn) {
  seeded();
  loadMenu();
  manager()._SettingButton();
  soundsPlayed(engine);

  press("Canvas/settingPanel/SoundButton");
  EXPECT_EQ(prefs().getInt("SOUND"), 0);
  EXPECT_TRUE(shown("SoundOFF"));
  EXPECT_EQ(soundsPlayed(engine), Sounds{"button (muted)"});

  press("Canvas/settingPanel/SoundButton");
  EXPECT_EQ(prefs().getInt("SOUND"), 1);
  EXPECT_FALSE(shown("SoundOFF"));
  EXPECT_EQ(soundsPlayed(engine), Sounds{"button"});

  // A later start shows the marker from the stored setting.
  prefs().setInt("SOUND", 0);
  loadMenu();
  EXPECT_TRUE(object("SoundOFF").activeSelf());
}

// The PREVIOUS keys hold the player's own weapon while another is lent. The start copies AK47 and
// 2 back over MK16 and 5 and removes both keys, so a later start finds nothing to restore.
TEST_F(MainMenuStartTest, ALentLoadoutComesBackAtTheMenuStart) {
  seeded();
  prefs().setString("PRIMARYEQUIPPEDWEAPON", "MK16");
  prefs().setInt("PRIMARYWEAPON", 5);
  prefs().setString("PREVIOUSPRIMARYEQUIPPEDWEAPON", "AK47");
  prefs().setInt("PREVIOUSPRIMARYWEAPON", 2);
  loadMenu();
  EXPECT_EQ(prefs().getString("PRIMARYEQUIPPEDWEAPON"), "AK47");
  EXPECT_EQ(prefs().getInt("PRIMARYWEAPON"), 2);
  EXPECT_FALSE(prefs().has("PREVIOUSPRIMARYEQUIPPEDWEAPON"));
  EXPECT_FALSE(prefs().has("PREVIOUSPRIMARYWEAPON"));
}

TEST_F(MainMenuStartTest, ServiceButtonsReachTheHost) {
  seeded();
  loadMenu();
  auto& host = static_cast<eng::RecordingHost&>(engine.host());
  // Discards the host calls made while the menu loaded; the comparisons below expect a single
  // call.
  host.takeNew();
  struct Case {
    // Called directly on the controller, so no panel has to be open for its button.
    void (menu::MainMenuManager::*handler)();
    std::string call;
  };
  const std::string ratePage = "open " + std::string(game::store_pages::kDetailsPage) +
                               std::string(game::kApplication.identifier);
  for (const Case& c :
       std::vector<Case>{{&menu::MainMenuManager::_YesButton, "QuitGame"},
                         {&menu::MainMenuManager::MoreGame, "MoreGame"},
                         {&menu::MainMenuManager::KeFu, "KeFu"},
                         {&menu::MainMenuManager::Hide, "Hide"},
                         {&menu::MainMenuManager::CleanPackageData, "CleanPackageData"},
                         {&menu::MainMenuManager::_RateButton, ratePage}}) {
    (manager().*c.handler)();
    // The whole list is compared, so a handler that calls the host twice fails too. Taking the
    // calls also empties the log for the next case.
    EXPECT_EQ(host.takeNew(), std::vector<std::string>{c.call});
  }
}

// The same scene on a store that logs every write.
struct UnlockAllTest : MainMenuStartTest {
  // Static because it runs to build the argument of the base constructor, before the fixture
  // exists.
  static eng::EngineConfig recordingConfig() {
    eng::EngineConfig config;
    config.prefs = std::make_unique<profile_test::RecordingStore>();
    return config;
  }
  UnlockAllTest() : MainMenuStartTest(recordingConfig()) {}
  profile_test::RecordingStore& store() {
    return dynamic_cast<profile_test::RecordingStore&>(engine.prefs());
  }
};

TEST_F(UnlockAllTest, UnlockAllWritesTheThirtyOneLevelKeysAndNothingElse) {
  seeded();
  loadMenu();
  // Forgets the writes of the seeding and of the menu start.
  store().writes.clear();
  manager()._UnlockAllLevels();
  std::vector<std::string> expected;
  // The order counts as well: LEVEL-1=1 comes first and LEVEL-31=1 last.
  for (int n = 1; n <= 31; ++n) expected.push_back("LEVEL-" + std::to_string(n) + "=1");
  EXPECT_EQ(store().writes, expected);
}

}  // namespace
