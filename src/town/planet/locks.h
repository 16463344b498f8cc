// The locks around a side's open square: their pictures, their opening, and the rise of the boundary level.
#pragma once

#include <array>

#include "core/engine.h"
#include "town/planet/lock_rules.h"
#include "town/plaque.h"

namespace tavin {

class PlanetSide;

class Locks {
 public:
  explicit Locks(PlanetSide& side);

  // The locks of a new game appear with its first painted tile.
  void InitLock();

  // Each starts to open the locks of its kind whose condition is met, if they stand on this side.
  void CheckObjLock() { Check(kResourceLock); }
  void CheckPupulationLock() { Check(kHumanLock); }
  void CheckNigrumDungeonLock() { Check(kDungeonLock); }
  bool IsOpening() const;

 private:
  struct View {
    Sprite* picture = nullptr;
    Plaque* label = nullptr;
    bool opening = false;
  };

  View& ViewOf(Lock lock) { return m_views[lock.kind][lock.index]; }
  bool StandHere() const;

  // Opens the tiles of the current level and puts its locks around them.
  void DrawDefaultTileLayer();
  void ShowLock();
  void ShowLabel(Lock lock);

  void Check(LockKind kind);
  void LockAni(Lock lock);
  void LockAniFinish(Lock lock);
  void CheckOutBound();

  PlanetSide& m_side;
  std::array<std::array<View, kLocksOfAKind>, kLockKinds> m_views;
};

}  // namespace tavin
