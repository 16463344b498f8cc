// What a frame of the town costs, and what it takes to build one, with a stack on each of the 332 tiles.
#include <benchmark/benchmark.h>

#include "core/economy.h"
#include "core/progress.h"
#include "frames.h"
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

// Every frame drawn, while a finger drags the building list up and down by a row every four frames.
void TownFrameWithListScrolling(benchmark::State& state) {
  constexpr int kFramesEachWay = 600;
  TownPlayer player;
  LaunchToFullPlanet(player);
  player.OpenList(VIEW_STATE_OBJECT);
  Vec2 finger = WinSize().Center();
  player.Game().Down(0, finger);
  player.Game().Draw();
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
