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

  // A page of glyphs is white ink: one byte of coverage a pixel, top row first. It grows while the game
  // runs: `revision` rises with every glyph, and only the first `usedRows` rows hold any.
  int pageSize = 0;
  std::vector<std::uint8_t> coverage;
  int usedRows = 0;
  unsigned revision = 0;
};

// Part of a texture, in pixels from its top left corner.
struct PixelRect {
  float x = 0, y = 0, width = 0, height = 0;
};

// The clear edges of a frame that the baker left out of its texture, in design units.
struct Margins {
  float left = 0, right = 0, top = 0, bottom = 0;
};

struct Frame {
  std::string name;
  Texture* texture = nullptr;  // Null in the empty frame, which draws nothing.
  PixelRect pixels;
  Size size;  // In design units, margins included; a frame may be baked denser than this.
  Margins margins = {};

  // Where within `size` the pixels lie.
  Rect Painted() const {
    return {{margins.left, margins.bottom},
            {size.width - margins.left - margins.right, size.height - margins.top - margins.bottom}};
  }
  // The place in the texture of a point of Painted().
  Vec2 TexelAt(Vec2 point) const {
    const Rect painted = Painted();
    return {pixels.x + (point.x - painted.Left()) / painted.size.width * pixels.width,
            pixels.y + (painted.Top() - point.y) / painted.size.height * pixels.height};
  }
};

}  // namespace engine
