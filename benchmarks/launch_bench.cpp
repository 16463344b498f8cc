// From nothing to the loading screen's first picture: the GL context, the shaders and the first textures.
#include <benchmark/benchmark.h>

#include "support/player.h"

namespace tavin {
namespace {

void LaunchToFirstFrame(benchmark::State& state) {
  Player player;
  for (auto _ : state) {
    player.Launch();
    player.Game().Capture();
    state.PauseTiming();
    player.Kill();
    state.ResumeTiming();
  }
}
BENCHMARK(LaunchToFirstFrame)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavin
