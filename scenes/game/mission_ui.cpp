#include "scenes/game/mission_ui.h"

#include <string>

#include "game/common/confirmation.h"
#include "game/controls/device_prompt.h"
#include "game/controls/touch_controls.h"
#include "game/mission/hud_readouts.h"
#include "game/shell/destroy_after_time.h"
#include "game/shell/un_scaled_time.h"
#include "scenes/menu/menu_widgets.h"
#include "scenes/menu/options_panel.h"
#include "scenes/shared_content.h"

namespace scenes::game {

namespace {

using menu::addButton;
using menu::addCard;
using menu::addLabel;
using menu::addPicture;
using menu::mainAction;

constexpr const char* kManager = "GameManager";
constexpr const char* kConfirmation = "Confirmation";
constexpr std::string_view kRestart = "restart", kQuit = "quit";
constexpr eng::Color kDanger{0.898f, 0.282f, 0.302f, 1};
using menu::pin;

constexpr eng::Color kDim{0, 0, 0, 0.6f};
// Over another panel's card: darker, so the card beneath does not read through this one's.
constexpr eng::Color kDimOverPanel{0, 0, 0, 0.85f};

eng::Object& addPanel(eng::Object& parent, const char* name, eng::Color dim = kDim) {
  eng::Object& panel = menu::addPanel(parent, name, dim);
  panel.setActive(false);
  return panel;
}

// A full-screen overlay that lets taps through to what is under it.
eng::Image& addOverlay(eng::Object& parent, const char* name, const char* sprite) {
  eng::Image& overlay = addPicture(parent, name, sprite, {});
  overlay.object().get<eng::RectTransform>()->stretch();
  overlay.raycastTarget = false;
  return overlay;
}

// A HUD readout: drawn straight over the world, so a dark rim keeps it readable on white fog.
eng::Text& addReadout(eng::Object& parent, std::string name, std::string text, eng::Rect rect,
                      int fontSize) {
  eng::Text& label = addLabel(parent, std::move(name), std::move(text), rect, fontSize);
  label.outline = true;
  return label;
}

// The on-screen controls, first in the HUD so its readouts draw over them. The pictures take no
// taps: the fingers on them are read by the controls' own component, and a finger on the HUD's
// buttons (pause, health kit) still taps them. Their places come from the touch settings.
void buildTouchControls(eng::Object& panel) {
  using controls::TouchButton;
  eng::Object& holder = menu::addGroup(panel, "TouchControls");
  auto& touch = holder.add<controls::TouchControls>();
  eng::Object& shown = menu::addGroup(holder, "Controls");
  touch.controls = shown;
  shown.setActive(false);
  auto picture = [&](const char* name, const char* sprite) -> eng::Object& {
    eng::Image& image = addPicture(shown, name, sprite, {0, 0, 96, 96});
    image.raycastTarget = false;
    return image.object();
  };
  touch.stickBase = picture("StickBase", "touch_stick_base");
  touch.stickThumb = picture("StickThumb", "touch_stick_thumb");
  struct Look {
    TouchButton button;
    const char* name;
    const char* sprite;
  };
  constexpr Look kLooks[] = {{TouchButton::Fire, "FireButton", "touch_fire"},
                             {TouchButton::LeftFire, "LeftFireButton", "touch_fire"},
                             {TouchButton::Aim, "AimButton", "touch_aim"},
                             {TouchButton::Reload, "ReloadButton", "touch_reload"},
                             {TouchButton::Jump, "JumpButton", "touch_jump"},
                             {TouchButton::Grenade, "GrenadeButton", "touch_grenade"},
                             {TouchButton::SwitchWeapon, "SwitchWeaponButton", "touch_switch"}};
  static_assert(std::size(kLooks) == controls::kTouchButtons);
  touch.buttons.resize(controls::kTouchButtons);
  for (const Look& look : kLooks)
    touch.buttons[static_cast<size_t>(look.button)] = picture(look.name, look.sprite);
}

void buildHud(eng::Object& uiCanvas, mission::GameManager& manager, eng::ObjectRef crossHair) {
  const eng::ObjectRef m = manager.object();
  eng::Engine& engine = uiCanvas.engine();

  // Inside the HUD canvas, so it is the panel that resuming brings back.
  // Clear and letting taps through: only the HUD's own buttons take them.
  eng::Object& panel = menu::addGroup(uiCanvas, "gamePlayPanel");
  manager.gamePlayPanel = panel;
  buildTouchControls(panel);
  manager.enemyKilledText =
      pin(addReadout(panel, "EnemyKilledText", "0/2", {0, 36, 200, 50}, 36), {0.5f, 0});
  auto& readouts = panel.add<mission::HudReadouts>();
  readouts.timeText = pin(addReadout(panel, "TimeText", "0:00", {0, 78, 200, 36}, 26), {0.5f, 0});

  // Health bottom left, ammo bottom right, the kit and grenade buttons above the ammo.
  pin(addPicture(panel, "HealthBarBack", "health_bar_back", {200, -48, 320, 26}), {0, 1});
  manager.healthFillImage =
      pin(addPicture(panel, "HealthFillImage", "health_bar_fill", {200, -48, 314, 20}), {0, 1});
  readouts.ammoText = pin(addReadout(panel, "AmmoText", "", {-150, -48, 240, 56}, 40), {1, 1});
  readouts.ammoText->align = eng::TextAlign::Right;
  eng::Button& kitButton = addButton(panel, "HealthKitButton", "", {-90, -150, 100, 100}, m,
                                     kManager, "_HealthKitButton");
  manager.healthKitIcon = *kitButton.object().get<eng::Image>();
  manager.healthKitIcon->sprite = "icon_health_kit";
  kitButton.navigable = false;  // in play the keys and pad buttons move and fire
  pin(kitButton, {1, 1});
  manager.healthKitAmountText =
      addLabel(kitButton.object(), "HealthKitAmountText", "0", {36, 38, 48, 32}, 24);
  eng::Image& grenade =
      pin(addPicture(panel, "GrenadeIcon", "grenade_icon", {-210, -150, 100, 100}), {1, 1});
  manager.grenadeAmountText =
      addLabel(grenade.object(), "GrenadeAmountText", "0", {36, 38, 48, 32}, 24);
  eng::Button& pause =
      addButton(panel, "PauseButton", "", {-56, 56, 80, 80}, m, kManager, "_PauseButton");
  pause.object().get<eng::Image>()->sprite = "icon_pause";
  pause.navigable = false;
  pin(pause, {1, 0});

  // The hit marker over the crosshair, and the damage arc turned about the screen's centre.
  eng::Image& marker = addPicture(panel, "HitMarker", "hit_marker", {0, 0, 44, 44});
  marker.raycastTarget = false;
  marker.object().setActive(false);
  readouts.hitMarker = marker.object();
  eng::Object& arc = engine.createObject("DamageArc", &panel);
  menu::place(arc, {0, 0, 700, 700});
  arc.setActive(false);
  addPicture(arc, "Arc", "damage_arc", {0, -310, 560, 70}).raycastTarget = false;
  readouts.damageArc = arc;

  // Shown by a head-shot kill; hides itself a second later.
  eng::Text& headShotLabel =
      addReadout(panel, "headShotText", "HEAD SHOT!", {0, -160, 400, 70}, 48);
  headShotLabel.color = {1, 0.2f, 0.1f, 1};
  eng::Object& headShot = headShotLabel.object();
  headShot.add<shell::DestroyAfterTime>();
  headShot.setActive(false);
  manager.headShotText = headShot;

  // Part of the HUD canvas, so the pause and end panels hide it with the rest of the HUD.
  if (eng::Object* cross = crossHair.get()) cross->setParent(&uiCanvas);
}

// The scope overlay, one picture per sniper weapon; the crosshair makes way for it. First in the
// HUD canvas, so the readouts draw over it: a sniper keeps the kill count, the timer, health and
// ammo in sight while aiming.
void buildScope(eng::Object& uiCanvas, mission::GameManager& manager, eng::ObjectRef crossHair) {
  eng::Image& scope = addOverlay(uiCanvas, "scopeImage", "scope_frame");
  manager.scopeImage = scope;
  manager.scopeSprite = addOverlay(scope.object(), "scopeSprite", "scope_AS50");
  manager.scopeSprites = {"scope_AS50", "scope_S32A", "scope_KSR29", "scope_DragonOv", "scope_MSR"};
  scope.object().setActive(false);
  manager.scopes = {crossHair};
}

void buildPausePanel(eng::Object& panel, mission::GameManager& manager,
                     const eng::ObjectRef& options, const eng::ObjectRef& confirmation) {
  const eng::ObjectRef m = manager.object();
  addCard(panel, {0, 0, 520, 660});
  addLabel(panel, "Title", "PAUSED", {0, -250, 500, 80}, 56);
  mainAction(
      addButton(panel, "ResumeButton", "RESUME", {0, -150, 320, 80}, m, kManager, "_ResumeButton"))
      .back = true;
  addButton(panel, "OptionsButton", "OPTIONS", {0, -60, 320, 80}, options, "OptionsScreen",
            "_OpenOptions");
  // Either loses the mission played so far, so each asks first.
  addButton(panel, "RestartButton", "RESTART", {0, 30, 320, 80}, confirmation, kConfirmation,
            "_Ask", std::string(kRestart));
  addButton(panel, "QuitButton", "QUIT", {0, 120, 320, 80}, confirmation, kConfirmation, "_Ask",
            std::string(kQuit));
  // Offered while the mission is being played, where full health helps; the controller switches
  // it off while the player is at full health.
  manager.videoHealthButton = addButton(panel, "VideoHealthButton", "FULL HEALTH",
                                        {0, 210, 320, 80}, m, kManager, "_onVideoHelatPlane");
  // The keys of the device in hand: Escape and Enter, or the pad's B and A.
  auto& prompt = panel.add<controls::DevicePrompt>();
  prompt.label = addLabel(panel, "Prompt", "", {0, 290, 480, 40}, 18);
  prompt.keyboardText = "ESC  RESUME      ENTER  SELECT";
  prompt.padText = "B  RESUME      A  SELECT";
}

// Confetti over the frozen mission, first so it flies behind the result's card and never over its
// figures and buttons: it plays in real time, since game time stands still. One burst a colour of
// the palette, from just above the stars, in reference units: it spreads, slows and falls over
// three seconds.
void addConfetti(eng::Object& panel) {
  constexpr eng::Color kColours[] = {{1, 0.541f, 0.122f, 1},
                                     {0.949f, 0.757f, 0.306f, 1},
                                     {0.420f, 0.796f, 0.467f, 1},
                                     {0.298f, 0.788f, 0.941f, 1},
                                     {0.898f, 0.282f, 0.302f, 1}};
  constexpr eng::ParticleLook kPiece{.burst = 30,
                                     .duration = 0,
                                     .lifetime = 3,
                                     .speed = 650,
                                     .speedSpread = 350,
                                     .gravity = {0, -700, 0},
                                     .drag = 1.2f,
                                     .startSize = 16,
                                     .endSize = 16};
  eng::Engine& engine = panel.engine();
  eng::Object& confetti = engine.createObject("Confetti", &panel);
  menu::place(confetti, {0, -230, 0, 0});
  eng::Object* burst = &confetti;
  for (size_t i = 0; i < std::size(kColours); ++i) {
    if (i > 0) {
      burst = &engine.createObject("Confetti" + std::to_string(i), &confetti);
      menu::place(*burst, {0, 0, 0, 0});
    }
    eng::ParticleLook look = kPiece;
    look.startColor = kColours[i];
    look.endColor = {kColours[i].r, kColours[i].g, kColours[i].b, 0};
    auto& effect = burst->add<eng::ParticleEffect>();
    effect.setLook(look);
    effect.seed = static_cast<uint32_t>(11 + i);
  }
  confetti.add<shell::UnScaledTime>();
}

void buildLevelCompletePanel(eng::Object& panel, mission::GameManager& manager) {
  addConfetti(panel);
  // Narrow enough to stay inside a 4:3 window.
  addCard(panel, {0, -10, 900, 690});
  const eng::ObjectRef m = manager.object();
  addLabel(panel, "Title", "MISSION COMPLETE", {0, -280, 700, 80}, 56);

  // Authored hidden: the completion only ever shows stars.
  // An empty star under each, so the panel shows the stars the mission still lacks.
  eng::ObjectRef* stars[] = {&manager.star_1, &manager.star_2, &manager.star_3};
  for (int i = 0; i < 3; ++i) {
    const eng::Rect at{-120.0f + 120 * i, -170, 100, 100};
    addPicture(panel, "StarEmpty-" + std::to_string(i + 1), "star_empty", at);
    const std::string name = "StarFilled-" + std::to_string(i + 1);
    eng::Image& star = addPicture(panel, name, "star_filled", at);
    star.object().setActive(false);
    *stars[i] = star.object();
  }

  manager.firstObjectiveText = addLabel(panel, "FirstObjectiveText", "", {0, -80, 600, 40});
  manager.secondObjectiveText = addLabel(panel, "SecondObjectiveText", "", {0, -35, 600, 40});
  manager.thirdObjectiveText = addLabel(panel, "ThirdObjectiveText", "", {0, 10, 600, 40});
  addPicture(panel, "CashRewardIcon", "icon_cash", {-190, 80, 48, 48});
  manager.cashRewardText = addLabel(panel, "CashRewardText", "0", {-100, 80, 120, 50}, 36);
  manager.cashRewardText->align = eng::TextAlign::Left;
  addPicture(panel, "GoldRewardIcon", "icon_gold", {70, 80, 48, 48});
  manager.goldRewardText = addLabel(panel, "GoldRewardText", "0", {160, 80, 120, 50}, 36);
  manager.goldRewardText->align = eng::TextAlign::Left;

  mainAction(
      addButton(panel, "NextButton", "NEXT", {280, 260, 220, 80}, m, kManager, "_NextButton"));
  addButton(panel, "QuitButton", "MENU", {-280, 260, 220, 80}, m, kManager, "_QuitButton");
  addButton(panel, "ThreeLingQuButton", "x3 REWARD", {0, 170, 300, 80}, m, kManager, "ThreeLingQu");
  addButton(panel, "RestartButton", "RETRY", {0, 260, 220, 80}, m, kManager, "_RestartButton");
}

void buildLevelFailPanel(eng::Object& panel, const eng::ObjectRef& m) {
  addCard(panel, {0, 0, 700, 380});
  addLabel(panel, "Title", "MISSION FAILED", {0, -110, 640, 80}, 56);
  // The one way a mission fails.
  addLabel(panel, "Reason", "You were killed.", {0, -40, 640, 44}, 28).color = kDanger;
  addButton(panel, "RestartButton", "RETRY", {-160, 80, 260, 80}, m, kManager, "_RestartButton");
  addButton(panel, "QuitButton", "MENU", {160, 80, 260, 80}, m, kManager, "_QuitButton");
}

// The question the pause panel's restart and quit ask before their handlers run.
void buildConfirmationPanel(eng::Object& panel, ::game::Confirmation& confirmation,
                            const eng::ObjectRef& m) {
  const eng::ObjectRef asker = confirmation.object();
  addCard(panel, {0, 0, 760, 320});
  confirmation.questionText = addLabel(panel, "Question", "", {0, -60, 680, 100}, 28);
  mainAction(
      addButton(panel, "YesButton", "YES", {-140, 80, 220, 80}, asker, kConfirmation, "_Yes"));
  addButton(panel, "NoButton", "NO", {140, 80, 220, 80}, asker, kConfirmation, "_No").back = true;
  confirmation.panel = panel;
  confirmation.questions = {
      {std::string(kRestart), "Restart the mission? Its progress is lost.", m, kManager,
       "_RestartButton"},
      {std::string(kQuit), "Quit the mission? Its progress is lost.", m, kManager, "_QuitButton"},
  };
}

void buildPromotionPanel(eng::Object& panel, const eng::ObjectRef& m, const char* weapon,
                         const char* unlockHandler) {
  addCard(panel, {0, -50, 820, 620});
  addPicture(panel, "Rays", "offer_rays", {0, -60, 640, 320}).raycastTarget = false;
  addPicture(panel, "WeaponPicture", std::string("weapon_") + weapon, {0, -60, 520, 240});
  addLabel(panel, "Title", std::string("TRY THE ") + weapon, {0, -250, 640, 70}, 48);
  mainAction(
      addButton(panel, "UnlockButton", "UNLOCK", {0, 160, 300, 80}, m, kManager, unlockHandler));
  menu::addCloseButton(panel, {360, -250}, m, kManager, "_CloseButton");
}

void buildVideoHealthPanel(eng::Object& panel, const eng::ObjectRef& m) {
  addCard(panel, {0, -60, 880, 380});
  addLabel(panel, "Title", "WATCH A VIDEO FOR FULL HEALTH", {0, -120, 800, 70}, 40);
  mainAction(
      addButton(panel, "WatchButton", "WATCH", {0, 40, 300, 80}, m, kManager, "_videoHelatButton"));
  menu::addCloseButton(panel, {360, -200}, m, kManager, "_closeVideoHelatPlane");
}

}  // namespace

void buildMissionUi(eng::Engine& engine, mission::GameManager& manager, eng::ObjectRef crossHair) {
  const eng::ObjectRef m = manager.object();
  eng::Object& canvas = menu::addCanvas(engine, "Canvas");

  // The panel switch hides the HUD canvas, so the panels are its siblings, not its children.
  eng::Object& uiCanvas = menu::addGroup(canvas, "uiCanvas");
  // Out of the way of the kill cam's and the cut scene's pictures.
  uiCanvas.add<eng::PlayInterface>();
  manager.uiCanvas = uiCanvas;
  buildScope(uiCanvas, manager, crossHair);
  buildHud(uiCanvas, manager, crossHair);

  eng::Object& pause = addPanel(canvas, "pausePanel");
  manager.pausePanel = pause;

  eng::Object& complete = addPanel(canvas, "levelCompletePanel");
  buildLevelCompletePanel(complete, manager);
  manager.levelCompletePanel = complete;

  eng::Object& fail = addPanel(canvas, "levelFailPanel");
  buildLevelFailPanel(fail, m);
  manager.levelFailPanel = fail;

  // Over the level-complete panel, which shows them.
  eng::Object& assault = addPanel(canvas, "assualtPromotionPanel", kDimOverPanel);
  buildPromotionPanel(assault, m, "MK16", "PurchaseUnlockMK16");
  manager.assualtPromotionPanel = assault;
  eng::Object& sniper = addPanel(canvas, "sniperPromotionPanel", kDimOverPanel);
  buildPromotionPanel(sniper, m, "DragonOv", "PurchaseUnlockDragonOv");
  manager.sniperPromotionPanel = sniper;

  eng::Object& videoHealth = addPanel(canvas, "VideoHealtPlane", kDimOverPanel);
  buildVideoHealthPanel(videoHealth, m);
  manager.VideoHealtPlane = videoHealth;

  // Over the pause panel, which opens them.
  auto& confirmation = engine.createObject("Confirmation").add<::game::Confirmation>();
  buildPausePanel(pause, manager, menu::buildOptionsPanel(canvas), confirmation.object());
  buildConfirmationPanel(addPanel(canvas, "confirmationPanel", kDimOverPanel), confirmation, m);

  // Last, so it covers whatever panel the player left from. It only shows; the controller's
  // loading sequence does the loading.
  eng::Object& loading = addPanel(canvas, "loadingPanel");
  loading.get<eng::Image>()->color = {0, 0, 0, 1};
  addLabel(loading, "Text", "LOADING...", {0, 0, 500, 80}, 48);
  addLoadingSpinner(loading);
  manager.loadingPanel = loading;
}

}  // namespace scenes::game
