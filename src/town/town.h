// The town: one side of the planet with the HUD above it. These are all that the rest of the game sees.
#pragma once

#include <memory>

#include "core/engine.h"

namespace tavin {

// The front side, whose locks and land belong to boundary levels 0 to 4.
struct KMainStage {
  static std::unique_ptr<Scene> scene();
};

// The back side, for levels 5 to 9.
struct KBackSide {
  static std::unique_ptr<Scene> scene();
};

// The pictures of both sides, which either loads first as it is built.
void LoadTownPictures();

}  // namespace tavin
