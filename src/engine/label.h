// A line or a box of UTF-8 text, anchored at its centre.
//
//   Add<Label>({.at = place, .z = 30}, "0", TextStyle{.size = 27, .color = kYellow});
//
// Setting a text is cheap: a label is laid out only when it has changed and is drawn or measured. Its
// letters' quads are made then too, and kept while only its place changes, so that a label that moves costs
// little more to draw than copying them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw_list.h"
#include "engine/fonts.h"
#include "engine/node.h"

namespace engine {

enum class TextAlign { kLeft, kCenter };

struct TextStyle {
  float size = 30;  // The em, in design units.
  Color color = {};
  // With a box the text wraps at its width and is centred in its height, and the box is the content size.
  Size box = {};
  TextAlign align = TextAlign::kCenter;
  std::string_view font = {};  // Empty for the default font.
  // For text that must be read over a busy picture.
  std::optional<Color> outline = {};
};

class Label : public Node {
 public:
  Label(std::string_view text, const TextStyle& style);

  const std::string& Text() const { return m_text; }
  void SetText(std::string_view text);
  void SetBox(Size box);

  Size ContentSize() const override;
  // What the lines take up, whatever the box.
  Size TextSize() const { return CurrentLayout().extent.size; }
  // Where each line lies in the label's content, from the top line down: as wide as its letters' advances, as
  // tall as the line's spacing.
  const std::vector<Rect>& LineBoxes() const { return CurrentLayout().lines; }

 protected:
  void Draw(DrawList& list, const Transform& toScreen) const override;
  std::optional<Sighting> Describe() const override;

 private:
  struct Letter {
    char32_t character;
    Vec2 pen;
    const Glyph* glyph;
  };
  // Letters in a row whose glyphs share a page, and so one run of the draw list.
  struct Run {
    const Texture* page;
    std::size_t first;
    std::size_t count;
  };
  struct Layout {
    std::vector<Letter> letters;
    Rect extent;  // What the lines take up.
    std::vector<Rect> lines;
    int emPixels = 0;             // The size at which the letters' glyphs were fetched.
    Fonts::Face* face = nullptr;  // Their face at that size, in which a new text's letters are found.
    bool stale = true;

    // The inked letters' quads, for a scale and rotation and the screen's density, placed as if the label
    // stood at the origin: drawing adds its place.
    pool::Vector<Quad> quads;
    pool::Vector<Run> runs;
    std::optional<Transform> quadsMadeFor;
    float pixelsPerUnit = 0;
  };

  Layout& CurrentLayout() const { return m_layout.stale ? LayOut() : m_layout; }
  Layout& LayOut() const;
  void MakeQuads(Layout& layout, const Transform& linear, float pixelsPerUnit) const;

  // What it drew last, for the screen's density then. First, where the walk that draws it has asked for the
  // node's first lines.
  mutable KeptQuads m_kept;
  mutable float m_keptPixelsPerUnit = 0;
  std::string m_text;
  TextStyle m_style;
  const Font& m_font;
  mutable Layout m_layout;
};

}  // namespace engine
