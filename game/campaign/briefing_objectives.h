#pragma once
// The briefing's wording of each level's objectives. The mission's own objective table is the one
// source of what a level asks for; the briefing says the same in its own words: "Target Time: 3:30"
// reads "目标时间: 3:30", "Target Time->3:30" reads "目标时间：3:30", "Over 60% HP" reads
// "超过60％的生命值" and "5 HeadShots" reads "5个爆头".
#include <optional>
#include <string>
#include <string_view>

namespace campaign {

// The first line, the same on every level.
inline constexpr std::string_view kBriefingMainObjective = "击败敌人";

struct BriefingObjectives {
  std::string second;
  std::string third;
};

// The second and third lines of level, or nothing outside 1 to 30.
std::optional<BriefingObjectives> briefingObjectives(int level);

}  // namespace campaign
