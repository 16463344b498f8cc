// Turns real time into sixty steps a second, however often the display asks for a picture.
#pragma once

#include <chrono>

namespace tavin {

class StepPacer {
 public:
  using Clock = std::chrono::steady_clock;

  // How many steps to run now. After a long stall the game goes on from where it was instead of racing.
  int TakeDueSteps(Clock::time_point now);
  Clock::time_point NextStepTime() const { return m_nextStep; }

 private:
  Clock::time_point m_nextStep;
};

}  // namespace tavin
