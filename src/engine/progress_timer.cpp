#include "engine/progress_timer.h"

#include <algorithm>
#include <numbers>

#include "engine/draw_list.h"

namespace engine {
namespace {

// Where a ray from the centre leaves the unit square, `turns` clockwise from the top.
Vec2 EdgePoint(float turns) {
  const float radians = turns * 2 * std::numbers::pi_v<float>;
  const Vec2 ray{std::sin(radians), std::cos(radians)};
  return kAnchorCenter + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
}

}  // namespace

ProgressTimer::ProgressTimer(std::string_view frameName, Shape shape, float percent)
    : Sprite(frameName), m_shape(shape) {
  SetPercent(percent);
}

void ProgressTimer::SetPercent(float percent) { m_percent = percent > 0 ? std::min(percent, 100.0f) : 0; }

void ProgressTimer::Draw(DrawList& list, const Transform& toScreen) const {
  const Frame& frame = CurrentFrame();
  if (!frame.texture || m_percent == 0) return;
  if (m_shape == Shape::kRadial) return DrawSweep(list, toScreen);

  const float fraction = m_percent / 100;
  PixelRect pixels = frame.pixels;
  pixels.width *= fraction;
  list.Add(*frame.texture, pixels, {{}, {frame.size.width * fraction, frame.size.height}}, toScreen);
}

// One quad for each quarter: the centre, the quarter's two edges and the corner between them.
void ProgressTimer::DrawSweep(DrawList& list, const Transform& toScreen) const {
  const Frame& frame = CurrentFrame();
  const auto vertex = [&](Vec2 unit) {
    return Vertex{
        toScreen.Apply(Vec2{unit.x * frame.size.width, unit.y * frame.size.height}),
        {frame.pixels.x + unit.x * frame.pixels.width, frame.pixels.y + (1 - unit.y) * frame.pixels.height},
        Color{}};
  };
  const float swept = m_percent / 100;
  const auto edge = [&](float turns) { return vertex(EdgePoint(std::min(turns, swept))); };
  for (float start = 0; start < swept; start += 0.25f) {
    list.Add(*frame.texture,
             Quad{vertex(kAnchorCenter), edge(start), edge(start + 0.125f), edge(start + 0.25f)});
  }
}

std::optional<Sighting> ProgressTimer::Describe() const {
  std::optional<Sighting> sighting = Sprite::Describe();
  if (sighting) sighting->percent = m_percent;
  return sighting;
}

}  // namespace engine
