/*
 * Turns the stored upgrade levels of the weapon selected for upgrade into bar lengths and text.
 * onUpdate walks kStats, and its index picks the matching entry in nowBars, nextBars and figures,
 * so that order must agree with the scene's lists. statAt hides the three profile lookups behind
 * one optional float, and classBest supplies the divisor for both bars.
 */
#include "game/armory/weapon_stats_display.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "game/profile/keys.h"
#include "game/profile/weapon_catalogue.h"
#include "game/profile/weapon_stats.h"

namespace armory {

namespace {

constexpr int kTopLevel = 5;
constexpr profile::UpgradeStat kStats[] = {
    profile::UpgradeStat::Damage, profile::UpgradeStat::Bullets, profile::UpgradeStat::Range};

// An empty result means the profile has no figure, which callers keep apart from zero. Range is
// the default branch, so a stat added to kStats needs its own case.
std::optional<float> statAt(profile::UpgradeStat stat, std::string_view name, int level) {
  switch (stat) {
    case profile::UpgradeStat::Damage:
      if (auto v = profile::weaponDamage(name, level)) return static_cast<float>(*v);
      return std::nullopt;
    case profile::UpgradeStat::Bullets:
      if (auto v = profile::weaponMagazine(name, level)) return static_cast<float>(*v);
      return std::nullopt;
    default:
      return profile::weaponRange(name, level);
  }
}

// The stat of the class's best weapon, fully upgraded: the bars' full length.
float classBest(profile::UpgradeStat stat, profile::WeaponClass weaponClass) {
  // Missing figures count as 0, so the result can be 0 and the caller checks before dividing.
  float best = 0;
  for (const profile::WeaponEntry& w : profile::allWeapons())
    if (w.weaponClass == weaponClass)
      best = std::max(best, statAt(stat, w.name, kTopLevel).value_or(0));
  return best;
}

std::string figure(float value) {
  return std::to_string(std::lround(value));
}

}  // namespace

void WeaponStatsDisplay::describe(eng::TypeBuilder<WeaponStatsDisplay>& t) {
  t.field("nowBars", &WeaponStatsDisplay::nowBars)
      .field("nextBars", &WeaponStatsDisplay::nextBars)
      .field("figures", &WeaponStatsDisplay::figures);
}

void WeaponStatsDisplay::onUpdate() {
  eng::PrefStore& prefs = engine().prefs();
  const std::string name = prefs.getString(profile::keys::SelectedWeaponForUpgrade);
  const profile::WeaponEntry* weapon = profile::findWeapon(name);
  for (size_t i = 0; i < std::size(kStats); ++i) {
    eng::Image* now = i < nowBars.size() ? nowBars[i].get() : nullptr;
    eng::Image* next = i < nextBars.size() ? nextBars[i].get() : nullptr;
    eng::Text* text = i < figures.size() ? figures[i].get() : nullptr;
    if (!now || !next || !text) continue;
    // A level the profile never wrote reads as the first.
    const int level =
        std::clamp(prefs.getInt(profile::upgradeLevelKey(name, kStats[i])), 1, kTopLevel);
    // An unknown name gives no value, so the weapon pointer is only dereferenced below when it is
    // non-null.
    const std::optional<float> value = weapon ? statAt(kStats[i], name, level) : std::nullopt;
    if (!value) {
      now->setFillAmount(0);
      next->setFillAmount(0);
      text->text.clear();
      continue;
    }
    const float best = classBest(kStats[i], weapon->weaponClass);
    const std::optional<float> after =
        level < kTopLevel ? statAt(kStats[i], name, level + 1) : std::nullopt;
    // Without a next step both bars get equal length. With 30 now, 36 next and a best of 60, they
    // fill to 0.5 and 0.6.
    const float afterValue = after.value_or(*value);
    now->setFillAmount(best > 0 ? *value / best : 0);
    next->setFillAmount(best > 0 ? afterValue / best : 0);
    text->text = figure(*value);
    if (after.has_value()) text->text += " > " + figure(afterValue);
  }
}

}  // namespace armory
