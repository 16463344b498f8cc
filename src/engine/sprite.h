// Nodes that show pictures: the sprite, and its batch, parallax and nine-slice relatives.
#pragma once

#include <string_view>

#include "engine/assets.h"
#include "engine/draw_list.h"
#include "engine/node.h"

namespace engine {

// Shows one frame, anchored at its centre. Its content size is the frame's.
class Sprite : public Node {
 public:
  explicit Sprite(const Frame& frame);
  explicit Sprite(std::string_view frameName) : Sprite(GetFrame(frameName)) {}

  Sprite* AsSprite() final { return this; }

  const Frame& CurrentFrame() const { return *m_frame; }
  // A missing frame leaves the sprite as it was, and the answer is false.
  bool SetFrame(const Frame& frame);
  bool SetFrame(std::string_view frameName) { return SetFrame(GetFrame(frameName)); }

 protected:
  void Draw(DrawList& list, const Transform& toScreen) const override;
  std::optional<Sighting> Describe() const override;

  // Draws what `paint()` puts into the list, or leaves what it put in last where it is, if that was in the
  // picture before and neither the frame nor the place on the screen has changed since, nor anything else
  // that `ForgetDrawing` is called for.
  template <typename Paint>
  void DrawKept(DrawList& list, const Transform& toScreen, const Paint& paint) const {
    if (list.Reuse(m_kept, toScreen)) return;
    const DrawList::Mark mark = list.Marked();
    paint();
    list.Remember(m_kept, mark, toScreen);
  }
  void ForgetDrawing() { m_kept = {}; }

 private:
  const Frame* m_frame;
  mutable KeptQuads m_kept;
};

// Loads an atlas and keeps sprites of it together in the drawing order, so that they cost one draw call.
class BatchNode : public Node {
 public:
  explicit BatchNode(std::string_view propertyList) : m_atlas(LoadAtlas(propertyList)) {}

  const Atlas& Frames() const { return m_atlas; }

 private:
  const Atlas& m_atlas;
};

// Its children follow only `ratio` of its own movement and its parent's, and so look far away.
class ParallaxNode : public Node {
 public:
  explicit ParallaxNode(Vec2 ratio) : m_ratio(ratio) { PlacesItself(); }

  Transform ToParent() const override;

 private:
  Vec2 m_ratio;
};

// Fills its content size with a picture whose corners keep their size while the rest stretches.
class NineSliceSprite : public Sprite {
 public:
  // Both in design units from the top left: `source` within the frame, `stretch` within `source`.
  NineSliceSprite(const Frame& frame, const Rect& source, const Rect& stretch);

 protected:
  void Draw(DrawList& list, const Transform& toScreen) const override;

 private:
  Rect m_source;
  Rect m_stretch;
};

}  // namespace engine
