// Measures and draws glyphs with FreeType.
#pragma once

#include <map>

#include "engine/ports.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct FT_StrokerRec_;

namespace engine {

class FreeTypeFonts : public FontPort {
 public:
  FreeTypeFonts();
  FreeTypeFonts(const FreeTypeFonts&) = delete;
  FreeTypeFonts& operator=(const FreeTypeFonts&) = delete;
  ~FreeTypeFonts() override;

  float Advance(const std::filesystem::path& font, char32_t character) override;
  GlyphBitmap Rasterize(const std::filesystem::path& font, char32_t character, int emPixels,
                        float outlinePixels) override;

 private:
  // Null for a font that can't be read.
  FT_FaceRec_* Face(const std::filesystem::path& font);

  FT_LibraryRec_* m_library = nullptr;
  FT_StrokerRec_* m_stroker = nullptr;                    // Draws the outlines.
  std::map<std::filesystem::path, FT_FaceRec_*> m_faces;  // The library owns them.
};

}  // namespace engine
