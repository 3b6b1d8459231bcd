/*
 * Chooses between the two display languages from a code or from the process's locale settings,
 * with English as the fallback for locales.
 */
#include "game/common/display_language.h"

#include <cstdlib>

namespace game {

std::string_view languageCode(Language language) {
  return language == Language::Chinese ? "zh" : "en";
}

std::optional<Language> languageNamed(std::string_view code) {
  if (code == "en") return Language::English;
  if (code == "zh") return Language::Chinese;
  return std::nullopt;
}

Language languageOfLocale(const char* lcAll, const char* lcMessages, const char* lang) {
  for (const char* setting : {lcAll, lcMessages, lang}) {
    if (!setting || !*setting) continue;
    // The first non-empty setting decides alone: LC_ALL "en_US.UTF-8" gives English even when LANG
    // is "zh_CN.UTF-8".
    return std::string_view(setting).substr(0, 2) == "zh" ? Language::Chinese : Language::English;
  }
  return Language::English;
}

Language systemLanguage() {
  return languageOfLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

}  // namespace game
