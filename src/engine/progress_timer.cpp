#include "engine/progress_timer.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <utility>

#include "engine/draw_list.h"

namespace engine {
namespace {

// The ray from the centre of a frame of this size, `turns` clockwise from the top.
Vec2 Ray(float turns, Size size) {
  const float radians = turns * 2 * std::numbers::pi_v<float>;
  return {std::sin(radians) * size.width, std::cos(radians) * size.height};
}

// The corners of what is left of `box` when all that lies clockwise of the ray is cut away: a line cuts a
// convex quadrilateral into pieces of at most five corners, which are kept on the stack: the skill buttons
// sweep every frame.
struct Outline {
  std::array<Vec2, 5> corners;
  std::size_t size = 0;
};

Outline CutAlong(const Rect& box, Vec2 centre, Vec2 ray) {
  const std::array<Vec2, 4> corners{
      {box.origin, {box.Right(), box.Bottom()}, {box.Right(), box.Top()}, {box.Left(), box.Top()}}};
  const auto depth = [&](Vec2 p) { return ray.x * (p.y - centre.y) - ray.y * (p.x - centre.x); };
  Outline kept;
  const auto keep = [&](Vec2 corner) {
    if (kept.size < kept.corners.size()) kept.corners[kept.size++] = corner;
  };
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 from = corners[i];
    const Vec2 to = corners[(i + 1) % corners.size()];
    if (depth(from) >= 0) keep(from);
    if (depth(from) * depth(to) < 0) keep(from + (to - from) * (depth(from) / (depth(from) - depth(to))));
  }
  return kept;
}

}  // namespace

ProgressTimer::ProgressTimer(std::string_view frameName, Shape shape, float percent)
    : Sprite(frameName), m_shape(shape) {
  SetPercent(percent);
}

void ProgressTimer::SetPercent(float percent) {
  const float kept = percent > 0 ? std::min(percent, 100.0f) : 0;
  if (std::exchange(m_percent, kept) != kept) ForgetDrawing();
}

// A bar whose percentage stays, as most units' do from one picture to the next, draws what it drew.
void ProgressTimer::Draw(DrawList& list, const Transform& toScreen) const {
  if (m_percent == 0) return;
  DrawKept(list, toScreen, [&] {
    const Frame& frame = CurrentFrame();
    if (!frame.texture) return;
    if (m_shape == Shape::kRadial) {
      for (const Piece& piece : frame.pieces) DrawSweep(piece, list, toScreen);
      return;
    }
    const Rect filled{{}, {frame.size.width * m_percent / 100, frame.size.height}};
    list.Add(frame, filled, filled, toScreen);
  });
}

// Quarter by quarter, since the swept part of a quarter is convex.
void ProgressTimer::DrawSweep(const Piece& piece, DrawList& list, const Transform& toScreen) const {
  const Frame& frame = CurrentFrame();
  const Vec2 centre = frame.size.Center();
  const std::array<Vec2, 4> quarters{{centre, {centre.x, 0}, {}, {0, centre.y}}};
  const float swept = m_percent / 100;
  for (std::size_t quarter = 0; quarter < swept * quarters.size(); ++quarter) {
    const auto box = Rect{quarters[quarter], {centre.x, centre.y}}.Overlap(piece.area);
    if (!box) continue;
    const Outline outline = CutAlong(*box, centre, Ray(std::min(swept, (quarter + 1) * 0.25f), frame.size));
    const auto vertex = [&](std::size_t index) {
      const Vec2 point = outline.corners[std::min(index, outline.size - 1)];
      return Vertex{toScreen.Apply(point), piece.TexelAt(point), Color{}};
    };
    for (std::size_t i = 1; i + 1 < outline.size; i += 2) {
      list.Add(*piece.texture, Quad{vertex(0), vertex(i), vertex(i + 1), vertex(i + 2)});
    }
  }
}

std::optional<Sighting> ProgressTimer::Describe() const {
  std::optional<Sighting> sighting = Sprite::Describe();
  if (sighting) sighting->percent = m_percent;
  return sighting;
}

}  // namespace engine
