#include "engine/backends/freetype_fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/log.h"

namespace engine {

FreeTypeFonts::FreeTypeFonts() {
  if (FT_Init_FreeType(&m_library) != 0) throw std::bad_alloc();
}

FreeTypeFonts::~FreeTypeFonts() { FT_Done_FreeType(m_library); }

float FreeTypeFonts::Advance(const std::filesystem::path& font, char32_t character) {
  const FT_Face face = Face(font);
  if (!face || FT_Load_Char(face, character, FT_LOAD_NO_SCALE) != 0) return 0;
  return static_cast<float>(face->glyph->metrics.horiAdvance) / face->units_per_EM;
}

GlyphBitmap FreeTypeFonts::Rasterize(const std::filesystem::path& font, char32_t character, int emPixels) {
  const FT_Face face = Face(font);
  if (!face || FT_Set_Pixel_Sizes(face, 0, emPixels) != 0 ||
      FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    return {};
  }
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  GlyphBitmap glyph{.width = static_cast<int>(bitmap.width),
                    .height = static_cast<int>(bitmap.rows),
                    .left = face->glyph->bitmap_left,
                    .top = face->glyph->bitmap_top,
                    .coverage = {}};
  for (int row = 0; row < glyph.height; ++row) {
    const unsigned char* pixels = bitmap.buffer + row * bitmap.pitch;
    glyph.coverage.insert(glyph.coverage.end(), pixels, pixels + glyph.width);
  }
  return glyph;
}

FT_Face FreeTypeFonts::Face(const std::filesystem::path& font) {
  const auto [entry, isNew] = m_faces.try_emplace(font, nullptr);
  if (isNew && FT_New_Face(m_library, font.c_str(), 0, &entry->second) != 0) {
    Log("Could not load the font %s", font.string());
    entry->second = nullptr;
  }
  return entry->second;
}

}  // namespace engine
