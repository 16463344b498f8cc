/*
 * Turns frames into quads for the draw list, whole for a plain sprite and in nine parts for a
 * stretched one, while the parallax node only shifts its own placement. A plain sprite reuses its
 * quads through DrawKept, so a new frame has to call ForgetDrawing; the nine-slice adds its quads
 * on each draw.
 */
#include "engine/sprite.h"

#include <algorithm>
#include <array>

#include "engine/draw_list.h"

namespace engine {
namespace {

// The four edges that cut a length into its two fixed ends and the stretched middle.
std::array<float, 4> Cuts(float length, float firstEnd, float lastEnd) {
  // Ends too long for the length shrink in proportion: 15 and 5 in a length of 10 become 7.5 and
  // 2.5, with no middle left.
  const float squeeze = firstEnd + lastEnd > length ? length / (firstEnd + lastEnd) : 1;
  return {0, firstEnd * squeeze, length - lastEnd * squeeze, length};
}

}  // namespace

Sprite::Sprite(const Frame& frame) : m_frame(&frame) {
  SetAnchor(kAnchorCenter);
  SetContentSize(frame.size);
}

bool Sprite::SetFrame(const Frame& frame) {
  if (!frame.texture) return false;
  m_frame = &frame;
  ForgetDrawing();
  SetContentSize(frame.size);
  return true;
}

// A frame never changes, so a sprite draws the same quads for as long as its frame and its place on the
// screen are the same.
void Sprite::Draw(DrawList& list, const Transform& toScreen) const {
  DrawKept(list, toScreen, [&] { list.Add(*m_frame, toScreen); });
}

std::optional<Sighting> Sprite::Describe() const {
  if (!m_frame->texture) return std::nullopt;
  return Sighting{.frame = m_frame->name, .box = {{}, ContentSize()}};
}

Transform ParallaxNode::ToParent() const {
  Vec2 travelled = Position();
  if (const Node* parent = Parent()) {
    // Divided by the parent's scale because the shift below is scaled by it again: at ratio 0.5, a
    // parent at 100 with scale 2 gives 50 travelled and a shift of -25, which is -50 once scaled.
    travelled += {parent->Position().x / parent->ScaleXY().x, parent->Position().y / parent->ScaleXY().y};
  }
  return Transform{.tx = travelled.x * (m_ratio.x - 1), .ty = travelled.y * (m_ratio.y - 1)} *
         PlainToParent();
}

NineSliceSprite::NineSliceSprite(const Frame& frame, const Rect& source, const Rect& stretch)
    : Sprite(frame), m_source(source), m_stretch(stretch) {
  SetContentSize(source.size);
}

void NineSliceSprite::Draw(DrawList& list, const Transform& toScreen) const {
  const Frame& frame = CurrentFrame();
  const float left = m_stretch.origin.x;
  const float top = m_stretch.origin.y;
  const float right = m_source.size.width - left - m_stretch.size.width;
  const float bottom = m_source.size.height - top - m_stretch.size.height;
  const auto sourceX = Cuts(m_source.size.width, left, right);
  const auto sourceY = Cuts(m_source.size.height, top, bottom);
  const auto areaX = Cuts(Width(), left, right);
  const auto areaY = Cuts(Height(), top, bottom);

  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Source rows count down from the top but the frame's space runs up from the bottom, so the
      // origin is the row's lower edge.
      const Rect part{
          {m_source.origin.x + sourceX[column], frame.size.height - m_source.origin.y - sourceY[row + 1]},
          {sourceX[column + 1] - sourceX[column], sourceY[row + 1] - sourceY[row]}};
      const Rect area{{areaX[column], Height() - areaY[row + 1]},
                      {areaX[column + 1] - areaX[column], areaY[row + 1] - areaY[row]}};
      list.Add(frame, part, area, toScreen);
    }
  }
}

}  // namespace engine
