// The feather that paints ground. Points are in the side layer's space.
#pragma once

#include "core/engine.h"
#include "town/planet/grid.h"

namespace tavin {

class PlanetSide;

class Pen {
 public:
  explicit Pen(PlanetSide& side);

  // Lays the feather in the middle of the planet, loaded with this row's ground.
  void TakeUp(const KICon& row);
  void PutAway();
  bool IsOut() const { return m_pRow != nullptr; }
  Vec2 Position() const { return m_pPenSprite->Position(); }

  // False when the finger misses the feather.
  bool Grab(Vec2 finger);
  bool IsHeld() const { return m_bHeld; }
  void Follow(Vec2 finger) { MoveTo(finger + m_penDiff); }
  // Paints the tile under the nib.
  void TileDraw();
  void Release();

 private:
  void MoveTo(Vec2 position);
  void RaiseGate(TilePos at, int level);

  PlanetSide& m_side;
  Sprite* m_pPenSprite;
  Sprite* m_pNib;  // A drop of the ground, at the feather's top left corner.
  const KICon* m_pRow = nullptr;
  Vec2 m_penDiff;  // From the finger to the feather.
  bool m_bHeld = false;
};

}  // namespace tavin
