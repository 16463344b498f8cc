// What a scene looks like, flattened into textured quads for a renderer.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/geometry.h"
#include "engine/texture.h"

namespace engine {

struct Vertex {
  Vec2 position;  // Design units on the screen.
  Vec2 texel;     // Pixels from the texture's top left corner.
  Color tint = {};
  std::uint8_t alpha = 255;
  Color outline = {};  // Of the letters on a page of glyphs.
};

// Corners in order round the edge: the triangles are 0 1 2 and 0 2 3.
using Quad = std::array<Vertex, 4>;

// Where a quad's corners lie: the bottom left one, and the edges from it.
struct QuadEdges {
  Vec2 corner;
  Vec2 across;
  Vec2 up;

  // Of `area` as `toScreen` places it.
  static QuadEdges Of(const Rect& area, const Transform& toScreen) {
    return {.corner = toScreen.Apply(area.origin),
            .across = Vec2{toScreen.a, toScreen.b} * area.size.width,
            .up = Vec2{toScreen.c, toScreen.d} * area.size.height};
  }
  // Puts the corners into the quad in its order round the edge.
  void PlaceIn(Quad& quad) const {
    quad[0].position = corner;
    quad[1].position = corner + across;
    quad[2].position = corner + across + up;
    quad[3].position = corner + up;
  }
};

// A quad that shows `pixels` of its texture, the right way up, before its corners are placed.
inline Quad TexturedQuad(const PixelRect& pixels, Color tint, Color outline) {
  const float right = pixels.x + pixels.width;
  const float bottom = pixels.y + pixels.height;
  const auto vertex = [&](Vec2 texel) { return Vertex{{}, texel, tint, 255, outline}; };
  return {vertex({pixels.x, bottom}), vertex({right, bottom}), vertex({right, pixels.y}),
          vertex({pixels.x, pixels.y})};
}

// A run of quads that one draw call can paint.
struct Batch {
  const Texture* texture = nullptr;
  std::optional<Rect> clip;
  std::size_t firstQuad = 0;
  std::size_t quadCount = 0;
};

class DrawList {
 public:
  void Clear();

  void Add(const Texture& texture, const Quad& quad);
  // Copies quads of one texture, each moved by `offset`.
  void Append(const Texture& texture, std::span<const Quad> quads, Vec2 offset);
  // Stretches `pixels` over `area`, which `toScreen` places.
  void Add(const Texture& texture, const PixelRect& pixels, const Rect& area, const Transform& toScreen,
           Color tint = {}, Color outline = {});
  // Paints a frame at its own size. The empty frame paints nothing.
  void Add(const Frame& frame, const Transform& toScreen, Color tint = {});
  // Stretches `part` of a frame over `area`.
  void Add(const Frame& frame, const Rect& part, const Rect& area, const Transform& toScreen);

  const std::optional<Rect>& Clip() const { return m_clip; }
  void SetClip(const std::optional<Rect>& clip) { m_clip = clip; }

  const std::vector<Quad>& Quads() const { return m_quads; }
  const std::vector<Batch>& Batches() const { return m_batches; }

 private:
  // Ends the last run unless it is of this texture and clip.
  void StartRun(const Texture& texture) {
    if (m_batches.empty() || m_batches.back().texture != &texture || m_batches.back().clip != m_clip) {
      m_batches.push_back({.texture = &texture, .clip = m_clip, .firstQuad = m_quads.size()});
    }
  }

  std::vector<Quad> m_quads;
  std::vector<Batch> m_batches;
  std::optional<Rect> m_clip;
};

// One frame: `scene` on black and, during a transition, `veil` on black blended over it as a whole.
struct Picture {
  Size winSize;
  DrawList scene;
  DrawList veil;
  float veilOpacity = 0;
  // Every picture file loaded so far, so that a renderer can upload them before they are first shown.
  std::vector<const Texture*> textures;
};

}  // namespace engine
