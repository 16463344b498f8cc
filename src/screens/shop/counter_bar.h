// The player's magic stones and resources, along the top of the shop.
#pragma once

#include "core/engine.h"

namespace tavin {

class CounterBar : public Node {
 public:
  CounterBar();

  void SetResourceTTF();

 private:
  Label* m_pStones;
  Label* m_pEther;
  Label* m_pAnu;
  Label* m_pQuark;
};

}  // namespace tavin
