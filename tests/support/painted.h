// What a sprite actually paints. Frames may leave clear margins, so whether two pictures cover each other is
// decided by where their pixels lie, not by their boxes.
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "core/engine.h"

namespace tavin {

// The painted part of an upright sprite of that frame that fills `box` on the screen.
inline Rect PaintedBox(const Rect& box, std::string_view frame) {
  const engine::Frame& drawn = engine::GetFrame(frame);
  const float scale = drawn.size.width > 0 ? box.size.width / drawn.size.width : 1;
  std::optional<Rect> painted;
  for (const engine::Piece& piece : drawn.pieces) {
    const Rect area{box.origin + piece.area.origin * scale,
                    {piece.area.size.width * scale, piece.area.size.height * scale}};
    if (!painted) {
      painted = area;
      continue;
    }
    const Vec2 low{std::min(painted->Left(), area.Left()), std::min(painted->Bottom(), area.Bottom())};
    const Vec2 high{std::max(painted->Right(), area.Right()), std::max(painted->Top(), area.Top())};
    painted = Rect{low, {high.x - low.x, high.y - low.y}};
  }
  return painted.value_or(Rect{box.origin, {}});
}

}  // namespace tavin
