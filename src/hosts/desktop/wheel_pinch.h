// The mouse wheel as two fingers that spread and close about the pointer.
#pragma once

#include <array>

#include "engine/director.h"

namespace tavin {

class WheelPinch {
 public:
  // The fingers get this id and the next.
  WheelPinch(engine::Director& director, int firstId) : m_director(director), m_firstId(firstId) {}

  // Lands the fingers if they are up. Positive notches spread them.
  void Turn(engine::Vec2 pointer, float notches);
  // Once a step: glides the fingers on, and lifts them when the wheel has been still for a while.
  void Step();
  // Makes way for a click. False while the fingers have only just landed: their lift would pass for a tap.
  bool Lift();

 private:
  std::array<engine::Touch, 2> Fingers() const;

  engine::Director& m_director;
  int m_firstId;
  bool m_down = false;
  engine::Vec2 m_center;
  float m_gap = 0;
  float m_wantedGap = 0;
  int m_heldSteps = 0;
  int m_idleSteps = 0;
};

}  // namespace tavin
