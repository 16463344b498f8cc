// Pans and zooms the side layer. All points are on the screen.
#pragma once

#include <optional>

#include "core/engine.h"

namespace tavin {

class Camera {
 public:
  explicit Camera(Node& layer) : m_layer(layer) {}

  void Pan(Vec2 finger);
  // Zooms only when both fingers are in the set.
  void Pinch(Touches fingers);
  void EndGesture();

  void SetOriginScale();

 private:
  void Zoom(Vec2 first, Vec2 second);
  void AnchorAt(Vec2 point);

  Node& m_layer;
  std::optional<Vec2> m_ptPanTouch;
  Vec2 m_ptPanStartPos;
  std::optional<float> m_fPinchDistance;
  bool m_bPinching = false;
};

}  // namespace tavin
