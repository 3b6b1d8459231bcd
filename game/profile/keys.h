#pragma once
// Every preference key of the player profile. Stored profiles must stay readable, so these
// spellings are fixed for good, including the mixed-case "IsOne" and "VideoBuy" and the
// misspelled "ASSUALTPROMOTION".
#include <string>
#include <string_view>

namespace profile::keys {

// Balances and consumables (integers).
inline constexpr std::string_view Cash = "CASH";
inline constexpr std::string_view Gold = "GOLD";
inline constexpr std::string_view Energy = "ENERGY";
inline constexpr std::string_view Grenade = "GRENADE";
inline constexpr std::string_view HealthKit = "HEALTHKIT";

// Loadout: a weapon name (string) always goes with its number (integer).
inline constexpr std::string_view PrimaryEquippedWeapon = "PRIMARYEQUIPPEDWEAPON";
inline constexpr std::string_view SecondaryEquippedWeapon = "SECONDARYEQUIPPEDWEAPON";
inline constexpr std::string_view PrimaryWeapon = "PRIMARYWEAPON";
inline constexpr std::string_view SecondaryWeapon = "SECONDARYWEAPON";
// The loadout saved while a weapon trial lends a weapon; present only until the next restore.
inline constexpr std::string_view PreviousPrimaryEquippedWeapon = "PREVIOUSPRIMARYEQUIPPEDWEAPON";
inline constexpr std::string_view PreviousPrimaryWeapon = "PREVIOUSPRIMARYWEAPON";
inline constexpr std::string_view PreviousSecondaryEquippedWeapon =
    "PREVIOUSSECONDARYEQUIPPEDWEAPON";
inline constexpr std::string_view PreviousSecondaryWeapon = "PREVIOUSSECONDARYWEAPON";
inline constexpr std::string_view SelectedWeaponForUpgrade = "SELECTEDWEAPONFORUPGRADE";
inline constexpr std::string_view VideoBuy = "VideoBuy";
inline constexpr std::string_view AdsUnlock = "ADSUNLOCK";

// Campaign.
inline constexpr std::string_view SelectedLevelIndex = "SELECTEDLEVELINDEX";
inline constexpr std::string_view BigStar = "BIGSTAR";
inline constexpr std::string_view NextButtonPressed = "NEXTBUTTONPRESSED";
inline constexpr std::string_view AssaultPromotion = "ASSUALTPROMOTION";
inline constexpr std::string_view SniperPromotion = "SNIPERPROMOTION";

// Menu, settings and timed rewards.
inline constexpr std::string_view FirstTime = "FIRSTTIME";
// 1 from the menu's first-run seeding until the first-time panel's starting kit is collected;
// absent afterwards.
inline constexpr std::string_view FirstTimePending = "FIRSTTIMEPENDING";
inline constexpr std::string_view IsOne = "IsOne";
inline constexpr std::string_view Count = "COUNT";
inline constexpr std::string_view Music = "MUSIC";
inline constexpr std::string_view Sound = "SOUND";
inline constexpr std::string_view FirstTimeReward = "FIRSTTIMEREWARD";
inline constexpr std::string_view NextDay = "NEXTDAY";
inline constexpr std::string_view PlayDate = "PLAYDATE";
inline constexpr std::string_view FirstTimeSpin = "FIRSTTIMESPIN";
inline constexpr std::string_view FreeSpin = "FREESPIN";
inline constexpr std::string_view SpinTime = "SPINTIME";
// The segment a started spin stops on, kept until its prize is collected, so a spin cut short
// by leaving the wheel still pays; absent when no prize waits.
inline constexpr std::string_view SpinPrize = "SPINPRIZE";

// "LEVEL-7": 1 = level 7 unlocked. The number is plain decimal, no leading zeros.
std::string level(int n);
// "LEVEL-7STAR": the best star result of level 7.
std::string levelStar(int n);
// "LEVEL-7ONESTARAWARDED" (stars 1), "...TWO..." (2), "...THREE..." (3): that star result has
// been added to the star total. Any other star count is a programming error and throws
// std::out_of_range rather than inventing a key.
std::string levelStarAwarded(int n, int stars);
// "DAY01" to "DAY06": the days of the daily reward cycle, always two digits.
std::string day(int d);

}  // namespace profile::keys
