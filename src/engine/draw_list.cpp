#include "engine/draw_list.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace engine {
namespace {

// The room that a new region starts with.
constexpr std::size_t kFirstCapacity = 64;
// Regions are numbered across all lists, so that quads kept in one list never pass for another's.
std::uint64_t g_regionNumbers = 0;

std::size_t PackedCapacity(std::size_t used) { return used + used / 4 + kFirstCapacity; }

// By their bits, three words at once, not six floats one by one. The same bits place the same quads; the only
// transforms that are equal in other bits, with a zero of the other sign, cost a redraw and no more.
bool SameTransform(const Transform& a, const Transform& b) {
  static_assert(sizeof(Transform) == 3 * sizeof(std::uint64_t));
  std::uint64_t differ = 0;
  for (std::size_t at = 0; at < sizeof(Transform); at += sizeof(std::uint64_t)) {
    std::uint64_t x, y;
    std::memcpy(&x, reinterpret_cast<const char*>(&a) + at, sizeof x);
    std::memcpy(&y, reinterpret_cast<const char*>(&b) + at, sizeof y);
    differ |= x ^ y;
  }
  return differ == 0;
}

}  // namespace

DrawList::DrawList() {
  m_regions.push_back({.owner = nullptr, .number = ++g_regionNumbers, .base = 0, .capacity = 0});
  m_entered.push_back(0);
  Open(0);
}

void DrawList::Clear() {
  m_regions[m_entered.back()].used = m_next - m_base;
  // Room left behind by regions that moved to grow, or by nodes no longer drawn, is packed away once the
  // storage is twice what packing would leave.
  std::size_t packed = 0;
  for (const Region& region : m_regions) {
    if (region.picture == m_picture || !region.owner) packed += PackedCapacity(region.used);
  }
  if (m_quads.size() > 2 * packed) Compact();
  ++m_picture;
  m_batches.clear();
  m_clip.reset();
  m_entered.assign(1, 0);
  Open(0);
}

void DrawList::Open(std::size_t region) {
  Region& opened = m_regions[region];
  opened.picture = m_picture;
  m_regionNumber = opened.number;
  m_base = opened.base;
  m_end = opened.base + opened.capacity;
  m_next = m_base;
}

void DrawList::Compact() {
  std::vector<Quad> packed;
  std::vector<Region> regions;
  for (Region region : m_regions) {
    if (region.picture != m_picture && region.owner) continue;
    const std::size_t base = packed.size();
    packed.insert(packed.end(), m_quads.begin() + static_cast<std::ptrdiff_t>(region.base),
                  m_quads.begin() + static_cast<std::ptrdiff_t>(region.base + region.used));
    region.base = base;
    region.capacity = PackedCapacity(region.used);
    packed.resize(base + region.capacity);
    regions.push_back(region);
  }
  m_quads = std::move(packed);
  m_regions = std::move(regions);
}

void DrawList::Grow(std::size_t more) {
  Region& region = m_regions[m_entered.back()];
  const std::size_t capacity = std::max({2 * region.capacity, m_next - m_base + more, kFirstCapacity});
  if (m_end != m_quads.size()) {
    // What this picture has put in moves with it. The quads kept beyond are of no more use: no node after
    // this one can stand where it stood in the picture before, since the region was as full as that then.
    const std::size_t base = m_quads.size();
    m_quads.resize(base + capacity);
    std::copy(m_quads.begin() + static_cast<std::ptrdiff_t>(m_base),
              m_quads.begin() + static_cast<std::ptrdiff_t>(m_next),
              m_quads.begin() + static_cast<std::ptrdiff_t>(base));
    for (Batch& batch : m_batches) {
      if (batch.firstQuad >= m_base && batch.firstQuad < m_next) batch.firstQuad += base - m_base;
    }
    m_next += base - m_base;
    m_base = base;
    region.base = base;
  }
  region.capacity = capacity;
  m_end = m_base + capacity;
  m_quads.resize(std::max(m_quads.size(), m_end));
}

void DrawList::EnterRegion(const void* owner) {
  m_regions[m_entered.back()].used = m_next - m_base;
  auto found = std::ranges::find(m_regions, owner, &Region::owner);
  if (found == m_regions.end()) {
    m_regions.push_back({.owner = owner, .number = ++g_regionNumbers, .base = m_quads.size(), .capacity = 0});
    found = m_regions.end() - 1;
  }
  m_entered.push_back(static_cast<std::size_t>(found - m_regions.begin()));
  Open(m_entered.back());
}

void DrawList::LeaveRegion() {
  m_regions[m_entered.back()].used = m_next - m_base;
  m_entered.pop_back();
  const Region& region = m_regions[m_entered.back()];
  m_regionNumber = region.number;
  m_base = region.base;
  m_end = region.base + region.capacity;
  m_next = region.base + region.used;
}

// Whether a node's quads can stay differs from one node to the next, so it is asked all at once, not in a
// chain of branches that would each be guessed wrong as often.
bool DrawList::Reuse(KeptQuads& kept, const Transform& toScreen) {
  const bool same = (kept.region == m_regionNumber) & (kept.picture + 1 == m_picture) &
                    (kept.at == m_next - m_base) & (kept.texture != nullptr) &
                    SameTransform(kept.toScreen, toScreen);
  if (!same) return false;
  assert(m_next + kept.count <= m_end);
  StartRun(*kept.texture);
  m_batches.back().quadCount += kept.count;
  m_next += kept.count;
  kept.picture = m_picture;
  return true;
}

void DrawList::Remember(KeptQuads& kept, Mark mark, const Transform& toScreen) const {
  const std::size_t count = m_next - m_base - mark.at;
  const bool oneRun = count > 0 && m_batches.back().firstQuad <= m_base + mark.at;
  kept = {.region = m_regionNumber,
          .picture = m_picture,
          .at = mark.at,
          .count = count,
          .texture = oneRun ? m_batches.back().texture : nullptr,
          .toScreen = toScreen};
}

std::vector<Quad> DrawList::Drawn() const {
  std::vector<Quad> drawn;
  drawn.reserve(QuadCount());
  for (const Batch& batch : m_batches) {
    const auto first = m_quads.begin() + static_cast<std::ptrdiff_t>(batch.firstQuad);
    drawn.insert(drawn.end(), first, first + static_cast<std::ptrdiff_t>(batch.quadCount));
  }
  return drawn;
}

std::size_t DrawList::QuadCount() const {
  std::size_t count = 0;
  for (const Batch& batch : m_batches) count += batch.quadCount;
  return count;
}

void DrawList::Append(const Texture& texture, std::span<const Quad> quads, Vec2 offset) {
  if (m_end - m_next < quads.size()) Grow(quads.size());
  StartRun(texture);
  m_batches.back().quadCount += quads.size();
  // Moved as they are copied, while each is at hand.
  for (const Quad& quad : quads) {
    Quad& moved = m_quads[m_next++];
    moved = quad;
    for (Vertex& corner : moved) corner.position += offset;
  }
}

void DrawList::Add(const Texture& texture, const PixelRect& pixels, const Rect& area,
                   const Transform& toScreen, Color tint, Color outline) {
  Quad quad = TexturedQuad(pixels, tint, outline);
  QuadEdges::Of(area, toScreen).PlaceIn(quad);
  Add(texture, quad);
}

void DrawList::Add(const Frame& frame, const Transform& toScreen, const Color& tint) {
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
