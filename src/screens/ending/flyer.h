// Rizezi or Tavin: a standing figure that takes off for the parade and then floats up and down without end.
#pragma once

#include <string_view>

#include "core/engine.h"

namespace tavin {

class Flyer : public Sprite {
 public:
  struct Wings {
    std::string_view framePrefix;  // Of the two frames that it flies with.
    float upSecondsPerFrame;
    float downSecondsPerFrame;
  };

  Flyer(std::string_view standingFrame, const Wings& wings) : Sprite(standingFrame), m_wings(wings) {}

  void TakeOff(Vec2 from);

 private:
  void Fly(bool up);

  Wings m_wings;
};

}  // namespace tavin
