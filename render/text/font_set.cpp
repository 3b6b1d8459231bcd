/*
 * Opens an ordered list of font faces through FreeType and turns code points into glyphs, advances
 * and coverage bitmaps. A caller resolves a code point to a face and glyph index, then passes that
 * pair to advance for spacing or to rasterise for pixels. Both set the face's size first, and
 * since they share its single glyph slot, results are copied out before the next load.
 */
#include "render/text/font_set.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <cstring>
#include <stdexcept>

namespace render::text {

namespace {

FT_Library lib(void* library) {
  return static_cast<FT_Library>(library);
}

// Light hinting keeps the shapes true and aligns them vertically only, which suits small CJK text.
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT;

// Copies row by row because FreeType's pitch, the step between rows, can differ from the width;
// the result is tightly packed. Expects one byte of coverage per pixel, as the normal render mode
// gives.
GlyphBitmap copyBitmap(const FT_Bitmap& bitmap, int left, int top) {
  GlyphBitmap out;
  out.width = static_cast<int>(bitmap.width);
  out.height = static_cast<int>(bitmap.rows);
  out.left = left;
  out.top = top;
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  for (int row = 0; row < out.height; ++row) {
    std::memcpy(out.pixels.data() + static_cast<size_t>(row) * out.width,
                bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch, out.width);
  }
  return out;
}

}  // namespace

// An open face with the size last set on it; 0 means none yet.
struct FontSet::Face {
  FT_Face face = nullptr;
  int pixelSize = 0;
};

FontSet::FontSet(const std::vector<FontSource>& faces) {
  if (faces.empty()) throw std::runtime_error("no font face given");
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType did not start");
  library_ = library;
  for (const FontSource& source : faces) {
    auto face = std::make_unique<Face>();
    if (FT_New_Face(library, source.path.c_str(), source.faceIndex, &face->face) != 0) {
      throw std::runtime_error("cannot open font " + source.path);
    }
    faces_.push_back(std::move(face));
  }
}

FontSet::~FontSet() {
  // Faces go before the library, since closing the library also destroys the faces still open in
  // it.
  for (auto& face : faces_) FT_Done_Face(face->face);
  faces_.clear();
  if (library_) FT_Done_FreeType(lib(library_));
}

std::unique_ptr<FontSet> FontSet::system(bool bold) {
  std::vector<FontSource> faces;
  for (const char* family : {"Noto Sans CJK SC", "WenQuanYi Micro Hei"}) {
    if (auto source = findFontFamily(family, bold)) faces.push_back(*source);
  }
  if (faces.empty()) {
    throw std::runtime_error("neither Noto Sans CJK SC nor WenQuanYi Micro Hei is installed");
  }
  return std::make_unique<FontSet>(faces);
}

std::string FontSet::familyName(uint16_t face) const {
  const char* name = faces_.at(face)->face->family_name;
  return name ? name : "";
}

uint32_t FontSet::glyphIndex(uint16_t face, char32_t codePoint) const {
  return FT_Get_Char_Index(faces_.at(face)->face, codePoint);
}

// The first face that has the character wins, so the order given to the constructor is the order
// of preference. Index 0 is FreeType's missing glyph, so a character found nowhere shows as that
// of the first face.
GlyphRef FontSet::resolve(char32_t codePoint) const {
  for (uint16_t i = 0; i < faces_.size(); ++i) {
    if (uint32_t glyph = glyphIndex(i, codePoint)) return {i, glyph};
  }
  return {0, 0};
}

void FontSet::setSize(Face& face, int pixelSize) {
  if (face.pixelSize == pixelSize) return;
  FT_Set_Pixel_Sizes(face.face, 0, static_cast<FT_UInt>(pixelSize));
  face.pixelSize = pixelSize;
}

float FontSet::advance(GlyphRef glyph, int pixelSize) {
  // Face in the top 16 bits, size in the next 16, glyph in the low 32, so the three cannot
  // overlap.
  const uint64_t key =
      (uint64_t{glyph.face} << 48) | (uint64_t(pixelSize & 0xFFFF) << 32) | glyph.glyph;
  if (auto it = advances_.find(key); it != advances_.end()) return it->second;
  Face& face = *faces_.at(glyph.face);
  setSize(face, pixelSize);
  float advance = 0;
  if (FT_Load_Glyph(face.face, glyph.glyph, kLoadFlags) == 0) {
    // The linear advance is unhinted 16.16 fixed point: 688128 becomes 10.5 px. A glyph that fails
    // to load keeps 0, and that is cached too.
    advance = static_cast<float>(face.face->glyph->linearHoriAdvance) / 65536.0f;
  }
  advances_.emplace(key, advance);
  return advance;
}

GlyphBitmap FontSet::rasterise(GlyphRef glyph, int pixelSize, int outlinePx) {
  Face& face = *faces_.at(glyph.face);
  setSize(face, pixelSize);
  if (FT_Load_Glyph(face.face, glyph.glyph, kLoadFlags) != 0) return {};
  FT_GlyphSlot slot = face.face->glyph;
  if (outlinePx <= 0) {
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};
    return copyBitmap(slot->bitmap, slot->bitmap_left, slot->bitmap_top);
  }

  FT_Glyph shape = nullptr;
  if (FT_Get_Glyph(slot, &shape) != 0) return {};
  FT_Stroker stroker = nullptr;
  FT_Stroker_New(lib(library_), &stroker);
  // The radius is in 1/64 px, so an outline of 2 px is passed as 128.
  FT_Stroker_Set(stroker, outlinePx * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  GlyphBitmap out;
  // Takes the outside border only, which gives the glyph's shape grown by the outline. Each call,
  // on success, frees the old glyph and puts the new one in shape, so the single FT_Done_Glyph
  // below releases whichever is left.
  if (FT_Glyph_StrokeBorder(&shape, stroker, false, true) == 0 &&
      FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(shape);
    out = copyBitmap(bitmap->bitmap, bitmap->left, bitmap->top);
  }
  FT_Stroker_Done(stroker);
  FT_Done_Glyph(shape);
  return out;
}

}  // namespace render::text
