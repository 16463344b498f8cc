/*
 * Plays a game's frames, times them and turns the times into benchmark counters. FrameTimer::Frame
 * gathers one entry a frame in both lists of FrameTimes, and Report passes each list to
 * ReportSpread. Timed and untimed frames are both drawn through Show, which waits for GL, so one
 * frame's drawing doesn't spill into the next one's time.
 */
#include "frames.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <thread>

#include "core/engine.h"

namespace tavin {
namespace {

// Needs at least one value, as size() - 1 would wrap. Of 200 values, the 99th percentile is index
// 198; of 4, the median is index 2, the upper middle one.
double At(const std::vector<double>& sorted, std::size_t per100) {
  return sorted[std::min(sorted.size() * per100 / 100, sorted.size() - 1)];
}

}  // namespace

double Milliseconds(FrameTimer::Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

void FinishDrawing() { glFinish(); }

void Show(Driver& game) {
  game.Draw();
  if (game.IsOnScreen()) game.Present();
  FinishDrawing();
}

void LookOn(Driver& game, std::chrono::milliseconds time) {
  constexpr auto kFrame = std::chrono::microseconds(1'000'000 / kStepsPerSecond);
  for (auto frames = time / kFrame; frames > 0; --frames) {
    const auto start = FrameTimer::Clock::now();
    game.Step();
    Show(game);
    // A frame that overran its slot doesn't sleep, and the next slot counts from its own start, so
    // lost time isn't caught up.
    std::this_thread::sleep_until(start + kFrame);
  }
}

void FrameTimes::Append(const FrameTimes& more) {
  cpu.insert(cpu.end(), more.cpu.begin(), more.cpu.end());
  whole.insert(whole.end(), more.whole.begin(), more.whole.end());
}

void ReportSpread(benchmark::State& state, const std::string& name, std::vector<double> values,
                  const std::string& unit) {
  // Without values there are no counters, and At is not reached.
  if (values.empty()) return;
  std::ranges::sort(values);
  state.counters[name + "median" + unit] = At(values, 50);
  state.counters[name + "p99" + unit] = At(values, 99);
  state.counters[name + "max" + unit] = values.back();
}

void FrameTimes::Report(benchmark::State& state, const std::string& prefix) const {
  ReportSpread(state, prefix + "cpu_", cpu, "_ms");
  ReportSpread(state, prefix + "frame_", whole, "_ms");
}

// The draw composes the picture again, and that second time is left out of the whole frame, so that it
// counts the draw list once, as the game does.
void FrameTimer::Frame(Driver& game, const std::function<void()>& advance) {
  const auto start = Clock::now();
  advance ? advance() : game.Step();
  const auto stepped = Clock::now();
  benchmark::DoNotOptimize(Director::Get().Compose());
  const auto composed = Clock::now();
  Show(game);
  const auto drawn = Clock::now();
  m_times.cpu.push_back(Milliseconds(composed - start));
  // With a step of 2 ms, a list of 1 ms and a draw of 5 ms, cpu gets 3 and whole gets 7.
  m_times.whole.push_back(Milliseconds((stepped - start) + (drawn - composed)));
}

// Adds four timed frames: the press, two at rest and the lift.
void FrameTimer::Tap(Driver& game, engine::Vec2 at) {
  constexpr int kTapFrames = 3;
  Frame(game, [&] { game.Down(0, at); });
  for (int frame = 1; frame < kTapFrames; ++frame) Frame(game);
  Frame(game, [&] { game.Up(0); });
}

}  // namespace tavin
