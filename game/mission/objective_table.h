#pragma once
// Each level's objective lines, its two star conditions, which single met condition still earns
// two stars, and its reward. The conditions are tested once, when the kill target is reached.
#include <optional>
#include <string_view>

namespace mission {

// What a star condition looks at.
enum class Measure { Time, HitPoints, HeadShots };

struct StarCondition {
  Measure measure = Measure::Time;
  float atLeast = 0;  // hit points or head shots; unused for the time limit
};

// Which single met condition earns two stars: either one, only the first, or neither.
enum class TwoStarsWhen { Either, First, None };

struct LevelObjectives {
  std::string_view secondObjective;
  std::string_view thirdObjective;
  StarCondition first;
  StarCondition second;
  TwoStarsWhen twoStarsWhen = TwoStarsWhen::None;
  int cash = 0;
  int gold = 0;
};

inline constexpr std::string_view kMainObjective = "Mission Complete";

// The row of level, or nothing outside 1 to 30.
std::optional<LevelObjectives> levelObjectives(int level);

// The mission as the star rule sees it at the moment the kill target is reached.
struct MissionResult {
  float hitPoints = 0;
  int headShots = 0;
  float remainingTime = 0;
};

bool met(const StarCondition& condition, const MissionResult& result);

// What the star rule grants before the stored best result is taken into account.
enum class StarGrant { Three, AtLeastTwo, AtLeastOne };

StarGrant starGrant(const LevelObjectives& objectives, const MissionResult& result);

// The grant raised to the stored best result (1 to 3, 0 when never completed), so a replay never
// lowers it.
int keepBest(StarGrant grant, int storedStars);

}  // namespace mission
