/*
 * Packs boxes by trying a series of sheet widths and keeping the result with the smallest area.
 * Pack fixes one order for the boxes, and PackInto runs it against a fresh FreeSpace for each
 * width. FreeSpace gives each box the highest free spot and then recomputes its gaps.
 */
#include "art/packer.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "support.h"

namespace tavin::bake {
namespace {

// A smaller step tries more widths, which may find a tighter sheet but takes longer.
constexpr int kWidthStep = 64;

bool Overlap(const Box& a, const Box& b) {
  // Strict comparisons, so boxes that merely share an edge do not overlap and can be packed side
  // by side.
  return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

bool Contains(const Box& outer, const Box& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.Right() >= inner.Right() &&
         outer.Bottom() >= inner.Bottom();
}

// The free space of a sheet, kept as all its largest empty rectangles (which overlap each other).
class FreeSpace {
 public:
  FreeSpace(int width, int height) : m_gaps{{0, 0, width, height}} {}

  // Moves `box` to the topmost, then leftmost, place where it fits, and takes that place.
  bool Place(Box& box) {
    const Box* best = nullptr;
    for (const Box& gap : m_gaps) {
      if (gap.width < box.width || gap.height < box.height) continue;
      if (!best || std::pair(gap.y, gap.x) < std::pair(best->y, best->x)) best = &gap;
    }
    if (!best) return false;
    box.x = best->x;
    box.y = best->y;
    Take(box);
    return true;
  }

 private:
  void Take(const Box& box) {
    std::vector<Box> pieces;
    for (const Box& gap : m_gaps) {
      if (!Overlap(gap, box)) continue;
      // Up to four strips are left of a gap: left, above, right and below. A box of 30 x 20 in the
      // corner of a 100 x 100 gap leaves 70 x 100 on the right and 100 x 80 below, which share a
      // corner; the other two are empty and get erased.
      pieces.push_back({gap.x, gap.y, box.x - gap.x, gap.height});
      pieces.push_back({gap.x, gap.y, gap.width, box.y - gap.y});
      pieces.push_back({box.Right(), gap.y, gap.Right() - box.Right(), gap.height});
      pieces.push_back({gap.x, box.Bottom(), gap.width, gap.Bottom() - box.Bottom()});
    }
    std::erase_if(m_gaps, [&](const Box& gap) { return Overlap(gap, box); });
    std::erase_if(pieces, [](const Box& piece) { return piece.width <= 0 || piece.height <= 0; });
    // Largest first, so that a piece inside another is seen to be redundant.
    std::ranges::stable_sort(pieces, std::greater{},
                             [](const Box& piece) { return piece.width * piece.height; });
    for (const Box& piece : pieces) {
      // Checking one direction is enough: a piece comes from a gap that was not inside another, so
      // it cannot swallow a gap that remains.
      if (std::ranges::none_of(m_gaps, [&](const Box& gap) { return Contains(gap, piece); })) {
        m_gaps.push_back(piece);
      }
    }
  }

  std::vector<Box> m_gaps;
};

std::optional<Packing> PackInto(FreeSpace space, const std::vector<Box>& boxes,
                                const std::vector<std::size_t>& order) {
  Packing packing{.boxes = boxes};
  for (const std::size_t index : order) {
    // Boxes are visited in packing order but written at their own index, which keeps the caller's
    // order.
    Box& box = packing.boxes[index];
    if (!space.Place(box)) return std::nullopt;
    packing.width = std::max(packing.width, box.Right());
    packing.height = std::max(packing.height, box.Bottom());
  }
  return packing;
}

}  // namespace

Packing Pack(const std::vector<Box>& boxes, int maxSide) {
  std::vector<std::size_t> order(boxes.size());
  std::iota(order.begin(), order.end(), 0);
  // Tallest first, then widest, while equal boxes keep their given order, so the same input gives
  // the same sheet.
  std::ranges::stable_sort(order, std::greater{},
                           [&](std::size_t i) { return std::pair(boxes[i].height, boxes[i].width); });

  std::optional<Packing> best;
  for (int width = maxSide; width > 0; width -= kWidthStep) {
    auto packing = PackInto({width, maxSide}, boxes, order);
    // Areas are of the space used, not the width offered. On a tie the earlier, wider attempt
    // stays.
    if (packing && (!best || packing->width * packing->height < best->width * best->height)) {
      best = std::move(packing);
    }
  }
  if (!best) Fail("the frames do not fit {0} x {0} pixels", maxSide);
  return *best;
}

}  // namespace tavin::bake
