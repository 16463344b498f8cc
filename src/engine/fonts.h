// Fonts by name, and the cache of glyph pictures that labels draw from.
#pragma once

#include <array>
#include <bitset>
#include <cmath>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ports.h"
#include "engine/texture.h"

namespace engine {

struct Font {
  std::string name;
  std::filesystem::path file;
  unsigned index = 0;
};

struct Glyph {
  const Texture* page = nullptr;  // Null for a glyph without ink.
  PixelRect pixels;
  Rect area;  // In ems from the pen on the baseline.
};

class Fonts {
 public:
  explicit Fonts(FontPort& port) : m_port(port) {}

  // The first font registered is the default, and stands in for unknown names.
  void Register(std::string name, std::filesystem::path file);
  const Font& Find(std::string_view name) const;

  // In ems. Those of plain letters are found without a search of the cache, as a face finds their glyphs.
  float Advance(const Font& font, char32_t character) {
    if (character < kPlainLetters && font.index < m_plainAdvances.size()) {
      const float plain = m_plainAdvances[font.index][character];
      if (!std::isnan(plain)) return plain;
    }
    return FindAdvance(font, character);
  }
  // With an outline `outline` ems wide when that is above 0, drawn in the same picture as the letter.
  const Glyph& GetGlyph(const Font& font, char32_t character, int emPixels, float outline = 0);

  // One font at one size and outline, whose glyphs a label fetches one after another. A unit's label is laid
  // out again whenever its hit points change, a few each frame, so the glyphs of plain letters are found
  // without a search of the cache.
  // Below this a character is a plain letter, which a face finds in a table of its own.
  static constexpr char32_t kPlainLetters = 128;

  class Face {
   public:
    const Glyph& GetGlyph(char32_t character) {
      return character < kPlainLetters && m_known[character] ? m_plain[character] : FindGlyph(character);
    }

   private:
    friend class Fonts;
    Face(Fonts& fonts, const Font& font, int emPixels, float outline)
        : m_fonts(fonts), m_font(font), m_emPixels(emPixels), m_outline(outline) {}
    const Glyph& FindGlyph(char32_t character);

    Fonts& m_fonts;
    const Font& m_font;
    int m_emPixels;
    float m_outline;
    // Copies of the plain letters' glyphs, side by side: the digits of a label's hit points lie in a few
    // lines, where the cache's entries would lie wherever each was made.
    std::bitset<kPlainLetters> m_known;
    std::array<Glyph, kPlainLetters> m_plain{};
  };
  Face& GetFace(const Font& font, int emPixels, float outline = 0);

 private:
  struct GlyphKey {
    std::uint64_t letter;  // The font, the size and the character.
    long outline;          // In 64ths of a pixel.
    bool operator==(const GlyphKey&) const = default;
  };
  struct HashGlyphKey {
    std::size_t operator()(const GlyphKey& key) const {
      return std::hash<std::uint64_t>{}(key.letter) ^ std::hash<long>{}(key.outline) * 31;
    }
  };

  float FindAdvance(const Font& font, char32_t character);
  Glyph Pack(const GlyphBitmap& bitmap, int emPixels);

  FontPort& m_port;
  std::deque<Font> m_fonts;
  std::unordered_map<std::uint64_t, float> m_advances;
  // By the font's index, the plain letters' advances asked for so far, and NaN for the others.
  std::vector<std::array<float, kPlainLetters>> m_plainAdvances;
  std::unordered_map<GlyphKey, Glyph, HashGlyphKey> m_glyphs;  // Whose glyphs never move.
  std::unordered_map<GlyphKey, std::unique_ptr<Face>, HashGlyphKey> m_faces;

  // Glyphs fill the last page shelf by shelf.
  std::deque<Texture> m_pages;
  int m_shelfX = 0;
  int m_shelfY = 0;
};

}  // namespace engine
