/*
 * Takes a level's second and third objective from the mission table and rewrites each as briefing
 * text. briefingObjectives passes both lines to briefingLine, which tests the known forms in turn
 * by prefix or suffix and returns a line that fits none unchanged. Within the rewriting, the level
 * number matters only for the short time form, where level 1 gets its own punctuation.
 */
#include "game/campaign/briefing_objectives.h"

#include "game/mission/objective_table.h"

namespace campaign {

namespace {

constexpr std::string_view kFullWidthColon = "：";

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::string_view text, std::string_view suffix) {
  // The size test must come first: for a shorter text the unsigned subtraction would wrap and
  // substr would throw.
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The first mission's briefing has always written its target time with full-width colons only.
std::string firstMissionTime(std::string_view time) {
  std::string text;
  for (char c : time) {
    if (c == ':')
      text += kFullWidthColon;
    else
      text += c;
  }
  return text;
}

// One mission objective line in the briefing's words; a line of another form is shown as the
// mission writes it.
std::string briefingLine(int level, std::string_view line) {
  constexpr std::string_view kTimeShort = "Target Time: ";
  constexpr std::string_view kTimeArrow = "Target Time->";
  constexpr std::string_view kHealthStart = "Over ";
  constexpr std::string_view kHealthEnd = "% HP";
  constexpr std::string_view kHeadShotsEnd = " HeadShots";

  if (startsWith(line, kTimeShort)) {
    const std::string_view time = line.substr(kTimeShort.size());
    // On level 1 "Target Time: 3:30" becomes "目标时间：3：30"; on other levels both colons stay plain.
    if (level == 1) return "目标时间" + std::string(kFullWidthColon) + firstMissionTime(time);
    return "目标时间: " + std::string(time);
  }
  if (startsWith(line, kTimeArrow))
    return "目标时间" + std::string(kFullWidthColon) + std::string(line.substr(kTimeArrow.size()));
  if (startsWith(line, kHealthStart) && endsWith(line, kHealthEnd)) {
    // "Over 60% HP" has 11 characters; less 5 for the start and 4 for the end, that leaves the 2
    // of "60". The start contains no percent sign, so the end cannot overlap it and the length
    // cannot wrap.
    const std::string_view percent =
        line.substr(kHealthStart.size(), line.size() - kHealthStart.size() - kHealthEnd.size());
    return "超过" + std::string(percent) + "％的生命值";
  }
  if (endsWith(line, kHeadShotsEnd))
    return std::string(line.substr(0, line.size() - kHeadShotsEnd.size())) + "个爆头";
  return std::string(line);
}

}  // namespace

std::optional<BriefingObjectives> briefingObjectives(int level) {
  const std::optional<mission::LevelObjectives> objectives = mission::levelObjectives(level);
  if (!objectives) return std::nullopt;
  return BriefingObjectives{briefingLine(level, objectives->secondObjective),
                            briefingLine(level, objectives->thirdObjective)};
}

}  // namespace campaign
