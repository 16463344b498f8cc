#include "engine/label.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <memory_resource>
#include <span>
#include <utility>

#include "engine/director.h"

namespace engine {
namespace {

// In ems.
constexpr float kLineHeight = 1.15f;
constexpr float kBaseline = 0.23f;  // Above the bottom of the line.
// Round the letters of an outlined label. The glyph holds its outline, so such a letter is still one quad.
constexpr float kOutlineWidth = 0.09f;

constexpr float kLargestGlyph = 320;  // Pixels to the em.

// Room for the characters, pens and lines of a text of some 200 letters.
constexpr std::size_t kScratchBytes = 2048;

std::pmr::u32string DecodeUtf8(std::string_view text, std::pmr::memory_resource& memory) {
  std::pmr::u32string characters(&memory);
  characters.reserve(text.size());
  for (const char byte : text) {
    const auto bits = static_cast<unsigned char>(byte);
    const int leadingOnes = std::countl_one(bits);
    const char32_t payload = bits & (0x7F >> leadingOnes);
    if (leadingOnes == 1 && !characters.empty()) {
      characters.back() = characters.back() << 6 | payload;
    } else {
      characters.push_back(payload);
    }
  }
  return characters;
}

bool IsSpace(char32_t character) { return character == U' ' || character == U'\u3000'; }

struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;
};

// Breaks at the last space that fits, or inside a word that is wider than the box by itself.
std::pmr::vector<Line> BreakLines(const std::pmr::u32string& text, const std::pmr::vector<float>& pens,
                                  float maxWidth) {
  std::pmr::vector<Line> lines(text.get_allocator());
  std::size_t begin = 0;
  std::size_t lastSpace = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U'\n') {
      lines.push_back({begin, i});
      begin = i + 1;
    } else if (IsSpace(text[i])) {
      lastSpace = i;
    } else if (i > begin && pens[i + 1] - pens[begin] > maxWidth) {
      const bool atSpace = lastSpace > begin;
      lines.push_back({begin, atSpace ? lastSpace : i});
      begin = atSpace ? lastSpace + 1 : i;
    }
  }
  lines.push_back({begin, text.size()});
  return lines;
}

// Glyphs come in steps of a half octave, so that a zoom or a resized window fills the cache only so far.
int GlyphPixels(float size, float pixelsPerUnit) {
  float density = 0.5f;
  while (density * 1.1f < pixelsPerUnit && size * density < kLargestGlyph) density *= std::sqrt(2.0f);
  return static_cast<int>(std::lround(std::clamp(size * density, 1.0f, kLargestGlyph)));
}

}  // namespace

Label::Label(std::string_view text, const TextStyle& style)
    : m_text(text), m_style(style), m_font(Director::Get().GetFonts().Find(style.font)) {
  SetAnchor(kAnchorCenter);
}

void Label::SetText(std::string_view text) {
  if (m_text == text) return;
  m_text = text;
  m_layout.stale = true;
  m_kept = {};
}

void Label::SetBox(Size box) {
  m_style.box = box;
  m_layout.stale = true;
  m_kept = {};
}

Size Label::ContentSize() const { return m_style.box != Size{} ? m_style.box : CurrentLayout().extent.size; }

Label::Layout& Label::LayOut() const {
  m_layout.stale = false;

  // A unit's label is laid out again whenever its hit points change, a few each frame, so what the layout
  // works with lies on the stack unless the text is long, and the letters' glyphs are found in the face that
  // the label was last drawn with, without a search for it.
  std::array<std::byte, kScratchBytes> scratch;
  std::pmr::monotonic_buffer_resource memory(scratch.data(), scratch.size());
  Fonts& fonts = Director::Get().GetFonts();
  const std::pmr::u32string text = DecodeUtf8(m_text, memory);
  std::pmr::vector<float> pens(text.size() + 1, &memory);  // As if it were all one line.
  for (std::size_t i = 0; i < text.size(); ++i) {
    pens[i + 1] = pens[i] + fonts.Advance(m_font, text[i]) * m_style.size;
  }

  const bool boxed = m_style.box != Size{};
  const std::pmr::vector<Line> lines =
      BreakLines(text, pens, boxed ? m_style.box.width : std::numeric_limits<float>::infinity());
  const auto widthOf = [&](const Line& line) { return pens[line.end] - pens[line.begin]; };
  const float lineHeight = m_style.size * kLineHeight;
  const Size extent{widthOf(std::ranges::max(lines, {}, widthOf)),
                    lineHeight * static_cast<float>(lines.size())};
  const Size box = boxed ? m_style.box : extent;
  const auto indentOf = [&](float width) {
    return m_style.align == TextAlign::kLeft ? 0 : (box.width - width) / 2;
  };

  m_layout.extent = {{indentOf(extent.width), (box.height - extent.height) / 2}, extent};
  m_layout.quadsMadeFor.reset();
  m_layout.letters.clear();
  m_layout.letters.reserve(text.size());
  m_layout.lines.clear();
  float baseline = m_layout.extent.Top() + m_style.size * kBaseline;
  for (const Line& line : lines) {
    baseline -= lineHeight;
    m_layout.lines.push_back(
        {{indentOf(widthOf(line)), baseline - m_style.size * kBaseline}, {widthOf(line), lineHeight}});
    const float shift = indentOf(widthOf(line)) - pens[line.begin];
    for (std::size_t i = line.begin; i < line.end; ++i) {
      if (text[i] <= U' ') continue;
      const Glyph* glyph = m_layout.face ? &m_layout.face->GetGlyph(text[i]) : nullptr;
      m_layout.letters.push_back({text[i], {pens[i] + shift, baseline}, glyph});
    }
  }
  return m_layout;
}

// The letters' quads depend only on the text and on the label's scale and rotation on the screen, so a label
// that only moves adds its place to each corner. Kept or made anew, its quads are the same to the bit. A
// label that stands still, with the same text, leaves them in the list as they are.
void Label::Draw(DrawList& list, const Transform& toScreen) const {
  const float pixelsPerUnit = Director::Get().PixelsPerUnit();
  if (m_keptPixelsPerUnit == pixelsPerUnit && list.Reuse(m_kept, toScreen)) return;

  Layout& layout = CurrentLayout();
  const Transform linear{.a = toScreen.a, .b = toScreen.b, .c = toScreen.c, .d = toScreen.d};
  const std::optional<Transform>& madeFor = layout.quadsMadeFor;
  if (!madeFor || madeFor->a != linear.a || madeFor->b != linear.b || madeFor->c != linear.c ||
      madeFor->d != linear.d || layout.pixelsPerUnit != pixelsPerUnit) {
    MakeQuads(layout, linear, pixelsPerUnit);
  }

  const DrawList::Mark mark = list.Marked();
  const Vec2 place{toScreen.tx, toScreen.ty};
  for (const Run& run : layout.runs) {
    list.Append(*run.page, std::span(layout.quads).subspan(run.first, run.count), place);
  }
  list.Remember(m_kept, mark, toScreen);
  m_keptPixelsPerUnit = pixelsPerUnit;
}

void Label::MakeQuads(Layout& layout, const Transform& linear, float pixelsPerUnit) const {
  layout.quadsMadeFor = linear;
  layout.pixelsPerUnit = pixelsPerUnit;
  Director& director = Director::Get();
  const int emPixels = GlyphPixels(m_style.size, Vec2{linear.a, linear.b}.Length() * pixelsPerUnit);
  // A label that has never been drawn has no glyphs yet, nor a size for them.
  if (std::exchange(layout.emPixels, emPixels) != emPixels) {
    layout.face = &director.GetFonts().GetFace(m_font, emPixels, m_style.outline ? kOutlineWidth : 0);
    for (Letter& letter : layout.letters) letter.glyph = &layout.face->GetGlyph(letter.character);
  }

  layout.quads.clear();
  layout.runs.clear();
  // The glyph of a letter without an outline has none to colour.
  const Color outline = m_style.outline.value_or(m_style.color);
  for (const Letter& letter : layout.letters) {
    const Glyph& glyph = *letter.glyph;
    if (!glyph.page) continue;
    const Rect area{letter.pen + glyph.area.origin * m_style.size,
                    {glyph.area.size.width * m_style.size, glyph.area.size.height * m_style.size}};
    QuadEdges::Of(area, linear)
        .PlaceIn(layout.quads.emplace_back(TexturedQuad(glyph.pixels, m_style.color, outline)));
    if (layout.runs.empty() || layout.runs.back().page != glyph.page) {
      layout.runs.push_back({.page = glyph.page, .first = layout.quads.size() - 1, .count = 0});
    }
    ++layout.runs.back().count;
  }
}

std::optional<Sighting> Label::Describe() const {
  return Sighting{.text = m_text, .box = CurrentLayout().extent};
}

}  // namespace engine
