#pragma once
// Finding an installed font by its family name through fontconfig. A .ttc collection holds several
// faces (Noto Sans CJK holds the Japanese, Korean, Simplified and Traditional Chinese ones), so a
// font is a file and the index of the face within it.
#include <optional>
#include <string>
#include <string_view>

namespace render::text {

struct FontSource {
  std::string path;
  int faceIndex = 0;
};

// The installed face of exactly that family (fontconfig would otherwise substitute any font it
// likes best); none when the family is not installed.
std::optional<FontSource> findFontFamily(std::string_view family, bool bold = false);

}  // namespace render::text
