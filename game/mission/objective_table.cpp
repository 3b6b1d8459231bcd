/*
 * Holds the objectives and rewards of each level and turns a finished mission into a star count.
 * The mission code looks up a row with levelObjectives, passes it with the result to starGrant,
 * and gives that grant and the stored stars to keepBest, whose answer is what gets saved and
 * shown. The functions keep no state and read no preferences, so the caller must supply the values
 * of the moment of completion.
 */
#include "game/mission/objective_table.h"

#include <array>

namespace mission {

namespace {

// Needs no threshold: met looks only at whether the remaining time has fallen below 0.
constexpr StarCondition kInTime{Measure::Time};
constexpr StarCondition hp(float atLeast) {
  return {Measure::HitPoints, atLeast};
}
constexpr StarCondition heads(float atLeast) {
  return {Measure::HeadShots, atLeast};
}
constexpr TwoStarsWhen kEither = TwoStarsWhen::Either;
constexpr TwoStarsWhen kFirst = TwoStarsWhen::First;
constexpr TwoStarsWhen kNone = TwoStarsWhen::None;

// The objective texts are shown as written, both "Target Time: " and "Target Time->" forms and
// the leading zeros included; the target time in them is never compared with the clock.
constexpr std::array<LevelObjectives, 30> kObjectives = {{
    {"Target Time: 4:30", "Over 60% HP", kInTime, hp(60), kEither, 150, 5},     // 1
    {"Over 60% HP", "3 HeadShots", heads(3), hp(60), kEither, 170, 7},          // 2
    {"Target Time: 3:30", "4 HeadShots", heads(4), kInTime, kNone, 150, 10},    // 3
    {"Target Time: 3:00", "Over 55% HP", hp(55), kInTime, kFirst, 170, 12},     // 4
    {"Over 50% HP", "4 HeadShots", hp(50), heads(4), kFirst, 200, 14},          // 5
    {"Over 60% HP", "4 HeadShots", hp(60), heads(4), kFirst, 210, 16},          // 6
    {"Target Time: 2:30", "Over 60% HP", hp(60), kInTime, kFirst, 220, 18},     // 7
    {"Over 60% HP", "5 HeadShots", hp(60), heads(5), kFirst, 230, 20},          // 8
    {"Target Time: 2:30", "5 HeadShots", kInTime, heads(5), kFirst, 240, 21},   // 9
    {"Over 60% HP", "5 HeadShots", hp(60), heads(5), kFirst, 250, 22},          // 10
    {"Target Time->3:30", "Over 40% HP", hp(40), kInTime, kFirst, 260, 24},     // 11
    {"Target Time->2:30", "5 HeadShots", heads(5), kInTime, kNone, 270, 26},    // 12
    {"Target Time->3:30", "Over 40% HP", hp(40), kInTime, kFirst, 280, 28},     // 13
    {"Target Time->4:00", "Over 40% HP", hp(40), kInTime, kFirst, 290, 30},     // 14
    {"Target Time->3:30", "5 HeadShots", heads(5), kInTime, kNone, 300, 32},    // 15
    {"Target Time->3:00", "Over 40% HP", hp(40), kInTime, kFirst, 310, 34},     // 16
    {"5 HeadShots", "Over 35% HP", hp(35), heads(5), kFirst, 320, 36},          // 17
    {"Target Time->02:30", "5 HeadShots", kInTime, heads(5), kFirst, 330, 38},  // 18
    {"Target Time->02:00", "Over 30% HP", kInTime, hp(30), kFirst, 340, 40},    // 19
    {"Target Time->2:00", "4 HeadShots", kInTime, heads(4), kFirst, 350, 42},   // 20
    {"Target Time->2:30", "5 HeadShots", kInTime, heads(5), kFirst, 360, 44},   // 21
    {"Target Time->2:00", "Over 30% HP", kInTime, hp(30), kFirst, 370, 46},     // 22
    {"Target Time->2:30", "6 HeadShots", kInTime, heads(6), kFirst, 380, 48},   // 23
    {"Target Time->2:00", "Over 30% HP", kInTime, hp(30), kFirst, 390, 12},     // 24
    {"Target Time->2:00", "6 HeadShots", kInTime, heads(6), kFirst, 400, 52},   // 25
    {"Target Time->2:30", "Over 30% HP", kInTime, hp(30), kFirst, 410, 54},     // 26
    {"Target Time->2:30", "7 HeadShots", kInTime, heads(7), kFirst, 420, 56},   // 27
    {"Target Time->2:30", "Over 20% HP", kInTime, hp(20), kFirst, 430, 58},     // 28
    {"Target Time->3:30", "8 HeadShots", kInTime, heads(8), kFirst, 450, 60},   // 29
    {"Target Time->3:30", "Over 20% HP", kInTime, hp(20), kFirst, 500, 70},     // 30
}};

constexpr int kLastLevel = static_cast<int>(kObjectives.size());

}  // namespace

std::optional<LevelObjectives> levelObjectives(int level) {
  if (level < 1 || level > kLastLevel) return std::nullopt;
  return kObjectives[level - 1];
}

bool met(const StarCondition& condition, const MissionResult& result) {
  switch (condition.measure) {
    case Measure::Time:
      // Exactly 0 still counts as in time. The limit comes from the level table through the
      // mission timer, which stops counting once it is below 0.
      return result.remainingTime >= 0;
    case Measure::HitPoints:
      // The threshold itself is enough: 60 hit points meet hp(60).
      return result.hitPoints >= condition.atLeast;
    case Measure::HeadShots:
      return static_cast<float>(result.headShots) >= condition.atLeast;
  }
  // Reached only by a value outside the enumeration, which counts as not met.
  return false;
}

// The two conditions are not interchangeable, and their order can differ from that of the
// objective texts. Level 4 tests hp(55) first under TwoStarsWhen::First: 60 hit points after the
// time ran out give AtLeastTwo, while 40 hit points in time give AtLeastOne. Level 3 uses None, so
// meeting one condition of the two earns nothing extra.
StarGrant starGrant(const LevelObjectives& objectives, const MissionResult& result) {
  const bool first = met(objectives.first, result);
  const bool second = met(objectives.second, result);
  if (first && second) return StarGrant::Three;
  switch (objectives.twoStarsWhen) {
    case TwoStarsWhen::Either:
      return first || second ? StarGrant::AtLeastTwo : StarGrant::AtLeastOne;
    case TwoStarsWhen::First:
      return first ? StarGrant::AtLeastTwo : StarGrant::AtLeastOne;
    case TwoStarsWhen::None:
      return StarGrant::AtLeastOne;
  }
  return StarGrant::AtLeastOne;
}

// A stored 0 or 1 falls through to 1, since completing a level is worth a star by itself.
// AtLeastOne over a stored 2 gives 2, and AtLeastTwo over a stored 3 gives 3, so after a weaker
// replay the earlier stars are shown again.
int keepBest(StarGrant grant, int storedStars) {
  if (grant == StarGrant::Three || storedStars == 3) return 3;
  if (grant == StarGrant::AtLeastTwo || storedStars == 2) return 2;
  return 1;
}

}  // namespace mission
