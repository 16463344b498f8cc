#include "hosts/desktop/wheel_pinch.h"

#include <algorithm>

namespace tavin {
namespace {

// Only the change of the gap zooms. It starts wide enough for both fingers to land beyond the screen and the
// planet, where they press nothing.
constexpr float kLandingGap = 8000;
constexpr float kSmallestGap = 4000;
constexpr float kGapPerNotch = 70;
constexpr float kGlide = 0.4f;                           // The share of the way left that a step covers.
constexpr int kIdleSteps = engine::kStepsPerSecond / 4;  // 250 ms.

}  // namespace

void WheelPinch::Turn(engine::Vec2 pointer, float notches) {
  if (!m_down) {
    m_down = true;
    m_heldSteps = 0;
    m_center = pointer;
    m_gap = m_wantedGap = kLandingGap;
    m_director.TouchesBegan(Fingers());
    // A pinch is measured from its first move.
    m_director.TouchesMoved(Fingers());
  }
  m_wantedGap = std::max(kSmallestGap, m_wantedGap + notches * kGapPerNotch);
  m_idleSteps = 0;
}

void WheelPinch::Step() {
  if (!m_down) return;
  m_gap += (m_wantedGap - m_gap) * kGlide;
  m_director.TouchesMoved(Fingers());
  ++m_heldSteps;
  if (++m_idleSteps >= kIdleSteps) Lift();
}

bool WheelPinch::Lift() {
  if (!m_down) return true;
  if (m_heldSteps < kIdleSteps) return false;
  m_down = false;
  m_director.TouchesEnded(Fingers());
  return true;
}

std::array<engine::Touch, 2> WheelPinch::Fingers() const {
  const engine::Vec2 reach{m_gap / 2, 0};
  return {engine::Touch{m_firstId, m_center - reach}, engine::Touch{m_firstId + 1, m_center + reach}};
}

}  // namespace tavin
