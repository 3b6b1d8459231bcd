#include "game/menu/spin_wheel_manager.h"

#include <cmath>

#include "game/common/panel_switch.h"
#include "game/common/scene_refs.h"
#include "game/menu/free_spin_countdown.h"
#include "game/menu/main_menu_manager.h"
#include "game/menu/spending.h"
#include "game/menu/spin_prizes.h"
#include "game/menu/stored_time.h"
#include "game/profile/balance.h"
#include "game/profile/keys.h"
#include "game/shell/sound_effects.h"

namespace menu {

namespace keys = profile::keys;

namespace {

// More than four and at most five whole turns before the wheel settles on its segment.
constexpr float kSpinTurnsDegrees = 5 * 360;

float withinOneTurn(float degrees) {
  const float angle = std::fmod(degrees, 360.0f);
  return angle < 0 ? angle + 360.0f : angle;
}

void updateBalanceLabels() {
  if (MainMenuManager* menu = MainMenuManager::Instance.get()) menu->UpdateText();
}

}  // namespace

void SpinWheelManager::describe(eng::TypeBuilder<SpinWheelManager>& t) {
  t.field("rewardPanel", &SpinWheelManager::rewardPanel);
  t.field("grenadePanel", &SpinWheelManager::grenadePanel);
  t.field("cashPanel", &SpinWheelManager::cashPanel);
  t.field("goldPanel", &SpinWheelManager::goldPanel);
  t.field("energyPanel", &SpinWheelManager::energyPanel);
  t.field("timeText", &SpinWheelManager::timeText);
  t.field("prize", &SpinWheelManager::prize);
  t.field("spinning", &SpinWheelManager::spinning);
  t.field("anglePerItem", &SpinWheelManager::anglePerItem);
  t.field("itemNumber", &SpinWheelManager::itemNumber);
  t.handler("_FreeButton", &SpinWheelManager::_FreeButton);
  t.handler("FreeActcall", &SpinWheelManager::FreeActcall);
  t.handler("_SpinButton", &SpinWheelManager::_SpinButton);
  t.handler("SpinActcall", &SpinWheelManager::SpinActcall);
  t.handler("_CollectButton", &SpinWheelManager::_CollectButton);
}

void SpinWheelManager::onAwake() {
  eng::PrefStore& prefs = engine().prefs();
  if (prefs.getInt(keys::FirstTimeSpin) == 0) {
    prefs.setInt(keys::FirstTimeSpin, 1);
    prefs.setInt(keys::FreeSpin, 1);
  }
  anglePerItem = prize.empty() ? 0 : 360 / static_cast<int>(prize.size());
}

// Also runs when a currency shop over the panel closes; a spin still turning shows its own prize.
void SpinWheelManager::onEnable() {
  if (!spinning && engine().prefs().has(keys::SpinPrize)) showPendingPrize();
}

void SpinWheelManager::onUpdate() {
  showFreeSpinCountdown();
}

// Hiding the panel stops the spin sequence with the wheel; the wheel must take the next spin. A
// spin cut short keeps its prize for the next opening, since its gold or free spin is spent; a
// prize already on show and left uncollected is lost. A currency shop opened over the panel only
// disables the controller: the wheel stays active and a running spin goes on.
void SpinWheelManager::onDisable() {
  if (object().activeInHierarchy()) return;
  if (!spinning) engine().prefs().remove(keys::SpinPrize);
  spinning = false;
  game::setShown(rewardPanel, false);
}

// The wheel stands on the segment it stopped on, with that segment's prize and its collect button.
void SpinWheelManager::showPendingPrize() {
  itemNumber = engine().prefs().getInt(keys::SpinPrize);
  object().transform().setLocalEulerAngles(
      {0, 0, withinOneTurn(static_cast<float>(itemNumber * anglePerItem))});
  game::setShown(rewardPanel, true);
  ShowPanel(panelFor(pickedKind()));
}

void SpinWheelManager::ShowPanel(eng::ObjectRef panelToShow) {
  game::switchPanel({grenadePanel, cashPanel, goldPanel, energyPanel}, panelToShow);
}

eng::Sequence SpinWheelManager::SpinWheel(float time, float maxAngle) {
  spinning = true;
  double elapsed = 0;
  const float startAngle = withinOneTurn(object().transform().localEulerAngles().z);
  const float turn = maxAngle - startAngle;
  while (elapsed < time) {
    const float done = animationCurve.evaluate(static_cast<float>(elapsed / time));
    object().transform().setLocalEulerAngles({0, 0, startAngle + turn * done});
    elapsed += engine().time().deltaTime();
    co_await eng::NextFrame{};
  }
  object().transform().setLocalEulerAngles({0, 0, maxAngle});
  spinning = false;
  game::setShown(rewardPanel, true);
  ShowPanel(panelFor(pickedKind()));
}

void SpinWheelManager::_FreeButton() {
  freeSpin();
}
void SpinWheelManager::FreeActcall() {
  freeSpin();
}
void SpinWheelManager::_SpinButton() {
  paidSpin();
}
void SpinWheelManager::SpinActcall() {
  paidSpin();
}

void SpinWheelManager::_CollectButton() {
  shell::playButtonSound();
  // Only a prize on show is paid, and only once: collecting hides the reward panel.
  eng::Object* panel = rewardPanel.get();
  if (!panel || !panel->activeSelf()) return;
  if (std::optional<SpinPrize> won = spinPrize(pickedKind()))
    profile::addToBalance(engine().prefs(), won->balanceKey, won->amount);
  engine().prefs().remove(keys::SpinPrize);
  updateBalanceLabels();
  panel->setActive(false);
}

// One spin at a time, on a wheel that is on screen (a sequence cannot run on a hidden wheel) and
// has segments to stop on.
bool SpinWheelManager::canStartSpin() const {
  return !spinning && !prize.empty() && object().activeInHierarchy();
}

// The free spin is taken only while it is available; the countdown brings it back.
void SpinWheelManager::freeSpin() {
  shell::playButtonSound();
  eng::PrefStore& prefs = engine().prefs();
  if (!canStartSpin() || prefs.getInt(keys::FreeSpin) == 0) return;
  storeTime(engine(), keys::SpinTime, engine().clock().now());
  prefs.setInt(keys::FreeSpin, 0);
  startSpin();
}

// Short of gold opens the gold shop even during a spin; with enough gold a press during a spin
// changes nothing. The gold is taken and the labels refreshed before the wheel starts.
void SpinWheelManager::paidSpin() {
  shell::playButtonSound();
  eng::PrefStore& prefs = engine().prefs();
  if (!canStartSpin() && prefs.getInt(keys::Gold) >= kSpinPrice) return;
  if (!spend(prefs, keys::Gold, kSpinPrice, [] {})) return;
  startSpin();
}

// The target angle is absolute, so the wheel always settles with segment itemNumber under the
// pointer, whatever angle it started from. The prize is the profile's from the start: it is paid
// even if the player leaves before the wheel stops.
void SpinWheelManager::startSpin() {
  itemNumber = engine().random().range(0, static_cast<int>(prize.size()));
  engine().prefs().setInt(keys::SpinPrize, itemNumber);
  const float target = static_cast<float>(itemNumber * anglePerItem) + kSpinTurnsDegrees;
  startSequence(SpinWheel(kSpinSeconds, target));
}

// An unreadable "SPINTIME" restarts the 12 hours from now (stored_time.h).
void SpinWheelManager::showFreeSpinCountdown() {
  eng::PrefStore& prefs = engine().prefs();
  std::string label = "00:00:00";
  if (prefs.getInt(keys::FreeSpin) == 0) {
    const eng::DateTime now = engine().clock().now();
    std::optional<eng::DateTime> last = readStoredTime(engine(), keys::SpinTime);
    if (!last) {
      storeTime(engine(), keys::SpinTime, now);
      last = now;
    }
    const int64_t elapsed = eng::secondsBetween(*last, now);
    if (freeSpinDue(elapsed)) prefs.setInt(keys::FreeSpin, 1);
    label = freeSpinCountdown(elapsed);
  }
  game::setText(timeText, label);
}

// itemNumber is a field anyone may set; a segment that does not exist is no prize.
int SpinWheelManager::pickedKind() const {
  const bool onWheel = itemNumber >= 0 && itemNumber < static_cast<int>(prize.size());
  return onWheel ? prize[itemNumber] : 0;
}

eng::ObjectRef SpinWheelManager::panelFor(int kind) const {
  const std::optional<SpinPrize> won = spinPrize(kind);
  if (!won) return {};
  switch (won->panel) {
    case PrizePanel::Grenade:
      return grenadePanel;
    case PrizePanel::Cash:
      return cashPanel;
    case PrizePanel::Gold:
      return goldPanel;
    case PrizePanel::Energy:
      return energyPanel;
  }
  return {};
}

}  // namespace menu
