#include "engine/action.h"

#include <algorithm>
#include <cmath>

#include "engine/progress_timer.h"

namespace engine {
namespace {

// Six steps of 1/60 s must be enough for 0.1 s, however the sum rounds.
constexpr double kTimeSlack = 1e-5;

// An action of fixed length, told how far along it is.
class Interval : public ActionBase {
 public:
  explicit Interval(float seconds) : m_seconds(std::max(seconds, 0.0f)) {}

  void Start(Node& node) final {
    m_elapsed = 0;
    Begin(node);
  }

  std::optional<float> Step(Node& node, float seconds, const bool&) final {
    m_elapsed += seconds;
    if (m_elapsed + kTimeSlack < m_seconds) {
      Apply(node, static_cast<float>(m_elapsed / m_seconds));
      return std::nullopt;
    }
    Apply(node, 1);
    return static_cast<float>(std::max(m_elapsed - m_seconds, 0.0));
  }

 private:
  virtual void Begin(Node&) {}
  virtual void Apply(Node&, float /*progress*/) {}

  double m_seconds;
  double m_elapsed = 0;
};

// Follows a path from where the node stands. Whatever else moves the node shifts the path along.
class Move : public Interval {
 public:
  struct Path {
    Vec2 end;
    bool relative = true;
    std::optional<std::pair<Vec2, Vec2>> controls = {};
  };

  Move(float seconds, const Path& path) : Interval(seconds), m_path(path) {}

 private:
  void Begin(Node& node) override {
    m_start = m_last = node.Position();
    m_target = m_path.relative ? m_start + m_path.end : m_path.end;
  }

  void Apply(Node& node, float progress) override {
    const Vec2 drift = node.Position() - m_last;
    m_start += drift;
    m_target += drift;
    m_last = progress == 1 ? m_target : m_start + Offset(progress);
    node.SetPosition(m_last);
  }

  Vec2 Offset(float t) const {
    const Vec2 whole = m_target - m_start;
    if (!m_path.controls) return whole * t;
    const float rest = 1 - t;
    return m_path.controls->first * (3 * t * rest * rest) + m_path.controls->second * (3 * t * t * rest) +
           whole * (t * t * t);
  }

  Path m_path;
  Vec2 m_start, m_target, m_last;
};

class Rotate : public Interval {
 public:
  Rotate(float seconds, float degrees) : Interval(seconds), m_target(degrees) {}

 private:
  void Begin(Node& node) override { m_turn = std::remainder(m_target - node.Rotation(), 360.0f); }
  void Apply(Node& node, float progress) override { node.SetRotation(m_target - m_turn * (1 - progress)); }

  float m_target;
  float m_turn = 0;
};

class Rescale : public Interval {
 public:
  Rescale(float seconds, Vec2 target) : Interval(seconds), m_target(target) {}

 private:
  void Begin(Node& node) override { m_change = m_target - node.ScaleXY(); }
  void Apply(Node& node, float progress) override {
    const Vec2 scale = m_target - m_change * (1 - progress);
    node.SetScale(scale.x, scale.y);
  }

  Vec2 m_target, m_change;
};

class Progress : public Interval {
 public:
  Progress(float seconds, float percent) : Interval(seconds), m_target(percent) {}

 private:
  void Begin(Node& node) override {
    m_timer = &dynamic_cast<ProgressTimer&>(node);
    m_change = m_target - m_timer->Percent();
  }
  void Apply(Node&, float progress) override { m_timer->SetPercent(m_target - m_change * (1 - progress)); }

  ProgressTimer* m_timer = nullptr;
  float m_target;
  float m_change = 0;
};

class Animation : public Interval {
 public:
  Animation(std::span<const Frame* const> frames, float secondsPerFrame)
      : Interval(secondsPerFrame * static_cast<float>(frames.size())), m_frames(frames) {}

 private:
  void Begin(Node& node) override {
    m_sprite = &dynamic_cast<Sprite&>(node);
    m_shown = 0;
    Apply(node, 0);
  }

  void Apply(Node&, float progress) override {
    const auto reached = static_cast<std::size_t>(progress * static_cast<float>(m_frames.size())) + 1;
    while (m_shown < std::min(reached, m_frames.size())) m_sprite->SetFrame(*m_frames[m_shown++]);
  }

  std::span<const Frame* const> m_frames;
  Sprite* m_sprite = nullptr;
  std::size_t m_shown = 0;
};

// An animation that keeps its own copy of the list.
class OwnAnimation : public Animation {
 public:
  OwnAnimation(FrameList frames, float secondsPerFrame)
      : Animation(frames, secondsPerFrame), m_list(std::move(frames)) {}

 private:
  FrameList m_list;  // Moving a vector leaves its elements where they were, so the span still sees them.
};

class Forever : public ActionBase {
 public:
  explicit Forever(Action action) : m_action(std::move(action)) {}

  void Start(Node& node) override { m_action->Start(node); }

  // At most one round ends in a frame, so an action that takes no time can't hang the game.
  std::optional<float> Step(Node& node, float seconds, const bool& stopped) override {
    const std::optional<float> left = m_action->Step(node, seconds + m_carried, stopped);
    m_carried = std::min(left.value_or(0), seconds);
    if (left && !stopped) m_action->Start(node);
    return std::nullopt;
  }

 private:
  Action m_action;
  float m_carried = 0;
};

}  // namespace

namespace detail {

void Chain::Start(Node& node) {
  m_current = 0;
  if (!Actions().empty()) Actions().front()->Start(node);
}

std::optional<float> Chain::Step(Node& node, float seconds, const bool& stopped) {
  const std::span<Action> actions = Actions();
  while (m_current < actions.size()) {
    const std::optional<float> left = actions[m_current]->Step(node, seconds, stopped);
    if (!left || stopped) return std::nullopt;
    seconds = *left;
    if (++m_current < actions.size()) actions[m_current]->Start(node);
  }
  return seconds;
}

void Together::Start(Node& node) {
  std::ranges::fill(Over(), false);
  for (const Action& action : Actions()) action->Start(node);
}

std::optional<float> Together::Step(Node& node, float seconds, const bool& stopped) {
  const std::span<Action> actions = Actions();
  const std::span<bool> over = Over();
  std::optional<float> leftByAll = seconds;
  for (std::size_t i = 0; i < actions.size() && !stopped; ++i) {
    if (over[i]) continue;
    const std::optional<float> left = actions[i]->Step(node, seconds, stopped);
    over[i] = left.has_value();
    leftByAll = std::min(leftByAll, left);  // An empty optional is the least.
  }
  return leftByAll;
}

}  // namespace detail

Action MoveTo(float seconds, Vec2 target) {
  return std::make_unique<Move>(seconds, Move::Path{.end = target, .relative = false});
}

Action MoveBy(float seconds, Vec2 offset) {
  return std::make_unique<Move>(seconds, Move::Path{.end = offset});
}

Action BezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
  return std::make_unique<Move>(seconds, Move::Path{.end = end, .controls = std::pair{control1, control2}});
}

Action RotateTo(float seconds, float degrees) { return std::make_unique<Rotate>(seconds, degrees); }

Action ScaleTo(float seconds, float scale) { return ScaleTo(seconds, scale, scale); }

Action ScaleTo(float seconds, float scaleX, float scaleY) {
  return std::make_unique<Rescale>(seconds, Vec2{scaleX, scaleY});
}

Action Animate(FrameList frames, float secondsPerFrame) {
  return std::make_unique<OwnAnimation>(std::move(frames), secondsPerFrame);
}

Action Animate(std::reference_wrapper<const FrameList> frames, float secondsPerFrame) {
  return std::make_unique<Animation>(frames.get(), secondsPerFrame);
}

Action ProgressTo(float seconds, float percent) { return std::make_unique<Progress>(seconds, percent); }

Action Delay(float seconds) { return std::make_unique<Interval>(seconds); }

Action RepeatForever(Action action) { return std::make_unique<Forever>(std::move(action)); }

}  // namespace engine
