// Shows one side's tiles and the stacks that stand on them, as their records say.
#pragma once

#include <array>

#include "core/engine.h"
#include "town/planet/grid.h"

namespace tavin {

// Something whose picture is missing can't be painted, placed or taken up.
inline bool HasPicture(const KICon& row) { return GetFrame(row.m_strFrame).texture != nullptr; }

class Ground {
 public:
  Ground(Node& layer, Side side);

  void DrawTile(TilePos at);
  // Also puts a lifted stack back on show.
  void DrawOBJ();
  void Lift(TilePos at) { View(at).object->Hide(); }

  // What a finger must hit: the stack's picture, lifted or not, or the bare tile.
  Rect ObjectBox(TilePos at);

  // The sparkle on the item bought last.
  void LastOBJAni(TilePos at);
  void HideMarker();

 private:
  struct TileView {
    Sprite* ground = nullptr;
    Sprite* object = nullptr;
    Label* count = nullptr;
  };

  TileView& View(TilePos at) { return m_views[at.x][at.y]; }
  void DrawStack(TilePos at);

  Side m_side;
  std::array<std::array<TileView, kGridSize>, kGridSize> m_views;
  Sprite* m_pNewObjMarker;
};

}  // namespace tavin
