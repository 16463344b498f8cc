// Eleven pictures that explain the game. Start leads to the front side, wherever the player came from.
#pragma once

#include "core/engine.h"

namespace tavin {

class KTutorial : public Layer {
 public:
  KTutorial();

 private:
  void InitTutorial();
  const Frame& PageFrame() const;
  // Stops at the first page and at the last.
  void TurnPage(int by);
  void SkipTapped();

  const Atlas& m_atlas;
  Sprite* m_pPage = nullptr;
  int m_nPage = 1;
};

}  // namespace tavin
