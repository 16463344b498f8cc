// Actions change a node over time. They are built in the order in which they play:
//
//   body->Run(Sequence(MoveTo(0.05f, target), Call([this] { Strike(); })));
//
// An action takes its starting values when it begins and makes its first step in the next frame. Several may
// run on one node: moves add up, and otherwise the one started last has the last word. A callback may stop or
// start actions, remove nodes or replace the scene.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "engine/geometry.h"

namespace engine {

class Node;

class ActionBase {
 public:
  virtual ~ActionBase() = default;
  // Also starts it over, for a repeat.
  virtual void Start(Node& node) = 0;
  // Once the action is over, returns the part of `seconds` that it didn't need. `stopped` turns true when a
  // callback stops the action.
  virtual std::optional<float> Step(Node& node, float seconds, const bool& stopped) = 0;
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
// For a ProgressTimer.
Action ProgressTo(float seconds, float percent);
Action Delay(float seconds);
Action Call(std::function<void()> callback);

Action RepeatForever(Action action);
Action SequenceOf(std::vector<Action> actions);
Action SpawnOf(std::vector<Action> actions);

template <typename... Actions>
std::vector<Action> ActionList(Actions... actions) {
  std::vector<Action> list;
  list.reserve(sizeof...(actions));
  (list.push_back(std::move(actions)), ...);
  return list;
}

// One after the other.
template <typename... Actions>
Action Sequence(Actions... actions) {
  return SequenceOf(ActionList(std::move(actions)...));
}

// All at once; over when the longest is.
template <typename... Actions>
Action Spawn(Actions... actions) {
  return SpawnOf(ActionList(std::move(actions)...));
}

}  // namespace engine
