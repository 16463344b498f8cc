/*
 * Keeps a figure bobbing and flapping: each leg ends by calling Fly for the opposite direction.
 */
#include "screens/ending/flyer.h"

namespace tavin {
namespace {

constexpr float kLegSeconds = 5;

}  // namespace

void Flyer::TakeOff(Vec2 from) {
  ShowAt(from);
  Fly(/*up=*/true);
}

void Flyer::Fly(bool up) {
  const Vec2 rise{Width() / 4, Height() / 2};
  const float secondsPerFrame = up ? m_wings.upSecondsPerFrame : m_wings.downSecondsPerFrame;
  // Ends the last leg's flapping, which repeats forever and would run on beside the new one.
  StopAllActions();
  Run(RepeatForever(Animate(NumberedFrames(m_wings.framePrefix, 2), secondsPerFrame)));
  Run(Sequence(MoveBy(kLegSeconds, up ? rise : -rise), Call([this, up] { Fly(!up); })));
}

}  // namespace tavin
