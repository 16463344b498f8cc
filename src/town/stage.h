// The 16:9 stage on which the list window, the hero panel and the guide are laid out. It stands in the middle
// of the screen, and shrinks on a screen that is too low for it.
#pragma once

#include "core/design_size.h"
#include "core/engine.h"

namespace tavin {

inline Vec2 StageToScreen(Vec2 point) {
  return WinSize().Center() + (point - kDesignSize.Center()) * FitScale();
}

// The node's children are placed in the stage's units.
inline Node* AddStage(Node& parent, Placement placement) {
  placement.at = StageToScreen({});
  placement.scale = FitScale();
  return parent.Add<Node>(placement);
}

}  // namespace tavin
