/*
 * Finds the common part of two rectangles, the upright box around a transformed one, and the
 * transform that undoes another.
 */
#include "engine/geometry.h"

#include <algorithm>

namespace engine {

std::optional<Rect> Rect::Overlap(const Rect& other) const {
  const Vec2 low{std::max(Left(), other.Left()), std::max(Bottom(), other.Bottom())};
  const Vec2 high{std::min(Right(), other.Right()), std::min(Top(), other.Top())};
  if (low.x >= high.x || low.y >= high.y) return std::nullopt;
  return Rect{low, {high.x - low.x, high.y - low.y}};
}

Rect Transform::Apply(const Rect& rect) const {
  const Vec2 across{a * rect.size.width, b * rect.size.width};
  const Vec2 up{c * rect.size.height, d * rect.size.height};
  // Sides that point left or down pull the corner along: a quarter turn makes a 4 by 2 rectangle's
  // sides (0, 4) and (-2, 0), so the box starts 2 further left.
  const Vec2 lowest{std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
                    std::min(across.y, 0.0f) + std::min(up.y, 0.0f)};
  return {Apply(rect.origin) + lowest,
          {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Transform Transform::Inverse() const {
  const float determinant = a * d - b * c;
  // A transform that flattens everything can't be undone, and yields the identity.
  if (determinant == 0) return {};
  const float scale = 1 / determinant;
  return {d * scale, -b * scale, -c * scale, a * scale, (c * ty - d * tx) * scale, (b * tx - a * ty) * scale};
}

}  // namespace engine
