#include "game/options/shown_texts.h"

#include <optional>

#include "game/common/display_texts.h"
#include "game/mission/level_table.h"
#include "game/options/running_settings.h"
#include "game/profile/keys.h"

namespace options {

void showTextsInPlayersLanguage(eng::Engine& engine) {
  engine.setShownTextRule([&engine](const eng::Text& label) {
    // The briefing and the mission both speak of the selected level; its time limit is the one
    // that earns the star.
    const std::optional<mission::LevelSetup> level =
        mission::levelSetup(engine.prefs().getInt(profile::keys::SelectedLevelIndex));
    const std::optional<float> limit =
        level ? std::optional<float>(level->timeLimit) : std::nullopt;
    return game::shownText(label.text, current().gameplay.language, limit);
  });
}

}  // namespace options
