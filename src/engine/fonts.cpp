/*
 * Asks the font port for each advance and picture once, keeps the answers, and packs the pictures
 * into square pages. A letter that a face lacks goes to FindGlyph and on to the map in GetGlyph,
 * and only a miss there rasterizes and packs. Nothing is evicted, and adding to the maps and
 * deques moves no element, so the fonts, glyphs, faces and pages handed out by reference or
 * pointer stay good while the cache grows.
 */
#include "engine/fonts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr int kPageSize = 2048;
// Blank pixels drawn round each glyph, so that its edges stay smooth between pixels.
constexpr int kMargin = 1;

// The index lies from bit 48 up, the size in bits 32 to 47 and the character below, so sizes must
// stay under 65536. Advances are in ems and leave the size 0.
std::uint64_t KeyOf(const Font& font, char32_t character, int emPixels = 0) {
  return std::uint64_t{font.index} << 48 | static_cast<std::uint64_t>(emPixels) << 32 | character;
}

float OutlinePixels(float outline, int emPixels) {
  return std::max(outline, 0.0f) * static_cast<float>(emPixels);
}

}  // namespace

void Fonts::Register(std::string name, std::filesystem::path file) {
  // Counts from 1, as index 0 belongs to the nameless font that Find returns while none is
  // registered.
  m_fonts.push_back({std::move(name), std::move(file), static_cast<unsigned>(m_fonts.size()) + 1});
  std::array<float, kPlainLetters> unknown;
  unknown.fill(std::numeric_limits<float>::quiet_NaN());
  m_plainAdvances.resize(m_fonts.back().index + 1, unknown);
}

const Font& Fonts::Find(std::string_view name) const {
  static const Font kNoFont;
  const auto found = std::ranges::find(m_fonts, name, &Font::name);
  if (found != m_fonts.end()) return *found;
  return m_fonts.empty() ? kNoFont : m_fonts.front();
}

float Fonts::FindAdvance(const Font& font, char32_t character) {
  if (character < kPlainLetters && font.index < m_plainAdvances.size()) {
    return m_plainAdvances[font.index][character] = m_port.Advance(font.file, character);
  }
  const auto [entry, isNew] = m_advances.try_emplace(KeyOf(font, character));
  if (isNew) entry->second = m_port.Advance(font.file, character);
  return entry->second;
}

const Glyph& Fonts::GetGlyph(const Font& font, char32_t character, int emPixels, float outline) {
  const float outlinePixels = OutlinePixels(outline, emPixels);
  // Outlines that round to the same 64th of a pixel share a picture: 0.09 ems at 32 pixels is 2.88
  // pixels, kept as 184.
  const auto [entry, isNew] =
      m_glyphs.try_emplace(GlyphKey{KeyOf(font, character, emPixels), std::lround(outlinePixels * 64)});
  // Blank glyphs are stored too, so a space is rasterized just once per key.
  if (isNew) entry->second = Pack(m_port.Rasterize(font.file, character, emPixels, outlinePixels), emPixels);
  return entry->second;
}

Fonts::Face& Fonts::GetFace(const Font& font, int emPixels, float outline) {
  const GlyphKey key{KeyOf(font, 0, emPixels), std::lround(OutlinePixels(outline, emPixels) * 64)};
  std::unique_ptr<Face>& face = m_faces[key];
  if (!face) face.reset(new Face(*this, font, emPixels, outline));
  return *face;
}

const Glyph& Fonts::Face::FindGlyph(char32_t character) {
  const Glyph& glyph = m_fonts.GetGlyph(m_font, character, m_emPixels, m_outline);
  if (character >= kPlainLetters) return glyph;
  m_known.set(character);
  return m_plain[character] = glyph;
}

Glyph Fonts::Pack(const GlyphBitmap& bitmap, int emPixels) {
  if (bitmap.coverage.empty()) return {};
  const int width = bitmap.width + 2 * kMargin;
  const int height = bitmap.height + 2 * kMargin;

  // A full shelf gives way to one below the tallest glyph so far: after glyphs 20 and 30 rows
  // high, it starts 30 rows down.
  if (m_shelfX + width > kPageSize) {
    m_shelfX = 0;
    m_shelfY = m_pages.back().usedRows;
  }
  // Tested after the shelf has moved, since that may have left too few rows.
  if (m_pages.empty() || m_shelfY + height > kPageSize) {
    Texture& fresh = m_pages.emplace_back();
    fresh.pageSize = kPageSize;
    // Zeroes every pixel, so the margins need no drawing later.
    fresh.coverage.resize(std::size_t{kPageSize} * kPageSize * Texture::kGlyphChannels);
    m_shelfX = m_shelfY = 0;
  }

  Texture& page = m_pages.back();
  const bool outlined = !bitmap.outline.empty();
  for (int row = 0; row < bitmap.height; ++row) {
    std::uint8_t* pixel = &page.coverage[((m_shelfY + kMargin + row) * kPageSize + m_shelfX + kMargin) *
                                         Texture::kGlyphChannels];
    for (int column = 0; column < bitmap.width; ++column, pixel += Texture::kGlyphChannels) {
      const std::size_t at = row * bitmap.width + column;
      pixel[0] = bitmap.coverage[at];
      pixel[1] = outlined ? bitmap.outline[at] : 0;
    }
  }
  page.usedRows = std::max(page.usedRows, m_shelfY + height);
  ++page.revision;

  const float em = 1.0f / static_cast<float>(emPixels);
  const Vec2 corner{m_shelfX, m_shelfY};
  const Vec2 size{width, height};
  m_shelfX += width;
  // The margin widens the area too, or the letter would shrink: a bitmap 20 rows high with top 20
  // gets height 22 and starts at 20 + 1 - 22 = -1 pixel.
  return {
      .page = &page,
      .pixels = {corner.x, corner.y, size.x, size.y},
      .area = {Vec2{bitmap.left - kMargin, bitmap.top + kMargin - height} * em, {size.x * em, size.y * em}}};
}

}  // namespace engine
