/*
 * Steps the actions that a node runs. An Interval adds up the frame's seconds and hands its
 * progress, from 0 to 1, to Apply, after Begin has taken the starting values from the node. What a
 * finished action didn't need goes back as a Leftover, from which a sequence or repeat goes on.
 */
#include "engine/action.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/node.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"

namespace engine {
namespace {

// Six steps of 1/60 s must be enough for 0.1 s, however the sum rounds.
constexpr double kTimeSlack = 1e-5;

}  // namespace

namespace detail {

void Interval::Start(Node& node) {
  m_elapsed = 0;
  Begin(node);
}

// At the end the progress is exactly 1. With length 0.1, elapsed 0.09 and a step of 0.03, about
// 0.02 is left over. The slack can end an interval just short of its length, so the rest is kept
// from going below 0. A length of 0 ends at once and is never divided by.
Interval::Reached Interval::Advance(double& elapsed, double length, float seconds) {
  elapsed += seconds;
  if (elapsed + kTimeSlack < length) return {static_cast<float>(elapsed / length), Leftover::UnderWay()};
  return {1, Leftover::Over(static_cast<float>(std::max(elapsed - length, 0.0)))};
}

Leftover Interval::Step(Node& node, float seconds, const bool&) {
  const Reached reached = Advance(m_elapsed, m_seconds, seconds);
  Apply(node, reached.progress);
  return reached.left;
}

void Move::Begin(Node& node) {
  m_start = m_last = node.Position();
  m_target = m_path.relative ? m_start + m_path.end : m_path.end;
}

void Move::Apply(Node& node, float progress) {
  // Whatever moved the node since the last step shifts start and target alike: pushed 5 to the
  // right, the node also ends 5 further right.
  const Vec2 drift = node.Position() - m_last;
  m_start += drift;
  m_target += drift;
  m_last = progress == 1 ? m_target : m_start + Offset(progress);
  node.SetPosition(m_last);
}

Vec2 Move::Offset(float t) const {
  const Vec2 whole = m_target - m_start;
  if (!m_path.controls) return whole * t;
  const float rest = 1 - t;
  // The curve's own start is offset zero, so the first of the four cubic terms drops out.
  return m_path.controls->first * (3 * t * rest * rest) + m_path.controls->second * (3 * t * t * rest) +
         whole * (t * t * t);
}

// From 350 to 10 degrees the turn is 20, not -340; halfway the node stands at 10 - 20 * 0.5 = 0.
void Rotate::Begin(Node& node) { m_turn = TurnFrom(node.Rotation(), m_target); }

void Rotate::Apply(Node& node, float progress) { node.SetRotation(TurnedTo(m_target, m_turn, progress)); }

void Rescale::Begin(Node& node) { m_change = m_target - node.ScaleXY(); }

void Rescale::Apply(Node& node, float progress) {
  // Counted back from the target, so that progress 1 lands on it without rounding.
  const Vec2 scale = m_target - m_change * (1 - progress);
  node.SetScale(scale.x, scale.y);
}

void Progress::Begin(Node& node) {
  // Throws std::bad_cast if the node is no ProgressTimer.
  m_timer = &dynamic_cast<ProgressTimer&>(node);
  m_change = m_target - m_timer->Percent();
}

void Progress::Apply(Node&, float progress) { m_timer->SetPercent(m_target - m_change * (1 - progress)); }

void Animation::Begin(Node& node) {
  m_sprite = node.AsSprite();
  if (!m_sprite) throw std::bad_cast();
  // Starting over shows the first frame at once, without waiting for a step.
  m_shown = 0;
  Apply(node, 0);
}

// With 4 frames, progress 0.5 has reached the third. At 1 the sum gives 5, which the loop caps at
// 4.
void Animation::Apply(Node&, float progress) {
  const auto reached = static_cast<std::size_t>(progress * static_cast<float>(m_frames.size())) + 1;
  while (m_shown < std::min(reached, m_frames.size())) m_sprite->SetFrame(*m_frames[m_shown++]);
}

// Leaves m_carried alone, since Step stores it just before it starts the next round.
void Swing::Start(Node& node) {
  m_current = 0;
  BeginTurn(node);
}

void Swing::BeginTurn(Node& node) {
  m_elapsed = 0;
  m_turn = Rotate::TurnFrom(node.Rotation(), m_targets[m_current]);
}

// The repeat's step with the sequence's and the turns' inside it, through the same sums on the same values.
Leftover Swing::Step(Node& node, float seconds, const bool& stopped) {
  Leftover left = Leftover::Over(seconds + m_carried);
  while (m_current < m_targets.size()) {
    const Interval::Reached reached = Interval::Advance(m_elapsed, m_seconds[m_current], left.Seconds());
    node.SetRotation(Rotate::TurnedTo(m_targets[m_current], m_turn, reached.progress));
    if (!reached.left.IsOver() || stopped) {
      left = Leftover::UnderWay();
      break;
    }
    left = reached.left;
    if (++m_current < m_targets.size()) BeginTurn(node);
  }
  // The cap keeps a round that takes no time from piling up its leftovers frame after frame.
  m_carried = std::min(left.IsOver() ? left.Seconds() : 0.0f, seconds);
  if (left.IsOver() && !stopped) Start(node);
  return Leftover::UnderWay();
}

void Together::Start(Node& node) {
  // Without this, a repeat would skip the parts that ended in the last round.
  std::ranges::fill(Over(), false);
  for (std::size_t i = 0; i < Count(); ++i) Part(i).Start(node);
}

Leftover Together::Step(Node& node, float seconds, const bool& stopped) {
  const std::span<bool> over = Over();
  Leftover leftByAll = Leftover::Over(seconds);
  for (std::size_t i = 0; i < Count() && !stopped; ++i) {
    if (over[i]) continue;
    const Leftover left = Part(i).Step(node, seconds, stopped);
    over[i] = left.IsOver();
    // The part that ends last decides: if a step of 0.1 leaves 0.07 and 0.03, the whole leaves
    // 0.03.
    leftByAll = std::min(leftByAll, left);
  }
  return leftByAll;
}

}  // namespace detail

detail::Move MoveTo(float seconds, Vec2 target) {
  return {seconds, detail::Move::Path{.end = target, .relative = false}};
}

detail::Move MoveBy(float seconds, Vec2 offset) { return {seconds, detail::Move::Path{.end = offset}}; }

detail::Move BezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
  return {seconds, detail::Move::Path{.end = end, .controls = std::pair{control1, control2}}};
}

detail::Rotate RotateTo(float seconds, float degrees) { return {seconds, degrees}; }

detail::Rescale ScaleTo(float seconds, float scale) { return ScaleTo(seconds, scale, scale); }

detail::Rescale ScaleTo(float seconds, float scaleX, float scaleY) { return {seconds, Vec2{scaleX, scaleY}}; }

detail::OwnAnimation Animate(FrameList frames, float secondsPerFrame) {
  return {std::move(frames), secondsPerFrame};
}

detail::Animation Animate(std::reference_wrapper<const FrameList> frames, float secondsPerFrame) {
  return {frames.get(), secondsPerFrame};
}

detail::Progress ProgressTo(float seconds, float percent) { return {seconds, percent}; }

detail::Interval Delay(float seconds) { return detail::Interval(seconds); }

}  // namespace engine
