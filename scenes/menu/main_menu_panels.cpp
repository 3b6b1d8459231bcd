// The content of the menu controller's own panels. Every button calls a handler of
// MainMenuManager (or of the banner or login panel it sits in) by name.
#include <string>

#include "game/host/denglu.h"
#include "game/host/iap.h"
#include "game/menu/main_menu_manager.h"
#include "game/shell/loading_manager.h"
#include "game/sound/clip_names.h"
#include "scenes/menu/menu_panels.h"
#include "scenes/menu/menu_widgets.h"
#include "scenes/menu/options_panel.h"
#include "scenes/shared_content.h"

namespace scenes::menu {

namespace {

constexpr const char* kMenu = "MainMenuManager";

// Always on screen, above the panels, in the top-right corner: the three balances, each with a
// way into its shop. The top-left corner stays free for the panels' back buttons.
void buildBalanceBar(const MenuLayout& layout) {
  using Manager = ::menu::MainMenuManager;
  struct Balance {
    const char* label;
    const char* icon;
    eng::ComponentRef<eng::Text> Manager::*text;
    const char* plus;
    const char* shopHandler;
  };
  constexpr Balance kBalances[] = {
      {"CashText", "icon_cash", &Manager::cashText, "CashPlusButton", "_CashShopButton"},
      {"GoldText", "icon_gold", &Manager::goldText, "GoldPlusButton", "_GoldShopButton"},
      {"EnergyText", "icon_energy", &Manager::energyText, "EnergyPlusButton", "_EnergyShopButton"},
  };
  constexpr float kBalanceWidth = 250;
  eng::Object& bar = addGroup(*layout.canvas.get(), "BalanceBar");
  auto& manager = layout.menu();
  constexpr float kPlus = 64, kAmount = 110, kIcon = 44, kGap = 8;
  float right = -14 - 2 * kBalanceWidth;  // the plus button's right edge, from the window's
  for (const Balance& balance : kBalances) {
    // The icon, the amount read from it rightwards, and its shop's plus button close after it,
    // on one backing so the three read as one, apart from the next balance.
    const float amountLeft = right - kPlus - kGap - kAmount;
    const float groupLeft = amountLeft - 2 * kGap - kIcon;
    eng::Image& backing = pin(addPicture(bar, std::string(balance.label) + "Backing", "panel",
                                         {(groupLeft + right) / 2, 50, right - groupLeft, kPlus}),
                              kTopRight);
    backing.raycastTarget = false;  // the plus button takes the taps
    pin(addPicture(bar, std::string(balance.label) + "Icon", balance.icon,
                   {amountLeft - kGap - kIcon / 2, 50, kIcon, kIcon}),
        kTopRight);
    eng::Text& amount = pin(
        addLabel(bar, balance.label, "0", {amountLeft + kAmount / 2, 50, kAmount, 40}), kTopRight);
    amount.align = eng::TextAlign::Left;
    manager.*balance.text = amount;
    pin(addButton(bar, balance.plus, "+", {right - kPlus / 2, 50, kPlus, kPlus},
                  layout.menuController, kMenu, balance.shopHandler),
        kTopRight);
    right += kBalanceWidth;
  }
}

// The banner turns through the promoted games and opens the page of the one it shows.
void addPromotionBanner(eng::Object& parent) {
  eng::Object& banner = parent.engine().createObject("IAPBanner", &parent);
  place(banner, {250, 10, 400, 220});
  banner.add<eng::Image>();
  banner.add<eng::Button>().bind(banner, "IAP", "_IAPButton");
  auto& iap = banner.add<host::IAP>();
  iap.delayTime = 3;
  iap.ad = banner;
  iap.ads = {"promo_desert_sniper", "promo_zombie_frontier", "promo_tank_assault"};
}

struct BottomButton {
  const char* name;
  const char* caption;
  const char* handler;
};

void buildMainMenu(const MenuLayout& layout) {
  eng::Object& panel = *layout.menu().mainMenuPanel.get();
  const eng::ObjectRef m = layout.menuController;
  // The main actions in a column on the left, the banner on the right, the rest along the bottom:
  // all within the middle 960 units, so a 4:3 screen shows them too.
  addLabel(panel, "Title", "STRIKE CAMPAIGN", {0, -220, 700, 80}, 56);
  mainAction(
      addButton(panel, "PlayButton", "PLAY", {-180, -100, 380, 100}, m, kMenu, "_PlayButton"));
  addButton(panel, "WeaponShopButton", "WEAPONS", {-180, 20, 380, 80}, m, kMenu,
            "_WeaponShopButton");
  addButton(panel, "DailyBonusButton", "DAILY BONUS", {-278, 120, 184, 80}, m, kMenu,
            "_DailyBonusButton");
  addButton(panel, "SpinWheelButton", "SPIN", {-82, 120, 184, 80}, m, kMenu, "_SpinWheelButton");
  constexpr BottomButton kBottomRow[] = {{"SettingButton", "SETTINGS", "_SettingButton"},
                                         {"QuitButton", "QUIT", "_QuitButton"},
                                         {"RateButton", "RATE", "_RateButton"},
                                         {"MoreGameButton", "MORE GAMES", "MoreGame"}};
  float x = -330;
  for (const BottomButton& b : kBottomRow) {
    eng::Button& button =
        pin(addButton(panel, b.name, b.caption, {x, -56, 200, 72}, m, kMenu, b.handler), kBottom);
    // Going back from the main menu asks whether to leave.
    button.back = std::string_view(b.handler) == "_QuitButton";
    x += 220;
  }
  addPromotionBanner(panel);
}

void buildFirstTime(const MenuLayout& layout) {
  eng::Object& panel = *layout.menu().firstTimePanel.get();
  addCard(panel, {0, 0, 960, 440});
  addLabel(panel, "Welcome", "Welcome, soldier! Your starting kit is ready.", {0, -120, 800, 60});
  addLabel(panel, "Reward", "200 cash  20 gold  80 energy  5 grenades  5 health kits",
           {0, -20, 880, 50});
  mainAction(addButton(panel, "CollectButton", "COLLECT", {0, 140, 280, 80}, layout.menuController,
                       kMenu, "_CollectFirstTimeRewardButton"));
}

// The login panel: QQ and WeChat; after a confirmed login it gives way to the logged-in badge.
void addLoginPanel(eng::Object& settings) {
  eng::Object& loggedIn =
      addLabel(settings, "LoggedInBadge", "Logged in", {0, 230, 300, 50}).object();
  loggedIn.setActive(false);

  eng::Object& login = addGroup(settings, "LoginPanel");
  auto& denglu = login.add<host::Denglu>();
  denglu.Model = loggedIn;
  denglu.DLPanel = login;
  addButton(login, "QQButton", "QQ LOGIN", {-130, 230, 240, 72}, login, "Denglu", "Btnqq");
  addButton(login, "WeChatButton", "WECHAT LOGIN", {130, 230, 240, 72}, login, "Denglu", "Btnwx");
}

// The music and sound buttons each carry their "off" marker as a child.
void buildSettings(const MenuLayout& layout) {
  eng::Object& panel = *layout.menu().settingPanel.get();
  const eng::ObjectRef m = layout.menuController;
  auto& manager = layout.menu();
  addLabel(panel, "Title", "SETTINGS", {0, -240, 400, 70}, 48);
  eng::Button& music =
      addButton(panel, "MusicButton", "MUSIC", {-250, -120, 220, 80}, m, kMenu, "_MusicButton");
  // On or off at a glance: the on mark, covered by the off mark while the setting is off.
  addPicture(music.object(), "MusicON", "icon_music_on", {-78, 0, 48, 48});
  manager.musicOFFButton =
      addPicture(music.object(), "MusicOFF", "icon_music_off", {-78, 0, 48, 48}).object();
  eng::Button& sound =
      addButton(panel, "SoundButton", "SOUND", {250, -120, 220, 80}, m, kMenu, "_SoundButton");
  addPicture(sound.object(), "SoundON", "icon_sound_on", {-78, 0, 48, 48});
  manager.soundOFFButton =
      addPicture(sound.object(), "SoundOFF", "icon_sound_off", {-78, 0, 48, 48}).object();

  addButton(panel, "ShareButton", "SHARE", {-330, 10, 200, 72}, m, kMenu, "_ShareButton");
  addButton(panel, "PrivacyButton", "PRIVACY", {-110, 10, 200, 72}, m, kMenu, "_PrivacyButton");
  addButton(panel, "KeFuButton", "SUPPORT", {110, 10, 200, 72}, m, kMenu, "KeFu");
  addButton(panel, "CleanDataButton", "CLEAR DATA", {330, 10, 200, 72}, m, kMenu,
            "CleanPackageData");
  addButton(panel, "UnlockAllButton", "UNLOCK ALL LEVELS", {0, 120, 340, 72}, m, kMenu,
            "_UnlockAllLevels");
  addBackButton(panel, m, kMenu, "_BackToMainMenu");
  addLoginPanel(panel);
}

void buildQuit(const MenuLayout& layout) {
  eng::Object& panel = *layout.menu().quitPanel.get();
  addCard(panel, {0, -10, 640, 320});
  addLabel(panel, "Question", "Leave the campaign?", {0, -80, 600, 60}, 40);
  addButton(panel, "YesButton", "YES", {-140, 60, 200, 70}, layout.menuController, kMenu,
            "_YesButton");
  eng::Button& no = addButton(panel, "NoButton", "NO", {140, 60, 200, 70}, layout.menuController,
                              kMenu, "_BackToMainMenu");
  no.back = true;
  no.firstFocus = true;  // a stray press stays in the game
}

struct BundleButton {
  const char* name;
  const char* caption;
  const char* handler;
  bool paysAfterAVideo;
};

// A pack that pays once a video has been watched says so under its amount: the play mark and
// what it costs the player.
void markVideo(eng::Button& button) {
  eng::Object& object = button.object();
  object.child("Text")->get<eng::RectTransform>()->position = {0, -24};
  addPicture(object, "VideoMark", "icon_play", {-92, 42, 36, 36});
  addLabel(object, "PriceText", "WATCH A VIDEO", {20, 42, 180, 32}, 18);
}

// A free-reward button says what it is for first, then asks for the video.
void addFreeRewardButton(eng::Object& panel, const MenuLayout& layout, const char* caption,
                         const char* feedback, const char* request) {
  eng::Button& button = addButton(panel, "FreeButton", caption, {0, -150, 360, 80},
                                  layout.menuController, kMenu, feedback);
  button.bind(layout.menuController, kMenu, request);
  addPicture(button.object(), "VideoMark", "icon_play", {-148, 0, 40, 40});
}

void buildShop(eng::ObjectRef shop, const MenuLayout& layout, const char* title,
               std::initializer_list<BundleButton> bundles, const char* backHandler) {
  eng::Object& panel = *shop.get();
  addLabel(panel, "Title", title, {0, -240, 500, 70}, 48);
  float x = -300.0f * static_cast<float>(bundles.size() - 1) / 2;
  for (const BundleButton& bundle : bundles) {
    eng::Button& button = addButton(panel, bundle.name, bundle.caption, {x, 60, 280, 160},
                                    layout.menuController, kMenu, bundle.handler);
    if (bundle.paysAfterAVideo) markVideo(button);
    x += 300;
  }
  addBackButton(panel, layout.menuController, kMenu, backHandler);
}

void buildShops(const MenuLayout& layout) {
  buildShop(layout.menu().cashShopPanel, layout, "CASH",
            {{"CashBundle01", "10000 CASH", "_CashBundle01", true},
             {"CashBundle02", "15000 CASH", "_CashBundle02", true},
             {"CashBundle03", "20000 CASH", "_CashBundle03", true}},
            "_BackFromCashShopButton");
  addFreeRewardButton(*layout.menu().cashShopPanel.get(), layout, "FREE 10000 CASH", "CashActcall",
                      "_FreeCashButton");

  buildShop(layout.menu().goldShopPanel, layout, "GOLD",
            {{"GoldBundle01", "200 GOLD", "_GoldBundle01", true},
             {"GoldBundle02", "300 GOLD", "_GoldBundle02", true},
             {"GoldBundle03", "500 GOLD", "_GoldBundle03", true}},
            "_BackFromGoldShopButton");
  addPicture(addButton(*layout.menu().goldShopPanel.get(), "FreeButton", "FREE 300 GOLD",
                       {0, -150, 360, 80}, layout.menuController, kMenu, "_FreeGoldButton")
                 .object(),
             "VideoMark", "icon_play", {-148, 0, 40, 40});

  buildShop(layout.menu().energyShopPanel, layout, "ENERGY",
            {{"BuyEnergyButton", "50 ENERGY FOR 15 GOLD", "_BuyEnergyButton", false}},
            "_BackFromEnergyShopButton");
  addFreeRewardButton(*layout.menu().energyShopPanel.get(), layout, "FREE 50 ENERGY",
                      "FreeEnergyActcall", "_FreeEnergyButton");
}

void buildMegaPack(const MenuLayout& layout) {
  eng::Object& panel = *layout.menu().megaPackPanel.get();
  addPicture(panel, "Card", "offer_card", {0, -10, 900, 500});
  addPicture(panel, "Rays", "offer_rays", {0, -20, 640, 320}).raycastTarget = false;
  addLabel(panel, "Title", "MEGA PACK: MK16 FULLY UPGRADED", {0, -160, 700, 70}, 44);
  addPicture(panel, "WeaponPicture", "weapon_MK16", {0, -20, 480, 200});
  mainAction(addButton(panel, "GetButton", "GET IT", {0, 160, 280, 80}, layout.menuController,
                       kMenu, "_MegaPack"));
  addCloseButton(panel, {400, -200}, layout.menuController, kMenu, "_CloseMegaPackPanel");
}

void buildLoading(const MenuLayout& layout) {
  eng::Object& panel = *layout.loadingPanel.get();
  addLabel(panel, "Text", "LOADING...", {0, 0, 400, 60}, 40);
  addLoadingSpinner(panel);
  panel.add<shell::LoadingManager>();
}

}  // namespace

void buildMainMenuPanels(eng::Engine& engine, const MenuLayout& layout) {
  addBackgroundMusic(engine, sound::clips::kMenuMusic);
  buildMainMenu(layout);
  buildFirstTime(layout);
  buildSettings(layout);
  buildQuit(layout);
  buildShops(layout);
  buildMegaPack(layout);
  buildLoading(layout);
  buildBalanceBar(layout);
  // Last, so that it covers the balance bar too; opened from between the music and sound buttons.
  const eng::ObjectRef options = buildOptionsPanel(*layout.canvas.get());
  mainAction(addButton(*layout.menu().settingPanel.get(), "OptionsButton", "OPTIONS",
                       {0, -120, 220, 80}, options, "OptionsScreen", "_OpenOptions"));
}

}  // namespace scenes::menu
