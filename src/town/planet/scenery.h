// What surrounds the tiles: the drifting stars, the planet's picture and the statue of Rizezi.
#pragma once

#include "core/engine.h"
#include "core/planet.h"

namespace tavin {

class Scenery {
 public:
  Scenery(Node& layer, Side side);

  // The stars and the planet, the same on both sides.
  static void LoadPictures();

  // The stone cracks a little more with every boundary level.
  void CheckCrash();

 private:
  void InitRizezi(Node& layer);

  Side m_side;
  Sprite* m_pRizeziSprite = nullptr;
};

}  // namespace tavin
