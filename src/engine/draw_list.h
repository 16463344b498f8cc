// What a scene looks like, flattened into textured quads for a renderer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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

// What a node put into a list when it was last drawn, so that a picture in which it would put the same again
// can leave those quads where they are (`DrawList::Reuse`).
struct KeptQuads {
  std::uint64_t region = 0;   // The number of the region that holds them; none is 0.
  std::uint64_t picture = 0;  // The list's picture in which they were put in or reused.
  std::size_t at = 0;         // From the start of the region.
  std::size_t count = 0;
  const Texture* texture = nullptr;  // Of them all; null if they use more than one.
  Transform toScreen;
};

// A list is kept from one picture to the next, and so are the quads in it. A node that draws what it drew in
// the picture before, at the same place in the list, leaves its quads there and only counts them in; in a
// battle, where most nodes stand still from one picture to the next, that is most of the quads. The quads are
// held in regions: the picture's nodes in one, and the children of each node with many of them in one of
// their own, so that a node that comes, goes or changes its number of quads moves only those after it in its
// region, not every one after it in the picture. Regions lie anywhere in the list's storage, with room to
// grow: a renderer uploads the storage whole and draws the batches, each of which lies in one region.
class DrawList {
 public:
  // A place in the current region, as `Marked` gives it.
  struct Mark {
    std::size_t at;
  };

  DrawList();

  // Starts the next picture.
  void Clear();

  void Add(const Texture& texture, const Quad& quad) {
    if (m_next == m_end) Grow(1);
    StartRun(texture);
    ++m_batches.back().quadCount;
    m_quads[m_next++] = quad;
  }
  // Copies quads of one texture, each moved by `offset`.
  void Append(const Texture& texture, std::span<const Quad> quads, Vec2 offset);
  // Stretches `pixels` over `area`, which `toScreen` places.
  void Add(const Texture& texture, const PixelRect& pixels, const Rect& area, const Transform& toScreen,
           Color tint = {}, Color outline = {});
  // Paints a frame at its own size. The empty frame paints nothing.
  void Add(const Frame& frame, const Transform& toScreen, const Color& tint = {});
  // Stretches `part` of a frame over `area`.
  void Add(const Frame& frame, const Rect& part, const Rect& area, const Transform& toScreen);

  // The quads that follow, until LeaveRegion, go into the region of `owner`.
  void EnterRegion(const void* owner);
  void LeaveRegion();

  // If the quads that `kept` remembers lie where the next ones would go, and were drawn in the picture before
  // for the same `toScreen`, draws them again as they are and says so. The node that keeps them forgets them
  // (`KeptQuads{}`) when anything else that it draws them from changes.
  bool Reuse(KeptQuads& kept, const Transform& toScreen);
  Mark Marked() const { return {m_next - m_base}; }
  // Remembers what was put in since `mark`, for `toScreen`.
  void Remember(KeptQuads& kept, Mark mark, const Transform& toScreen) const;

  const std::optional<Rect>& Clip() const { return m_clip; }
  void SetClip(const std::optional<Rect>& clip) { m_clip = clip; }

  // What the batches point into, kept quads and room to grow among them.
  std::span<const Quad> Storage() const { return m_quads; }
  const std::vector<Batch>& Batches() const { return m_batches; }
  // The quads that the batches draw, in order.
  std::vector<Quad> Drawn() const;
  std::size_t QuadCount() const;

 private:
  struct Region {
    const void* owner;
    std::uint64_t number;
    std::size_t base;
    std::size_t capacity;
    std::size_t used = 0;       // In the picture under way, or the last one that entered it.
    std::uint64_t picture = 0;  // The last that entered it.
  };

  // Ends the last run unless it is of this texture and clip, and the next quad follows it in its region: two
  // regions may lie side by side, but one moves without the other. The new run is written where it lies: a
  // run made whole on the stack and copied there is written in pieces and read back whole, which waits.
  void StartRun(const Texture& texture) {
    const Batch* last = m_batches.empty() ? nullptr : &m_batches.back();
    if (!last || last->texture != &texture || last->clip != m_clip || last->firstQuad < m_base ||
        last->firstQuad + last->quadCount != m_next) {
      Batch& run = m_batches.emplace_back();
      run.texture = &texture;
      run.clip = m_clip;
      run.firstQuad = m_next;
    }
  }
  // Makes room for `more` quads in the current region, moving it to the end of the storage if it must.
  void Grow(std::size_t more);
  // Makes `region` the current one, from its start.
  void Open(std::size_t region);
  // Packs the regions that the last picture used, with room to grow, and forgets the others.
  void Compact();

  std::vector<Quad> m_quads;
  std::vector<Batch> m_batches;
  std::optional<Rect> m_clip;
  std::vector<Region> m_regions;
  std::vector<std::size_t> m_entered;  // The regions entered and not yet left, the current one last.
  std::uint64_t m_picture = 0;
  std::uint64_t m_regionNumber = 0;  // The current region's, which every node that keeps its quads compares.
  // The current region's start and end, and where the next quad goes in it, in the storage.
  std::size_t m_base = 0;
  std::size_t m_end = 0;
  std::size_t m_next = 0;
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
