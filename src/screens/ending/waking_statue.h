// Rizezi in her stone: it breaks away, then the mask over her face, and then she opens her eyes.
#pragma once

#include <functional>

#include "core/engine.h"

namespace tavin {

// Its pieces stand on the ending's layer, each at its own depth, around the middle of the stone.
class WakingStatue {
 public:
  // `fit` shrinks the stone and the places of its pieces about `middle`.
  WakingStatue(Node& layer, Vec2 middle, float fit);

  // Plays all three stages, and calls `awake` at the end.
  void RizeziCrashStart(std::function<void()> awake);
  void Hide();

 private:
  void RizeziCrashFinish();
  void StartFaceCrash();
  void FaceCrashFinish();
  void StartOpenEyes();

  Sprite* m_pHair;
  Sprite* m_pFigure;
  Sprite* m_pEyes;
  Sprite* m_pStone;
  Sprite* m_pMask;
  std::function<void()> m_awake;
};

}  // namespace tavin
