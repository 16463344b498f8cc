// A sprite that shows only a percentage of itself.
#pragma once

#include <string_view>

#include "engine/sprite.h"

namespace engine {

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

  Shape m_shape;
  float m_percent = 0;
};

}  // namespace engine
