// What the parts of the battle HUD build their widgets with.
#pragma once

#include <string_view>

#include "core/engine.h"

namespace tavin::battle {

// All the parts draw on the one layer, so their z-orders interleave.
class HudPart {
 public:
  HudPart(const HudPart&) = delete;
  HudPart& operator=(const HudPart&) = delete;

 protected:
  explicit HudPart(Layer& layer) : m_layer(layer), m_WinSize(WinSize()) {}
  ~HudPart() = default;

  Sprite* AddSprite(const Placement& placement, std::string_view frame) const {
    return m_layer.Add<Sprite>(placement, frame);
  }
  Label* AddLabel(const Placement& placement, std::string_view text, const TextStyle& style) const {
    return m_layer.Add<Label>(placement, text, style);
  }
  Vec2 FromCenter(Number auto x, Number auto y) const { return m_WinSize.Center() + Vec2{x, y}; }

  Layer& m_layer;
  Size m_WinSize;
};

}  // namespace tavin::battle
