// Frames timed as a player's game runs them: a step and its draw list, then the picture drawn through the
// real renderer, swapped onto the display in a window, and waited for, so that the next frame finds the
// caches as a real draw leaves them.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "hosts/drive/driver.h"

namespace tavin {

// Milliseconds, one entry a frame.
struct FrameTimes {
  std::vector<double> cpu;    // The step and the draw list.
  std::vector<double> whole;  // The step and the whole draw, GL included.

  void Append(const FrameTimes& more);
  // Median, 99th percentile and longest of both, as counters named after `prefix`.
  void Report(benchmark::State& state, const std::string& prefix = "") const;
};

class FrameTimer {
 public:
  using Clock = std::chrono::steady_clock;

  // One frame of `game`, timed. `advance` makes its step, such as a touch event and its frame.
  void Frame(Driver& game, const std::function<void()>& advance = {});

  // The player's tap at `at`: the finger goes down, rests as a tap's does, and lifts, each frame timed.
  void Tap(Driver& game, engine::Vec2 at);

  const FrameTimes& Times() const { return m_times; }
  void Clear() { m_times = {}; }

 private:
  FrameTimes m_times;
};

// Waits until everything that was drawn is on the surface, as a display's swap would.
void FinishDrawing();

// Draws the frame, swaps it onto the display when the game has a window there, and waits for it all.
void Show(Driver& game);

// Plays and draws frames for this long at sixty a second, as the desktop game does, so that the renderer
// decodes and uploads what the game has loaded as it would for a player who looks on.
void LookOn(Driver& game, std::chrono::milliseconds time);

double Milliseconds(FrameTimer::Clock::duration duration);

// The median, 99th percentile and largest of `values`, as counters: `name`, then "median", "p99" or "max",
// then `unit`.
void ReportSpread(benchmark::State& state, const std::string& name, std::vector<double> values,
                  const std::string& unit = "");

}  // namespace tavin
