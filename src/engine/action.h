// Actions change a node over time. They are built in the order in which they play:
//
//   body->Run(Sequence(MoveTo(0.05f, target), Call([this] { Strike(); })));
//
// An action takes its starting values when it begins and makes its first step in the next frame. Several may
// run on one node: moves add up, and otherwise the one started last has the last word. A callback may stop or
// start actions, remove nodes or replace the scene.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/assets.h"
#include "engine/geometry.h"
#include "engine/pool.h"

namespace engine {

class Node;
class ProgressTimer;
class Sprite;

// What a step leaves of the seconds that it was given: nothing while the action is under way, and once it is
// over, the part that it didn't need, with which the next part of a sequence goes on. It is one float, below
// zero while under way, so that it comes back in a register. An optional<float> comes back through memory,
// its value and its flag written apart and read back whole, and a read that spans two writes waits for both
// to land: a battle's frame steps some 250 swings and as many other actions, nested, and would wait each
// time.
class Leftover {
 public:
  static constexpr Leftover UnderWay() { return Leftover(-1); }
  // `seconds` is never below zero, which would read as under way.
  static constexpr Leftover Over(float seconds) {
    assert(seconds >= 0);
    return Leftover(seconds);
  }

  bool IsOver() const { return m_seconds >= 0; }
  // Once it is over.
  float Seconds() const { return m_seconds; }
  // An action under way leaves the least.
  friend bool operator<(Leftover a, Leftover b) { return a.m_seconds < b.m_seconds; }

 private:
  explicit constexpr Leftover(float seconds) : m_seconds(seconds) {}

  float m_seconds;
};

class ActionBase {
 public:
  ActionBase() = default;
  // Moved only while it is built, before it runs.
  ActionBase(ActionBase&&) = default;
  ActionBase& operator=(ActionBase&&) = delete;
  virtual ~ActionBase() = default;
  // Beside the others of their size, in the engine's pool.
  static void* operator new(std::size_t bytes) { return pool::Allocate(bytes); }
  static void operator delete(void* block, std::size_t bytes) noexcept { pool::Free(block, bytes); }
  // Also starts it over, for a repeat.
  virtual void Start(Node& node) = 0;
  // Once the action is over, leaves the part of `seconds` that it didn't need. `stopped` turns true when a
  // callback stops the action.
  virtual Leftover Step(Node& node, float seconds, const bool& stopped) = 0;

 private:
  friend class Node;

  // Whether the node that runs it has stopped it. It lives in the action, which never moves once it runs, so
  // that it stays good while a callback starts further actions on the node.
  bool m_stopped = false;
};

// An action of any kind, as a node runs it. The builders below make actions by value, a sequence or a repeat
// holding the actions in it, so that whatever an action is made of becomes one block when it turns into an
// Action: a frame that steps hundreds of them reads each from one place.
class Action {
 public:
  Action() = default;
  template <std::derived_from<ActionBase> Kind>
  Action(Kind action)  // NOLINT: any action is an Action.
      : m_action(std::make_unique<Kind>(std::move(action))) {}

  ActionBase* get() const { return m_action.get(); }
  ActionBase* operator->() const { return m_action.get(); }
  ActionBase& operator*() const { return *m_action; }
  explicit operator bool() const { return m_action != nullptr; }

 private:
  std::unique_ptr<ActionBase> m_action;
};

namespace detail {

// An action of fixed length, told how far along it is. By itself, a delay.
class Interval : public ActionBase {
 public:
  explicit Interval(float seconds) : m_seconds(std::max(seconds, 0.0f)) {}

  double Seconds() const { return m_seconds; }
  void Start(Node& node) final;
  Leftover Step(Node& node, float seconds, const bool& stopped) final;

  // How far along an interval of `length` is once `seconds` more have passed, and once it is over, what of
  // them it didn't need.
  struct Reached {
    float progress;
    Leftover left;
  };
  static Reached Advance(double& elapsed, double length, float seconds);

 private:
  virtual void Begin(Node&) {}
  virtual void Apply(Node&, float /*progress*/) {}

  double m_seconds;
  double m_elapsed = 0;
};

// Follows a path from where the node stands. Whatever else moves the node shifts the path along.
class Move final : public Interval {
 public:
  struct Path {
    Vec2 end;
    bool relative = true;
    std::optional<std::pair<Vec2, Vec2>> controls = {};
  };

  Move(float seconds, const Path& path) : Interval(seconds), m_path(path) {}

 private:
  void Begin(Node& node) override;
  void Apply(Node& node, float progress) override;
  Vec2 Offset(float t) const;

  Path m_path;
  Vec2 m_start, m_target, m_last;
};

class Rotate final : public Interval {
 public:
  Rotate(float seconds, float degrees) : Interval(seconds), m_target(degrees) {}

  float Target() const { return m_target; }
  // The turn the short way round from `rotation` to `target`, and where it has got to at `progress`.
  static float TurnFrom(float rotation, float target) { return std::remainder(target - rotation, 360.0f); }
  static float TurnedTo(float target, float turn, float progress) { return target - turn * (1 - progress); }

 private:
  void Begin(Node& node) override;
  void Apply(Node& node, float progress) override;

  float m_target;
  float m_turn = 0;
};

class Rescale final : public Interval {
 public:
  Rescale(float seconds, Vec2 target) : Interval(seconds), m_target(target) {}

 private:
  void Begin(Node& node) override;
  void Apply(Node& node, float progress) override;

  Vec2 m_target, m_change;
};

class Progress final : public Interval {
 public:
  Progress(float seconds, float percent) : Interval(seconds), m_target(percent) {}

 private:
  void Begin(Node& node) override;
  void Apply(Node& node, float progress) override;

  ProgressTimer* m_timer = nullptr;
  float m_target;
  float m_change = 0;
};

// Shows frames of a list that outlives it, such as an effect's.
class Animation : public Interval {
 public:
  Animation(std::span<const Frame* const> frames, float secondsPerFrame)
      : Interval(secondsPerFrame * static_cast<float>(frames.size())), m_frames(frames) {}

 private:
  void Begin(Node& node) final;
  void Apply(Node& node, float progress) final;

  std::span<const Frame* const> m_frames;
  Sprite* m_sprite = nullptr;
  std::size_t m_shown = 0;
};

// An animation that keeps its own copy of the list.
class OwnAnimation final : public Animation {
 public:
  OwnAnimation(FrameList frames, float secondsPerFrame)
      : Animation(frames, secondsPerFrame), m_list(std::move(frames)) {}

 private:
  FrameList m_list;  // Moving a vector leaves its elements where they were, so the span still sees them.
};

template <typename Callable>
class CallbackOf final : public ActionBase {
 public:
  explicit CallbackOf(Callable callback) : m_callback(std::move(callback)) {}

  void Start(Node&) override {}
  Leftover Step(Node&, float seconds, const bool&) override {
    m_callback();
    return Leftover::Over(seconds);
  }

 private:
  Callable m_callback;
};

// What a sequence, a spawn or a repeat holds: an action of a known kind, or an Action.
template <typename Part>
ActionBase& AsBase(Part& part) {
  if constexpr (std::is_same_v<Part, Action>) {
    return *part;
  } else {
    return part;
  }
}

template <typename Part>
concept ActionPart = std::derived_from<Part, ActionBase> || std::is_same_v<Part, Action>;

// A part of a known kind is called as that kind, whose Start and Step are final: the compiler calls them
// directly, or builds them in.
template <ActionPart Part>
void StartPart(Part& part, Node& node) {
  if constexpr (std::is_same_v<Part, Action>) {
    part->Start(node);
  } else {
    part.Part::Start(node);
  }
}

template <ActionPart Part>
Leftover StepPart(Part& part, Node& node, float seconds, const bool& stopped) {
  if constexpr (std::is_same_v<Part, Action>) {
    return part->Step(node, seconds, stopped);
  } else {
    return part.Part::Step(node, seconds, stopped);
  }
}

// The parts of a sequence or a spawn, in order. A part of a known kind is started and stepped as that kind,
// so that a sequence or a repeat of such parts makes no further virtual call: a battle steps hundreds of
// them a frame.
template <ActionPart... Parts>
class PartsOf {
 public:
  explicit PartsOf(Parts... parts) : m_parts(std::move(parts)...) {}

  ActionBase& At(std::size_t index) { return At(index, std::index_sequence_for<Parts...>{}); }
  template <std::size_t Index>
  const auto& Get() const {
    return std::get<Index>(m_parts);
  }
  void StartAt(std::size_t index, Node& node) { StartAt(index, node, std::index_sequence_for<Parts...>{}); }
  Leftover StepAt(std::size_t index, Node& node, float seconds, const bool& stopped) {
    return StepAt(index, node, seconds, stopped, std::index_sequence_for<Parts...>{});
  }

 private:
  template <std::size_t... Indices>
  ActionBase& At(std::size_t index, std::index_sequence<Indices...> /*indices*/) {
    ActionBase* found = nullptr;
    ((Indices == index ? (found = &AsBase(std::get<Indices>(m_parts))) : nullptr), ...);
    return *found;
  }
  template <std::size_t... Indices>
  void StartAt(std::size_t index, Node& node, std::index_sequence<Indices...> /*indices*/) {
    ((Indices == index ? StartPart(std::get<Indices>(m_parts), node) : void()), ...);
  }
  template <std::size_t... Indices>
  Leftover StepAt(std::size_t index, Node& node, float seconds, const bool& stopped,
                  std::index_sequence<Indices...> /*indices*/) {
    Leftover left = Leftover::UnderWay();
    ((Indices == index ? void(left = StepPart(std::get<Indices>(m_parts), node, seconds, stopped)) : void()),
     ...);
    return left;
  }

  std::tuple<Parts...> m_parts;
};

class Together : public ActionBase {
 public:
  void Start(Node& node) override;
  Leftover Step(Node& node, float seconds, const bool& stopped) override;

 private:
  virtual std::size_t Count() const = 0;
  virtual ActionBase& Part(std::size_t index) = 0;
  // Which of them are over.
  virtual std::span<bool> Over() = 0;
};

template <ActionPart... Parts>
class ChainOf final : public ActionBase {
 public:
  explicit ChainOf(Parts... parts) : m_parts(std::move(parts)...) {}

  void Start(Node& node) override {
    m_current = 0;
    if constexpr (kCount > 0) m_parts.StartAt(0, node);
  }
  template <std::size_t Index>
  const auto& Get() const {
    return m_parts.template Get<Index>();
  }

  Leftover Step(Node& node, float seconds, const bool& stopped) override {
    while (m_current < kCount) {
      const Leftover left = m_parts.StepAt(m_current, node, seconds, stopped);
      if (!left.IsOver() || stopped) return Leftover::UnderWay();
      seconds = left.Seconds();
      if (++m_current < kCount) m_parts.StartAt(m_current, node);
    }
    return Leftover::Over(seconds);
  }

 private:
  static constexpr std::size_t kCount = sizeof...(Parts);

  std::size_t m_current = 0;
  PartsOf<Parts...> m_parts;
};

template <ActionPart... Parts>
class TogetherOf final : public Together {
 public:
  explicit TogetherOf(Parts... parts) : m_parts(std::move(parts)...) {}

 private:
  std::size_t Count() const override { return sizeof...(Parts); }
  ActionBase& Part(std::size_t index) override { return m_parts.At(index); }
  std::span<bool> Over() override { return m_over; }

  PartsOf<Parts...> m_parts;
  std::array<bool, sizeof...(Parts)> m_over{};
};

template <ActionPart Part>
class ForeverOf final : public ActionBase {
 public:
  explicit ForeverOf(Part part) : m_part(std::move(part)) {}

  void Start(Node& node) override { StartPart(m_part, node); }
  // At most one round ends in a frame, so an action that takes no time can't hang the game.
  Leftover Step(Node& node, float seconds, const bool& stopped) override {
    const Leftover left = StepPart(m_part, node, seconds + m_carried, stopped);
    m_carried = std::min(left.IsOver() ? left.Seconds() : 0.0f, seconds);
    if (left.IsOver() && !stopped) StartPart(m_part, node);
    return Leftover::UnderWay();
  }

 private:
  float m_carried = 0;
  Part m_part;
};

// A repeat of a sequence of two turns, as RepeatForever(Sequence(RotateTo(...), RotateTo(...))) makes: the
// sway of every body in a battle, some two hundred of them stepped every frame. It turns the node as the
// repeat of the sequence would, to the bit, but keeps only what they need between steps, so that it fills one
// line of the processor's where they filled two or three, and it makes no virtual call within.
class Swing final : public ActionBase {
 public:
  Swing(const Rotate& first, const Rotate& second)
      : m_seconds{static_cast<float>(first.Seconds()), static_cast<float>(second.Seconds())},
        m_targets{first.Target(), second.Target()} {}

  void Start(Node& node) override;
  Leftover Step(Node& node, float seconds, const bool& stopped) override;

 private:
  // What the turn's start does.
  void BeginTurn(Node& node);

  std::uint8_t m_current = 0;  // The turn under way.
  float m_turn = 0;            // Of the turn under way, from where it began.
  float m_carried = 0;         // What the last round didn't need.
  std::array<float, 2> m_seconds;
  std::array<float, 2> m_targets;
  double m_elapsed = 0;  // Of the turn under way.
  // A whole line, so that with the pool's chunks on line boundaries each swing lies on one.
  std::array<std::byte, 16> m_toTheLine{};
};
static_assert(sizeof(Swing) == pool::kLineBytes);

}  // namespace detail

// A move ends exactly on its target, unless something else moved the node meanwhile.
detail::Move MoveTo(float seconds, Vec2 target);
detail::Move MoveBy(float seconds, Vec2 offset);
// A cubic curve; all three points are offsets from where the node stands.
detail::Move BezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
// Turns the short way round.
detail::Rotate RotateTo(float seconds, float degrees);
detail::Rescale ScaleTo(float seconds, float scale);
detail::Rescale ScaleTo(float seconds, float scaleX, float scaleY);
// For a Sprite, which keeps the last frame. Missing frames take their time and show the one before.
detail::OwnAnimation Animate(FrameList frames, float secondsPerFrame);
// The same with a list that outlives the action, such as an effect's, which is then not copied:
// Animate(std::cref(effect.frames), 0.1f).
detail::Animation Animate(std::reference_wrapper<const FrameList> frames, float secondsPerFrame);
// For a ProgressTimer.
detail::Progress ProgressTo(float seconds, float percent);
detail::Interval Delay(float seconds);

template <detail::ActionPart Part>
detail::ForeverOf<Part> RepeatForever(Part action) {
  return detail::ForeverOf<Part>(std::move(action));
}
inline detail::Swing RepeatForever(const detail::ChainOf<detail::Rotate, detail::Rotate>& turns) {
  return {turns.Get<0>(), turns.Get<1>()};
}

// Calls anything that takes no arguments.
template <typename Callable>
detail::CallbackOf<Callable> Call(Callable callback) {
  return detail::CallbackOf<Callable>(std::move(callback));
}

// One after the other.
template <detail::ActionPart... Parts>
detail::ChainOf<Parts...> Sequence(Parts... actions) {
  return detail::ChainOf<Parts...>(std::move(actions)...);
}

// All at once; over when the longest is.
template <detail::ActionPart... Parts>
detail::TogetherOf<Parts...> Spawn(Parts... actions) {
  return detail::TogetherOf<Parts...>(std::move(actions)...);
}

}  // namespace engine
