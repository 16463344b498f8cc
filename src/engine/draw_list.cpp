#include "engine/draw_list.h"

namespace engine {

void DrawList::Clear() {
  m_quads.clear();
  m_batches.clear();
  m_clip.reset();
}

void DrawList::Add(const Texture& texture, const Quad& quad) {
  StartRun(texture);
  ++m_batches.back().quadCount;
  m_quads.push_back(quad);
}

void DrawList::Append(const Texture& texture, std::span<const Quad> quads, Vec2 offset) {
  StartRun(texture);
  m_batches.back().quadCount += quads.size();
  // Moved as they are copied, while each is at hand.
  for (const Quad& quad : quads) {
    Quad& moved = m_quads.emplace_back(quad);
    for (Vertex& corner : moved) corner.position += offset;
  }
}

void DrawList::Add(const Texture& texture, const PixelRect& pixels, const Rect& area,
                   const Transform& toScreen, Color tint, Color outline) {
  Quad quad = TexturedQuad(pixels, tint, outline);
  QuadEdges::Of(area, toScreen).PlaceIn(quad);
  Add(texture, quad);
}

void DrawList::Add(const Frame& frame, const Transform& toScreen, Color tint) {
  for (const Piece& piece : frame.pieces) Add(*piece.texture, piece.pixels, piece.area, toScreen, tint);
}

void DrawList::Add(const Frame& frame, const Rect& part, const Rect& area, const Transform& toScreen) {
  if (part.size.width <= 0 || part.size.height <= 0) return;
  const Vec2 stretch{area.size.width / part.size.width, area.size.height / part.size.height};
  const Transform stretched = toScreen * Transform{.a = stretch.x,
                                                   .d = stretch.y,
                                                   .tx = area.Left() - part.Left() * stretch.x,
                                                   .ty = area.Bottom() - part.Bottom() * stretch.y};
  for (const Piece& piece : frame.pieces) {
    const std::optional<Rect> shown = part.Overlap(piece.area);
    if (!shown) continue;
    const Vec2 first = piece.TexelAt({shown->Left(), shown->Top()});
    const Vec2 last = piece.TexelAt({shown->Right(), shown->Bottom()});
    Add(*piece.texture, {first.x, first.y, last.x - first.x, last.y - first.y}, *shown, stretched);
  }
}

}  // namespace engine
