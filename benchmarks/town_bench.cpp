// What a frame of the full planet costs.
#include <benchmark/benchmark.h>

#include "frames.h"
#include "full_planet.h"

namespace tavin {
namespace {

void TownIdleUpdate(benchmark::State& state) {
  TownPlayer player;
  LaunchToFullPlanet(player);
  for (auto _ : state) player.Game().Step();
}
BENCHMARK(TownIdleUpdate)->Unit(benchmark::kMicrosecond);

// Every frame drawn, while a finger drags the building list up and down by a row every four frames.
void TownFrameWithListScrolling(benchmark::State& state) {
  constexpr int kFramesEachWay = 600;
  TownPlayer player;
  LaunchToFullPlanet(player);
  player.OpenList(VIEW_STATE_OBJECT);
  Vec2 finger = WinSize().Center();
  player.Game().Down(0, finger);
  player.Game().Draw();
  FinishDrawing();
  FrameTimer timer;
  for (int frame = 0; auto _ : state) {
    finger.y += frame++ / kFramesEachWay % 2 == 0 ? 44 : -44;
    timer.Frame(player.Game(), [&] { player.Game().Move(0, finger); });
  }
  timer.Times().Report(state);
}
BENCHMARK(TownFrameWithListScrolling)->Iterations(4 * 600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavin
