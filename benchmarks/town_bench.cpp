// What a frame of the town costs, and what it takes to build one, with a stack on each of the 332 tiles.
#include <benchmark/benchmark.h>

#include "core/economy.h"
#include "core/progress.h"
#include "support/town_player.h"

namespace tavin {
namespace {

void LaunchToFullPlanet(TownPlayer& player) {
  player.PrepareTown([] {
    SetBoundaryLevel(kFirstBackLevel);
    PaintWholeSide(kFrontSide);
    g_llTotalEther = g_llTotalANU = g_llTotalQuark = 1'000'000'000;
    for (KICon& row : g_pKICON) row.m_bUnlocked = true;
    int placed = 0;
    ForEachOnDisc([&](TilePos at) { PutStack(g_pKICON[placed++ % g_nHouseNum].m_nUID, 2, at); });
  });
  player.LaunchToTown();
}

void TownIdleUpdate(benchmark::State& state) {
  TownPlayer player;
  LaunchToFullPlanet(player);
  for (auto _ : state) player.Game().Step();
}
BENCHMARK(TownIdleUpdate)->Unit(benchmark::kMicrosecond);

// Update and draw list, while a finger drags the building list up and down by a row every four frames.
void TownFrameWithListScrolling(benchmark::State& state) {
  constexpr int kFramesEachWay = 600;
  TownPlayer player;
  LaunchToFullPlanet(player);
  player.OpenList(VIEW_STATE_OBJECT);
  Vec2 finger = WinSize().Center();
  player.Game().Down(0, finger);
  for (int frame = 0; auto _ : state) {
    finger.y += frame++ / kFramesEachWay % 2 == 0 ? 44 : -44;
    player.Game().Move(0, finger);
    benchmark::DoNotOptimize(Director::Get().Compose());
  }
}
BENCHMARK(TownFrameWithListScrolling)->Unit(benchmark::kMicrosecond);

void TownSceneChange(benchmark::State& state) {
  TownPlayer player;
  LaunchToFullPlanet(player);
  for (auto _ : state) player.Open(SceneId::kFrontSide);
}
BENCHMARK(TownSceneChange)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavin
