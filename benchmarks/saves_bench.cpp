// What saving one action's files together costs, on the full planet: the same three files of a sale, saved
// one by one and saved together with what a sale keeps to undo.
#include <benchmark/benchmark.h>

#include "core/catalogue.h"
#include "core/economy.h"
#include "core/planet.h"
#include "core/saves.h"
#include "full_planet.h"

namespace tavin {
namespace {

void SaleFilesOneByOne(benchmark::State& state) {
  TownPlayer player;
  LaunchToFullPlanet(player);
  for (auto _ : state) {
    SaveResourcefile();
    SaveTileOBJFile();
    SaveHouse();
  }
}
BENCHMARK(SaleFilesOneByOne)->Unit(benchmark::kMicrosecond);

void SaleFilesTogether(benchmark::State& state) {
  TownPlayer player;
  LaunchToFullPlanet(player);
  for (auto _ : state) {
    SaveTogether saves(g_pKOBJ.front(), g_pKICON.front(), g_llTotalEther, g_llTotalANU, g_llTotalQuark);
    SaveResourcefile();
    SaveTileOBJFile();
    SaveHouse();
    benchmark::DoNotOptimize(saves.Commit());
  }
}
BENCHMARK(SaleFilesTogether)->Unit(benchmark::kMicrosecond);

// The most that anything keeps: the quests' and secrets' check after every placement, combine and sale.
void AchievementCheckKept(benchmark::State& state) {
  TownPlayer player;
  LaunchToFullPlanet(player);
  for (auto _ : state) {
    SaveTogether saves(g_pQuest, g_pSecret, g_pKOBJ, g_pKICON, g_pNaturalList, g_llTotalEther, g_llTotalANU,
                       g_llTotalQuark, g_nMagicStone);
    benchmark::DoNotOptimize(saves.Commit());
  }
}
BENCHMARK(AchievementCheckKept)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavin
