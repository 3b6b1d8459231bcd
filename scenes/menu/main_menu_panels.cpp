// The content of the menu controller's own panels. Every button calls a handler of
// MainMenuManager (or of the banner or login panel it sits in) by name.
#include <string>

#include "game/host/denglu.h"
#include "game/host/iap.h"
#include "game/menu/main_menu_manager.h"
#include "game/shell/loading_manager.h"
#include "scenes/menu/menu_panels.h"
#include "scenes/menu/menu_widgets.h"
#include "scenes/shared_content.h"

namespace scenes::menu {

namespace {

constexpr const char* kMenu = "MainMenuManager";
constexpr eng::Rect kBackButton{-600, -320, 140, 60};

::menu::MainMenuManager& managerOf(const MenuLayout& layout) {
  return *layout.menuController->get<::menu::MainMenuManager>();
}

// Always on screen, above the panels: the three balances, each with a way into its shop.
void buildBalanceBar(eng::Engine& engine, const MenuLayout& layout) {
  eng::Object& bar = engine.createObject("BalanceBar", layout.canvas.get());
  auto& manager = managerOf(layout);
  manager.cashText = addLabel(bar, "CashText", "0", {-300, -330, 160, 40});
  manager.goldText = addLabel(bar, "GoldText", "0", {0, -330, 160, 40});
  manager.energyText = addLabel(bar, "EnergyText", "0", {300, -330, 160, 40});
  addButton(bar, "CashPlusButton", "+", {-130, -330, 48, 48}, layout.menuController, kMenu,
            "_CashShopButton");
  addButton(bar, "GoldPlusButton", "+", {170, -330, 48, 48}, layout.menuController, kMenu,
            "_GoldShopButton");
  addButton(bar, "EnergyPlusButton", "+", {470, -330, 48, 48}, layout.menuController, kMenu,
            "_EnergyShopButton");
}

// The banner turns through the promoted games and opens the page of the one it shows.
void addPromotionBanner(eng::Object& parent) {
  eng::Object& banner = parent.engine().createObject("IAPBanner", &parent);
  place(banner, {440, 250, 360, 160});
  banner.add<eng::Image>();
  banner.add<eng::Button>().bind(banner, "IAP", "_IAPButton");
  auto& iap = banner.add<host::IAP>();
  iap.delayTime = 3;
  iap.ad = banner;
  iap.ads = {"promo_desert_sniper", "promo_zombie_frontier", "promo_tank_assault"};
}

void buildMainMenu(const MenuLayout& layout) {
  eng::Object& panel = *layout.mainMenuPanel.get();
  const eng::ObjectRef m = layout.menuController;
  addLabel(panel, "Title", "STRIKE CAMPAIGN", {0, -220, 600, 80}, 56);
  addButton(panel, "PlayButton", "PLAY", {0, -60, 320, 90}, m, kMenu, "_PlayButton");
  addButton(panel, "WeaponShopButton", "WEAPONS", {0, 50, 320, 70}, m, kMenu, "_WeaponShopButton");
  addButton(panel, "DailyBonusButton", "DAILY BONUS", {-400, 50, 240, 70}, m, kMenu,
            "_DailyBonusButton");
  addButton(panel, "SpinWheelButton", "SPIN", {400, 50, 240, 70}, m, kMenu, "_SpinWheelButton");
  addButton(panel, "SettingButton", "SETTINGS", {-520, 280, 180, 60}, m, kMenu, "_SettingButton");
  addButton(panel, "QuitButton", "QUIT", {-320, 280, 180, 60}, m, kMenu, "_QuitButton");
  addButton(panel, "RateButton", "RATE", {-120, 280, 180, 60}, m, kMenu, "_RateButton");
  addButton(panel, "MoreGameButton", "MORE GAMES", {80, 280, 180, 60}, m, kMenu, "MoreGame");
  addPromotionBanner(panel);
}

void buildFirstTime(const MenuLayout& layout) {
  eng::Object& panel = *layout.firstTimePanel.get();
  addLabel(panel, "Welcome", "Welcome, soldier! Your starting kit is ready.", {0, -120, 800, 60});
  addLabel(panel, "Reward", "200 cash  20 gold  80 energy  5 grenades  5 health kits",
           {0, -20, 900, 50});
  addButton(panel, "CollectButton", "COLLECT", {0, 140, 280, 80}, layout.menuController, kMenu,
            "_CollectFirstTimeRewardButton");
}

// The login panel: QQ and WeChat; after a confirmed login it gives way to the logged-in badge.
void addLoginPanel(eng::Object& settings) {
  eng::Object& loggedIn =
      addLabel(settings, "LoggedInBadge", "Logged in", {400, 200, 300, 50}).object();
  loggedIn.setActive(false);

  eng::Object& login = addGroup(settings, "LoginPanel");
  auto& denglu = login.add<host::Denglu>();
  denglu.Model = loggedIn;
  denglu.DLPanel = login;
  addButton(login, "QQButton", "QQ LOGIN", {300, 200, 200, 60}, login, "Denglu", "Btnqq");
  addButton(login, "WeChatButton", "WECHAT LOGIN", {520, 200, 200, 60}, login, "Denglu", "Btnwx");
}

// The music and sound buttons each carry their "off" marker as a child.
void buildSettings(const MenuLayout& layout) {
  eng::Object& panel = *layout.settingPanel.get();
  const eng::ObjectRef m = layout.menuController;
  auto& manager = managerOf(layout);
  addLabel(panel, "Title", "SETTINGS", {0, -260, 400, 70}, 48);
  eng::Button& music =
      addButton(panel, "MusicButton", "MUSIC", {-160, -120, 220, 80}, m, kMenu, "_MusicButton");
  manager.musicOFFButton =
      addPicture(music.object(), "MusicOFF", "off_marker", {0, 0, 80, 80}).object();
  eng::Button& sound =
      addButton(panel, "SoundButton", "SOUND", {160, -120, 220, 80}, m, kMenu, "_SoundButton");
  manager.soundOFFButton =
      addPicture(sound.object(), "SoundOFF", "off_marker", {0, 0, 80, 80}).object();

  addButton(panel, "ShareButton", "SHARE", {-300, 20, 200, 60}, m, kMenu, "_ShareButton");
  addButton(panel, "PrivacyButton", "PRIVACY", {-80, 20, 200, 60}, m, kMenu, "_PrivacyButton");
  addButton(panel, "KeFuButton", "SUPPORT", {140, 20, 200, 60}, m, kMenu, "KeFu");
  addButton(panel, "CleanDataButton", "CLEAR DATA", {360, 20, 200, 60}, m, kMenu,
            "CleanPackageData");
  addButton(panel, "UnlockAllButton", "UNLOCK ALL LEVELS", {0, 120, 320, 60}, m, kMenu,
            "_UnlockAllLevels");
  addButton(panel, "BackButton", "BACK", kBackButton, m, kMenu, "_BackToMainMenu");
  addLoginPanel(panel);
}

void buildQuit(const MenuLayout& layout) {
  eng::Object& panel = *layout.quitPanel.get();
  addLabel(panel, "Question", "Leave the campaign?", {0, -80, 600, 60}, 40);
  addButton(panel, "YesButton", "YES", {-140, 60, 200, 70}, layout.menuController, kMenu,
            "_YesButton");
  addButton(panel, "NoButton", "NO", {140, 60, 200, 70}, layout.menuController, kMenu,
            "_BackToMainMenu");
}

struct BundleButton {
  const char* name;
  const char* caption;
  const char* handler;
};

// A free-reward button says what it is for first, then asks for the video.
void addFreeRewardButton(eng::Object& panel, const MenuLayout& layout, const char* caption,
                         const char* feedback, const char* request) {
  eng::Button& button = addButton(panel, "FreeButton", caption, {0, -150, 360, 80},
                                  layout.menuController, kMenu, feedback);
  button.bind(layout.menuController, kMenu, request);
}

void buildShop(eng::ObjectRef shop, const MenuLayout& layout, const char* title,
               std::initializer_list<BundleButton> bundles, const char* backHandler) {
  eng::Object& panel = *shop.get();
  addLabel(panel, "Title", title, {0, -260, 500, 70}, 48);
  float x = -360;
  for (const BundleButton& bundle : bundles) {
    addButton(panel, bundle.name, bundle.caption, {x, 40, 300, 160}, layout.menuController, kMenu,
              bundle.handler);
    x += 360;
  }
  addButton(panel, "BackButton", "BACK", kBackButton, layout.menuController, kMenu, backHandler);
}

void buildShops(const MenuLayout& layout) {
  buildShop(layout.cashShopPanel, layout, "CASH",
            {{"CashBundle01", "10000 CASH", "_CashBundle01"},
             {"CashBundle02", "15000 CASH", "_CashBundle02"},
             {"CashBundle03", "20000 CASH", "_CashBundle03"}},
            "_BackFromCashShopButton");
  addFreeRewardButton(*layout.cashShopPanel.get(), layout, "FREE 10000 CASH", "CashActcall",
                      "_FreeCashButton");

  buildShop(layout.goldShopPanel, layout, "GOLD",
            {{"GoldBundle01", "200 GOLD", "_GoldBundle01"},
             {"GoldBundle02", "300 GOLD", "_GoldBundle02"},
             {"GoldBundle03", "500 GOLD", "_GoldBundle03"}},
            "_BackFromGoldShopButton");
  addButton(*layout.goldShopPanel.get(), "FreeButton", "FREE 300 GOLD", {0, -150, 360, 80},
            layout.menuController, kMenu, "_FreeGoldButton");

  buildShop(layout.energyShopPanel, layout, "ENERGY",
            {{"BuyEnergyButton", "50 ENERGY FOR 15 GOLD", "_BuyEnergyButton"}},
            "_BackFromEnergyShopButton");
  addFreeRewardButton(*layout.energyShopPanel.get(), layout, "FREE 50 ENERGY", "FreeEnergyActcall",
                      "_FreeEnergyButton");
}

void buildMegaPack(const MenuLayout& layout) {
  eng::Object& panel = *layout.megaPackPanel.get();
  addLabel(panel, "Title", "MEGA PACK: MK16 FULLY UPGRADED", {0, -160, 800, 70}, 44);
  addPicture(panel, "WeaponPicture", "weapon_MK16", {0, -20, 480, 200});
  addButton(panel, "GetButton", "GET IT", {0, 160, 280, 80}, layout.menuController, kMenu,
            "_MegaPack");
  addButton(panel, "CloseButton", "X", {560, -300, 70, 70}, layout.menuController, kMenu,
            "_CloseMegaPackPanel");
}

void buildLoading(const MenuLayout& layout) {
  eng::Object& panel = *layout.loadingPanel.get();
  addLabel(panel, "Text", "LOADING...", {0, 0, 400, 60}, 40);
  addLoadingSpinner(panel);
  panel.add<shell::LoadingManager>();
}

// The menu music, looped; the music setting mutes it at the menu start.
void addBackgroundMusic(eng::Engine& engine) {
  auto& music = engine.createObject("BackgroundMusic").add<eng::AudioSource>();
  music.clip = eng::AudioClip{"menu_music"};
  music.loop = true;
  music.play();
}

}  // namespace

void buildMainMenuPanels(eng::Engine& engine, const MenuLayout& layout) {
  addBackgroundMusic(engine);
  buildMainMenu(layout);
  buildFirstTime(layout);
  buildSettings(layout);
  buildQuit(layout);
  buildShops(layout);
  buildMegaPack(layout);
  buildLoading(layout);
  buildBalanceBar(engine, layout);
}

}  // namespace scenes::menu
