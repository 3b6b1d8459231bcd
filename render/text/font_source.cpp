/*
 * Asks fontconfig for its closest match to a family and weight, then accepts it only if the match
 * lists that family name. hasFamily makes the check, because the matcher offers a substitute when
 * the family is absent. Patterns and configuration sit in owning pointers, so the early returns
 * release them.
 */
#include "render/text/font_source.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>

namespace render::text {

namespace {

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// Whether any of the match's family names (it lists localised ones too) is the one asked for.
bool hasFamily(FcPattern* match, std::string_view family) {
  FcChar8* name = nullptr;
  // Ends when i runs past the last listed name, as the lookup then stops returning FcResultMatch.
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(std::string(family).c_str())) ==
        0)
      return true;
  }
  return false;
}

}  // namespace

std::optional<FontSource> findFontFamily(std::string_view family, bool bold) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return std::nullopt;
  // Declared before the patterns, so it is destroyed after them.
  std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> ownConfig(config, FcConfigDestroy);

  Pattern pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY,
                     reinterpret_cast<const FcChar8*>(std::string(family).c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());

  FcResult result = FcResultNoMatch;
  Pattern match(FcFontMatch(config, pattern.get(), &result));
  if (!match || result != FcResultMatch || !hasFamily(match.get(), family)) return std::nullopt;

  FcChar8* file = nullptr;
  int index = 0;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
  // Copies the path, since file points into match, which is destroyed on return.
  return FontSource{reinterpret_cast<const char*>(file), index};
}

}  // namespace render::text
