#pragma once
// The language the game's texts are shown in. A fresh install takes the system's: a locale
// starting with "zh" gives Chinese, any other English.
#include <optional>
#include <string_view>

namespace game {

enum class Language { English, Chinese };

// "en" and "zh", as the settings file and the command line write them.
std::string_view languageCode(Language language);
std::optional<Language> languageNamed(std::string_view code);

// The language of a locale's message settings, checked in the order the C library does
// (LC_ALL, then LC_MESSAGES, then LANG); an unset or empty one is skipped.
Language languageOfLocale(const char* lcAll, const char* lcMessages, const char* lang);
// The same from this process's environment.
Language systemLanguage();

}  // namespace game
