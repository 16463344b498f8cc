// The stack that the player has taken up: carrying, dropping, combining, selling and the long press.
//
// A stack in hand still belongs to its tile. Dropped where nothing takes it, it hovers there until it is
// grabbed again or put back. Points are in the side layer's space.
#pragma once

#include <cstdint>
#include <optional>

#include "core/economy.h"
#include "core/engine.h"
#include "town/planet/grid.h"

namespace tavin {

class PlanetSide;

class Hand {
 public:
  explicit Hand(PlanetSide& side);

  void PickObject(Vec2 finger);
  bool IsHeld() const { return m_bPicking; }
  void Follow(Vec2 finger);
  void Release();
  void PutBack();

  // Every frame: holding a stack still opens its menu.
  void CheckEnterDungeon();

  // The catalogue row of the stack in hand; null when there is none.
  const KICon* Picked() const { return m_pPickedRow; }
  // Where the last stack was taken from.
  TilePos PickedTile() const { return m_pickedTile; }

  // These two need a stack in hand.
  Resources Refund() const;
  void Sell();

 private:
  KObject& PickedStack() const;
  bool IsGate() const { return m_pPickedRow->m_nKind == OBJ_KIND_NIGRUM_GATE; }
  bool IsHeldStill() const;

  void SetPickObject(TilePos at);
  // Notes the open tile under the carried picture.
  void PickedObjDraw();
  void PickObjectSetGround();
  bool SetEmptyGround(TilePos at);
  void SetCombine(TilePos at);

  PlanetSide& m_side;
  Sprite* m_pPickedOBJSprite;
  KICon* m_pPickedRow = nullptr;
  TilePos m_pickedTile;
  TilePos m_currentTile;  // The open tile that the stack was last carried over.
  bool m_bPicking = false;
  std::optional<std::int32_t> m_nLastPickOBJTime;  // While a long press is under way.
};

}  // namespace tavin
