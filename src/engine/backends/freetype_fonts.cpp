/*
 * Measures single characters and turns them into coverage bitmaps, with an outline round them when
 * one is asked for. Face opens a font file once and keeps the result; Advance reads unscaled
 * metrics from it, while Rasterize sets its pixel size before each load. Without an outline the
 * rendered slot is copied out at once; with one, the shape is taken out of the slot, rendered,
 * grown by the stroker and rendered again, and the two are merged. Faces, their glyph slots and
 * the stroker are shared between calls, so calls must not overlap.
 */
#include "engine/backends/freetype_fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/log.h"

namespace engine {
namespace {

struct GlyphDeleter {
  void operator()(FT_Glyph glyph) const { FT_Done_Glyph(glyph); }
};
using GlyphHandle = std::unique_ptr<FT_GlyphRec_, GlyphDeleter>;

GlyphBitmap FromBitmap(const FT_Bitmap& bitmap, int left, int top) {
  GlyphBitmap glyph{.width = static_cast<int>(bitmap.width),
                    .height = static_cast<int>(bitmap.rows),
                    .left = left,
                    .top = top,
                    .coverage = {},
                    .outline = {}};
  for (int row = 0; row < glyph.height; ++row) {
    // The pitch may be wider than the row, so rows are copied one by one and end up packed without
    // gaps.
    const unsigned char* pixels = bitmap.buffer + row * bitmap.pitch;
    glyph.coverage.insert(glyph.coverage.end(), pixels, pixels + glyph.width);
  }
  return glyph;
}

// Renders a copy of the glyph; the shape itself is kept.
GlyphBitmap Render(FT_Glyph shape) {
  FT_Glyph copy = nullptr;
  if (FT_Glyph_Copy(shape, &copy) != 0) return {};
  const bool rendered = FT_Glyph_To_Bitmap(&copy, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
  // The conversion swaps the pointer for a new glyph when it succeeds and leaves it alone when it
  // fails, so ownership is taken only after it.
  const GlyphHandle owned(copy);
  if (!rendered) return {};
  const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(copy);
  return FromBitmap(bitmap->bitmap, bitmap->left, bitmap->top);
}

// `grown` covers the letter and its outline; the pixels become those of both together.
GlyphBitmap Combine(const GlyphBitmap& letter, const GlyphBitmap& grown) {
  // Tops count upwards from the baseline. A letter of 8 by 10 at left 1, top 10 and a grown one of
  // 12 by 14 at left -1, top 12 share a box of 12 by 14 at -1, 12; the letter's first pixel lands
  // at 2 * 12 + 2 = 26.
  const int left = std::min(letter.left, grown.left);
  const int top = std::max(letter.top, grown.top);
  const int right = std::max(letter.left + letter.width, grown.left + grown.width);
  const int bottom = std::min(letter.top - letter.height, grown.top - grown.height);
  GlyphBitmap both{
      .width = right - left, .height = top - bottom, .left = left, .top = top, .coverage = {}, .outline = {}};
  const auto size = static_cast<std::size_t>(both.width) * both.height;
  both.coverage.resize(size);
  both.outline.resize(size);
  const auto paint = [&](const GlyphBitmap& part, std::vector<std::uint8_t>& into) {
    for (int row = 0; row < part.height; ++row) {
      for (int column = 0; column < part.width; ++column) {
        std::uint8_t& pixel = into[(top - part.top + row) * both.width + part.left - left + column];
        pixel = std::max(pixel, part.coverage[row * part.width + column]);
      }
    }
  };
  paint(letter, both.coverage);
  // The outline runs under the whole letter, so that no gap shows between the two.
  paint(letter, both.outline);
  paint(grown, both.outline);
  return both;
}

}  // namespace

FreeTypeFonts::FreeTypeFonts() {
  if (FT_Init_FreeType(&m_library) != 0) throw std::bad_alloc();
  if (FT_Stroker_New(m_library, &m_stroker) != 0) {
    // A constructor that throws gets no destructor call, so the library is freed by hand.
    FT_Done_FreeType(m_library);
    throw std::bad_alloc();
  }
}

FreeTypeFonts::~FreeTypeFonts() {
  // The stroker uses the library's memory, so it goes first.
  FT_Stroker_Done(m_stroker);
  FT_Done_FreeType(m_library);
}

float FreeTypeFonts::Advance(const std::filesystem::path& font, char32_t character) {
  const FT_Face face = Face(font);
  // Unscaled metrics are in font units, so the result is in ems whatever size Rasterize last set:
  // 1024 of 2048 units give 0.5.
  if (!face || FT_Load_Char(face, character, FT_LOAD_NO_SCALE) != 0) return 0;
  return static_cast<float>(face->glyph->metrics.horiAdvance) / face->units_per_EM;
}

GlyphBitmap FreeTypeFonts::Rasterize(const std::filesystem::path& font, char32_t character, int emPixels,
                                     float outlinePixels) {
  const FT_Face face = Face(font);
  if (!face || FT_Set_Pixel_Sizes(face, 0, emPixels) != 0) return {};
  if (outlinePixels <= 0) {
    const bool rendered =
        FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0;
    return rendered ? FromBitmap(face->glyph->bitmap, face->glyph->bitmap_left, face->glyph->bitmap_top)
                    : GlyphBitmap{};
  }

  FT_Glyph shape = nullptr;
  if (FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(face->glyph, &shape) != 0) {
    return {};
  }
  const GlyphHandle letter(shape);
  const GlyphBitmap ink = Render(letter.get());
  // A space has no pixels and so gets no outline.
  if (ink.coverage.empty()) return {};

  // The outer border of a stroke round every contour is the letter grown by the radius, its counters
  // narrowed as much: an outline of even width, round at the corners.
  FT_Glyph grown = nullptr;
  if (FT_Glyph_Copy(letter.get(), &grown) != 0) return ink;
  // The radius is in 64ths of a pixel: 1.5 pixels become 96.
  FT_Stroker_Set(m_stroker, std::lround(outlinePixels * 64), FT_STROKER_LINECAP_ROUND,
                 FT_STROKER_LINEJOIN_ROUND, 0);
  const bool stroked = FT_Glyph_StrokeBorder(&grown, m_stroker, false, true) == 0;
  const GlyphHandle border(grown);
  if (!stroked) return ink;
  const GlyphBitmap outline = Render(border.get());
  return outline.coverage.empty() ? ink : Combine(ink, outline);
}

FT_Face FreeTypeFonts::Face(const std::filesystem::path& font) {
  const auto [entry, isNew] = m_faces.try_emplace(font, nullptr);
  // A failed font stays in the map as null, so it is tried and logged once.
  if (isNew && FT_New_Face(m_library, font.c_str(), 0, &entry->second) != 0) {
    Log("Could not load the font %s", font.string());
    entry->second = nullptr;
  }
  return entry->second;
}

}  // namespace engine
