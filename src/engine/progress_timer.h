// A sprite that shows only a percentage of itself.
#pragma once

#include <optional>
#include <string_view>

#include "engine/draw_list.h"
#include "engine/sprite.h"

namespace engine {

// A bar whose frame is one piece keeps what of it is filled until its percentage or its place on the screen
// changes.
class ProgressTimer : public Sprite {
 public:
  enum class Shape {
    kBar,     // Fills from left to right.
    kRadial,  // Sweeps clockwise from the top.
  };

  ProgressTimer(std::string_view frameName, Shape shape, float percent = 0);

  float Percent() const { return m_percent; }
  // Kept within 0 to 100; not a number counts as 0.
  void SetPercent(float percent);

 protected:
  void Draw(DrawList& list, const Transform& toScreen) const override;
  std::optional<Sighting> Describe() const override;

 private:
  void DrawSweep(const Piece& piece, DrawList& list, const Transform& toScreen) const;

  struct Kept {
    const Frame* frame = nullptr;  // None yet.
    float percent = 0;
    Transform toScreen;
    std::optional<DrawList::Stretch> cut;  // None where nothing of the frame is filled.
  };

  Shape m_shape;
  float m_percent = 0;
  mutable Kept m_kept;
};

}  // namespace engine
