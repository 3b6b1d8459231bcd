#include "game/menu/daily_reward_manager.h"

#include <array>
#include <cstdint>

#include "game/common/scene_refs.h"
#include "game/menu/daily_rewards.h"
#include "game/menu/main_menu_manager.h"
#include "game/menu/stored_time.h"
#include "game/profile/balance.h"
#include "game/profile/keys.h"
#include "game/shell/sound_effects.h"

namespace menu {

namespace keys = profile::keys;

namespace {

constexpr int kDays = kDailyRewardDays;
constexpr int64_t kSecondsPerDay = 24 * 60 * 60;

// Day states in "DAY01" to "DAY06".
constexpr int kLocked = 0;
constexpr int kClaimable = 1;
constexpr int kClaimed = -1;

using Marker = eng::ObjectRef DailyRewardManager::*;
constexpr std::array<Marker, kDays> kReceivedMarkers{
    &DailyRewardManager::day01Received, &DailyRewardManager::day02Received,
    &DailyRewardManager::day03Received, &DailyRewardManager::day04Received,
    &DailyRewardManager::day05Received, &DailyRewardManager::day06Received};
constexpr std::array<Marker, kDays> kReceiveButtons{
    &DailyRewardManager::day01ReceiveButton, &DailyRewardManager::day02ReceiveButton,
    &DailyRewardManager::day03ReceiveButton, &DailyRewardManager::day04ReceiveButton,
    &DailyRewardManager::day05ReceiveButton, &DailyRewardManager::day06ReceiveButton};

void claim(eng::PrefStore& prefs, int day) {
  prefs.setInt(keys::day(day), kClaimed);
  const DayReward reward = dailyReward(day);
  profile::addToBalance(prefs, reward.balanceKey, reward.amount);
  if (day < kDays) {
    prefs.setInt(keys::NextDay, day + 1);
    return;
  }
  // The last day closes the cycle: every day locks again and the next whole day opens day 1.
  for (int d = 1; d <= kDays; ++d) prefs.setInt(keys::day(d), kLocked);
  prefs.setInt(keys::NextDay, 1);
}

}  // namespace

void DailyRewardManager::describe(eng::TypeBuilder<DailyRewardManager>& t) {
  t.field("day01Received", &DailyRewardManager::day01Received);
  t.field("day02Received", &DailyRewardManager::day02Received);
  t.field("day03Received", &DailyRewardManager::day03Received);
  t.field("day04Received", &DailyRewardManager::day04Received);
  t.field("day05Received", &DailyRewardManager::day05Received);
  t.field("day06Received", &DailyRewardManager::day06Received);
  t.field("day01ReceiveButton", &DailyRewardManager::day01ReceiveButton);
  t.field("day02ReceiveButton", &DailyRewardManager::day02ReceiveButton);
  t.field("day03ReceiveButton", &DailyRewardManager::day03ReceiveButton);
  t.field("day04ReceiveButton", &DailyRewardManager::day04ReceiveButton);
  t.field("day05ReceiveButton", &DailyRewardManager::day05ReceiveButton);
  t.field("day06ReceiveButton", &DailyRewardManager::day06ReceiveButton);
  t.handler("CheckDay", &DailyRewardManager::CheckDay);
  t.handler("ShowDays", &DailyRewardManager::ShowDays);
  t.handler("_ReceiveDailyRewardButton", &DailyRewardManager::_ReceiveDailyRewardButton);
}

void DailyRewardManager::onAwake() {
  eng::PrefStore& prefs = engine().prefs();
  if (prefs.getInt(keys::FirstTimeReward) == 0) {
    prefs.setInt(keys::FirstTimeReward, 1);
    prefs.setInt(keys::day(1), kClaimable);
  }
  CheckDay();
  ShowDays();
}

// Only the day named by "NEXTDAY" unlocks, so a check unlocks at most one day and a day left
// unclaimed holds the cycle where it is. A check that finds less than a whole day (or a clock set
// back) keeps the stored time, so the next day still counts from it.
void DailyRewardManager::CheckDay() {
  eng::PrefStore& prefs = engine().prefs();
  const eng::DateTime now = engine().clock().now();
  if (prefs.has(keys::PlayDate)) {
    // An unreadable stored time restarts the day from now without unlocking (stored_time.h).
    if (std::optional<eng::DateTime> last = readStoredTime(engine(), keys::PlayDate)) {
      if (eng::secondsBetween(*last, now) < kSecondsPerDay) return;
      const int next = prefs.getInt(keys::NextDay);
      if (next >= 1 && next <= kDays) prefs.setInt(keys::day(next), kClaimable);
    }
  }
  storeTime(engine(), keys::PlayDate, now);
}

// A claimed day shows its marker over a receive button that keeps its state; other values than
// the three day states leave the day as it is.
void DailyRewardManager::ShowDays() {
  const eng::PrefStore& prefs = engine().prefs();
  for (int d = 1; d <= kDays; ++d) {
    const eng::ObjectRef& marker = this->*kReceivedMarkers[d - 1];
    const eng::ObjectRef& button = this->*kReceiveButtons[d - 1];
    switch (prefs.getInt(keys::day(d))) {
      case kClaimed:
        game::setShown(marker, true);
        break;
      case kClaimable:
        game::setShown(button, true);
        break;
      case kLocked:
        game::setShown(button, false);
        game::setShown(marker, false);
        break;
      default:
        break;
    }
  }
}

void DailyRewardManager::_ReceiveDailyRewardButton() {
  shell::playBonusSound();
  eng::PrefStore& prefs = engine().prefs();
  for (int d = 1; d <= kDays; ++d) {
    if (prefs.getInt(keys::day(d)) == kClaimable) {
      claim(prefs, d);
      break;
    }
  }
  ShowDays();
  if (MainMenuManager* menu = MainMenuManager::Instance.get()) menu->UpdateText();
}

}  // namespace menu
