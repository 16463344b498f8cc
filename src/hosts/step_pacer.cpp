#include "hosts/step_pacer.h"

#include "engine/director.h"

namespace tavin {
namespace {

using namespace std::chrono_literals;

constexpr StepPacer::Clock::duration kStepTime = std::chrono::nanoseconds(1s) / engine::kStepsPerSecond;
// Down to four pictures a second the game keeps its speed.
constexpr auto kLongestLag = 250ms;

}  // namespace

int StepPacer::TakeDueSteps(Clock::time_point now) {
  if (now - m_nextStep > kLongestLag) m_nextStep = now;
  int steps = 0;
  for (; m_nextStep <= now; m_nextStep += kStepTime) ++steps;
  return steps;
}

}  // namespace tavin
