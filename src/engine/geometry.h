// Points, sizes, rectangles and transforms, in design units with y up.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <optional>

namespace engine {

template <typename T>
concept Number = std::integral<T> || std::floating_point<T>;

// Layout formulas mix integers, floats and doubles, so the constructors take any number.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(Number auto xValue, Number auto yValue)
      : x(static_cast<float>(xValue)), y(static_cast<float>(yValue)) {}

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr bool operator==(const Vec2&) const = default;

  float Length() const { return std::sqrt(x * x + y * y); }
};

inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(Number auto widthValue, Number auto heightValue)
      : width(static_cast<float>(widthValue)), height(static_cast<float>(heightValue)) {}

  constexpr Vec2 Center() const { return {width / 2, height / 2}; }
  constexpr bool operator==(const Size&) const = default;
};

// Edges count as inside.
struct Rect {
  Vec2 origin;
  Size size;

  constexpr float Left() const { return origin.x; }
  constexpr float Right() const { return origin.x + size.width; }
  constexpr float Bottom() const { return origin.y; }
  constexpr float Top() const { return origin.y + size.height; }
  constexpr Vec2 Center() const { return origin + size.Center(); }

  constexpr bool Contains(Vec2 p) const {
    return p.x >= Left() && p.x <= Right() && p.y >= Bottom() && p.y <= Top();
  }
  constexpr bool Intersects(const Rect& other) const {
    return Left() <= other.Right() && other.Left() <= Right() && Bottom() <= other.Top() &&
           other.Bottom() <= Top();
  }
  // What the two have in common; nothing if they are apart or only touch.
  std::optional<Rect> Overlap(const Rect& other) const;
  constexpr bool operator==(const Rect&) const = default;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The upright box around the transformed rectangle.
  Rect Apply(const Rect& rect) const;
  // Applies `inner` first, then this. Every node that is drawn takes one, so it is built in where it is used.
  constexpr Transform operator*(const Transform& inner) const {
    const Vec2 origin = Apply(Vec2{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
  }
  Transform Inverse() const;

  constexpr bool operator==(const Transform&) const = default;
};

struct Color {
  std::uint8_t r = 255, g = 255, b = 255;
  constexpr bool operator==(const Color&) const = default;
};

}  // namespace engine
