/*
 * Keeps the level setups as one constant table, indexed by level number less one, and hands out a
 * copy of a row. The rows are built at compile time, and the lookup turns a level outside the
 * table into an empty result instead of reading past it.
 */
#include "game/mission/level_table.h"

#include <array>

namespace mission {

namespace {

// The fog flag is derived from the colour, so a row cannot ask for fog without naming one.
constexpr LevelSetup row(float timeLimit, int environment, int skybox, std::string_view fogColor,
                         bool denseFog = false) {
  return {timeLimit, environment, skybox, !fogColor.empty(), fogColor, denseFog};
}

constexpr std::string_view kGrey = "#585858FF";
constexpr std::string_view kDusk = "#1C1A17FF";
constexpr std::string_view kWhite = "#FFFFFFFF";
constexpr std::string_view kForest = "#1F221CFF";
constexpr std::string_view kSea = "#41606CFF";
constexpr std::string_view kClear = "";  // fog off
constexpr bool kDense = true;

// The largest environment position is 6 and the largest skybox position 2, so the scene needs
// seven environments and three skyboxes; GameManager::InitLevel stops early when a list is too
// short. Too few rows here would still compile and leave zero-filled levels at the end.
constexpr std::array<LevelSetup, kLastLevel> kLevels = {{
    row(100, 1, 1, kGrey),           // 1
    row(120, 0, 0, kDusk),           // 2
    row(180, 2, 2, kWhite, kDense),  // 3
    row(240, 3, 0, kForest),         // 4
    row(300, 4, 2, kForest),         // 5
    row(360, 5, 0, kSea),            // 6
    row(420, 6, 0, kClear),          // 7
    row(480, 0, 0, kDusk),           // 8
    row(480, 1, 1, kGrey),           // 9
    row(480, 2, 2, kWhite, kDense),  // 10
    row(500, 3, 0, kForest),         // 11
    row(510, 4, 2, kForest),         // 12
    row(520, 5, 0, kSea),            // 13
    row(530, 6, 0, kClear),          // 14
    row(540, 0, 0, kDusk),           // 15
    row(550, 1, 1, kGrey),           // 16
    row(560, 2, 2, kWhite, kDense),  // 17
    row(570, 3, 0, kForest),         // 18
    row(580, 4, 2, kForest),         // 19
    row(590, 5, 0, kSea),            // 20
    row(600, 6, 0, kClear),          // 21
    row(610, 0, 0, kDusk),           // 22
    row(620, 1, 1, kGrey),           // 23
    row(630, 2, 2, kWhite, kDense),  // 24
    row(640, 3, 0, kForest),         // 25
    row(650, 4, 2, kForest),         // 26
    row(660, 5, 0, kSea),            // 27
    row(670, 6, 0, kClear),          // 28
    row(700, 5, 0, kSea),            // 29
    row(700, 6, 0, kClear),          // 30
}};

}  // namespace

std::optional<LevelSetup> levelSetup(int level) {
  if (level < kFirstLevel || level > kLastLevel) return std::nullopt;
  return kLevels[level - kFirstLevel];
}

}  // namespace mission
