// The largest battle in a window on the display, paced as the desktop game paces it: sixty steps a second,
// a picture after each. What it costs is the share of the processor that the whole process takes, the GL
// driver's threads included. It needs a display, and fails without one; scripts/bench gives it a virtual one.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <thread>

#include "battle_army.h"
#include "hosts/step_pacer.h"

namespace tavin {
namespace {

constexpr int kMeasuredSeconds = 20;

double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void LargestBattleInAWindow(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) return state.SkipWithError("no display");
  BattlePlayer player;
  player.Options().onScreen = true;
  EnterLargestBattle(player);
  player.Game().Draw();
  player.Game().Present();
  // Offscreen, or hidden, it would measure a picture that nobody is shown.
  if (!player.Game().IsOnScreen()) return state.SkipWithError("its window is not on the screen");
  FightToLastFrames(player);

  using Clock = StepPacer::Clock;
  StepPacer pacer;
  int pictures = 0;
  double busy = 0;
  Clock::duration wall{};
  for (auto _ : state) {
    const double busyBefore = ProcessorSeconds();
    const auto start = Clock::now();
    while (Clock::now() - start < std::chrono::seconds(kMeasuredSeconds)) {
      std::this_thread::sleep_until(pacer.NextStepTime());
      for (int steps = pacer.TakeDueSteps(Clock::now()); steps > 0; --steps) {
        FireReadySkills(player);
        player.Game().Step();
      }
      player.Game().Draw();
      player.Game().Present();
      ++pictures;
    }
    wall = Clock::now() - start;
    busy = ProcessorSeconds() - busyBefore;
  }
  if (!player.Hud().IsFighting()) state.SkipWithError("the battle ended before its time");
  const double seconds = std::chrono::duration<double>(wall).count();
  state.counters["cpu_percent_of_a_core"] = busy / seconds * 100;
  state.counters["pictures_per_second"] = pictures / seconds;
  state.counters["cpu_ms_per_picture"] = busy * 1000 / pictures;
  state.counters["creatures"] = LivingCreatures(player.Field());
}
BENCHMARK(LargestBattleInAWindow)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tavin
