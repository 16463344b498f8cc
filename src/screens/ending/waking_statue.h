// Rizezi in her stone: it breaks away, then the mask over her face, and then she opens her eyes.
#pragma once

#include <functional>

#include "core/engine.h"

namespace tavin {

// Its position is the middle of the stone.
class WakingStatue : public Node {
 public:
  WakingStatue();

  // Plays all three stages, and calls `awake` at the end.
  void RizeziCrashStart(std::function<void()> awake);

 private:
  void RizeziCrashFinish();
  void StartFaceCrash();
  void FaceCrashFinish();
  void StartOpenEyes();

  // From back to front.
  Sprite* m_pHair;
  Sprite* m_pFigure;
  Sprite* m_pEyes;
  Sprite* m_pStone;
  Sprite* m_pMask;
  std::function<void()> m_awake;
};

}  // namespace tavin
