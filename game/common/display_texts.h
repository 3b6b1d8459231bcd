#pragma once
// The one table of what the game's texts say in each language. Labels keep the text the game
// wrote into them (in English, or in Chinese where the briefing has always written Chinese); what
// a label shows is looked up here as it is drawn. A line of the table may hold "{}" for a part
// that varies (a number, a weapon's name), which is itself looked up in turn.
#include <optional>
#include <string>
#include <string_view>

#include "game/common/display_language.h"

namespace game {

// What a label holding stored shows in language. A time objective shows timeLimit (the level's
// limit in seconds, the one that earns the star) when it is given. A text the table does not
// hold (a number, a weapon's name, a key) shows as it is.
std::string shownText(std::string_view stored, Language language,
                      std::optional<float> timeLimit = std::nullopt);

// Whether the table holds stored, alone or with its varying parts, in both languages.
bool inTable(std::string_view stored);

// Seconds as the game's clocks write them, M:SS ("1:40"), rounded up to the whole second.
std::string minutesAndSeconds(float seconds);

}  // namespace game
