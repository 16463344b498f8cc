// The player's magic stones and resources, along the top of the shop. The icons lie in the icon sheet's batch
// and the counters on the shop's layer, the stones over the screen's dimmer and the resources under it.
#pragma once

#include "core/engine.h"

namespace tavin {

class CounterBar {
 public:
  CounterBar(Node& layer, BatchNode& icons);

  void SetResourceTTF();

 private:
  Label* m_pStones;
  Label* m_pEther;
  Label* m_pAnu;
  Label* m_pQuark;
};

}  // namespace tavin
