// Textures and the frames cut from them. The engine only describes them; a renderer owns the pixels.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

struct Texture {
  // A picture file with straight alpha; empty for a page of glyphs.
  std::filesystem::path file;
  bool mipmaps = false;
  bool nearest = false;

  // A page of glyphs holds two bytes a pixel, top row first: the coverage of the letter, which is drawn in
  // the tint, and that of its outline, drawn under it in the outline colour. The outline covers the
  // letter too, and is 0 for a letter drawn without one. A page grows while the game runs: `revision`
  // rises with every glyph, and only the first `usedRows` rows hold any.
  static constexpr int kGlyphChannels = 2;
  int pageSize = 0;
  std::vector<std::uint8_t> coverage;
  int usedRows = 0;
  unsigned revision = 0;
};

// Part of a texture, in pixels from its top left corner.
struct PixelRect {
  float x = 0, y = 0, width = 0, height = 0;
};

// Some pixels of a frame, and where within the frame's design size they are painted.
struct Piece {
  Texture* texture = nullptr;
  PixelRect pixels;
  Rect area;

  Vec2 TexelAt(Vec2 point) const {
    return {pixels.x + (point.x - area.Left()) / area.size.width * pixels.width,
            pixels.y + (area.Top() - point.y) / area.size.height * pixels.height};
  }
};

struct Frame {
  std::string name;
  // That of the first piece. Null in the empty frame, which has no pieces.
  Texture* texture = nullptr;
  Size size;  // In design units; a frame may be baked denser than this.
  // Clear parts are left out. Most frames are one piece; a large one is a mosaic of tiles, which may lie on
  // several textures, the pieces of each texture together.
  std::vector<Piece> pieces;
};

}  // namespace engine
