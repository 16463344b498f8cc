// Actions change a node over time. They are built in the order in which they play:
//
//   body->Run(Sequence(MoveTo(0.05f, target), Call([this] { Strike(); })));
//
// An action takes its starting values when it begins and makes its first step in the next frame. Several may
// run on one node: moves add up, and otherwise the one started last has the last word. A callback may stop or
// start actions, remove nodes or replace the scene.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "engine/assets.h"
#include "engine/geometry.h"
#include "engine/pool.h"

namespace engine {

class Node;

class ActionBase {
 public:
  virtual ~ActionBase() = default;
  // Beside the others of their size, in the engine's pool.
  static void* operator new(std::size_t bytes) { return pool::Allocate(bytes); }
  static void operator delete(void* block, std::size_t bytes) noexcept { pool::Free(block, bytes); }
  // Also starts it over, for a repeat.
  virtual void Start(Node& node) = 0;
  // Once the action is over, returns the part of `seconds` that it didn't need. `stopped` turns true when a
  // callback stops the action.
  virtual std::optional<float> Step(Node& node, float seconds, const bool& stopped) = 0;

 private:
  friend class Node;

  // Whether the node that runs it has stopped it. It lives in the action, which never moves, so that it
  // stays good while a callback starts further actions on the node.
  bool m_stopped = false;
};

using Action = std::unique_ptr<ActionBase>;

// A move ends exactly on its target, unless something else moved the node meanwhile.
Action MoveTo(float seconds, Vec2 target);
Action MoveBy(float seconds, Vec2 offset);
// A cubic curve; all three points are offsets from where the node stands.
Action BezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
// Turns the short way round.
Action RotateTo(float seconds, float degrees);
Action ScaleTo(float seconds, float scale);
Action ScaleTo(float seconds, float scaleX, float scaleY);
// For a Sprite, which keeps the last frame. Missing frames take their time and show the one before.
Action Animate(FrameList frames, float secondsPerFrame);
// The same with a list that outlives the action, such as an effect's, which is then not copied:
// Animate(std::cref(effect.frames), 0.1f).
Action Animate(std::reference_wrapper<const FrameList> frames, float secondsPerFrame);
// For a ProgressTimer.
Action ProgressTo(float seconds, float percent);
Action Delay(float seconds);

Action RepeatForever(Action action);

namespace detail {

// A few actions are started for every hit in a battle, so each of these is one allocation: the callable and
// the list live in the action itself.
template <typename Callable>
class CallbackOf final : public ActionBase {
 public:
  explicit CallbackOf(Callable callback) : m_callback(std::move(callback)) {}

  void Start(Node&) override {}
  std::optional<float> Step(Node&, float seconds, const bool&) override {
    m_callback();
    return seconds;
  }

 private:
  Callable m_callback;
};

class Chain : public ActionBase {
 public:
  void Start(Node& node) override;
  std::optional<float> Step(Node& node, float seconds, const bool& stopped) override;

 private:
  virtual std::span<Action> Actions() = 0;

  std::size_t m_current = 0;
};

class Together : public ActionBase {
 public:
  void Start(Node& node) override;
  std::optional<float> Step(Node& node, float seconds, const bool& stopped) override;

 private:
  virtual std::span<Action> Actions() = 0;
  // Which of them are over.
  virtual std::span<bool> Over() = 0;
};

template <std::size_t N>
class ChainOf final : public Chain {
 public:
  explicit ChainOf(std::array<Action, N> actions) : m_actions(std::move(actions)) {}

 private:
  std::span<Action> Actions() override { return m_actions; }

  std::array<Action, N> m_actions;
};

template <std::size_t N>
class TogetherOf final : public Together {
 public:
  explicit TogetherOf(std::array<Action, N> actions) : m_actions(std::move(actions)) {}

 private:
  std::span<Action> Actions() override { return m_actions; }
  std::span<bool> Over() override { return m_over; }

  std::array<Action, N> m_actions;
  std::array<bool, N> m_over{};
};

}  // namespace detail

// Calls anything that takes no arguments.
template <typename Callable>
Action Call(Callable callback) {
  return std::make_unique<detail::CallbackOf<Callable>>(std::move(callback));
}

// One after the other.
template <typename... Actions>
Action Sequence(Actions... actions) {
  constexpr std::size_t kCount = sizeof...(Actions);
  return std::make_unique<detail::ChainOf<kCount>>(std::array<Action, kCount>{std::move(actions)...});
}

// All at once; over when the longest is.
template <typename... Actions>
Action Spawn(Actions... actions) {
  constexpr std::size_t kCount = sizeof...(Actions);
  return std::make_unique<detail::TogetherOf<kCount>>(std::array<Action, kCount>{std::move(actions)...});
}

}  // namespace engine
