// What it costs to change scenes and to draw them, in time and in memory, in a window of the default size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>

#include "core/catalogue.h"
#include "core/flow.h"
#include "support/player.h"

namespace tavin {
namespace {

struct Stop {
  const char* name;
  SceneId id;
};
constexpr std::array kTour{
    Stop{"front side", SceneId::kFrontSide},
    Stop{"Nigrum field", SceneId::kNigrumField},
    Stop{"back side", SceneId::kBackSide},
    Stop{"boss field", SceneId::kBossField},
    Stop{"shop", SceneId::kShop},
    Stop{"purchase history", SceneId::kPurchaseHistory},
    Stop{"picture book", SceneId::kPictureBook},
    Stop{"settings", SceneId::kSettings},
    Stop{"prologue", SceneId::kPrologue},
    Stop{"terms", SceneId::kTerms},
    Stop{"tutorial", SceneId::kTutorialPages},
    Stop{"ending", SceneId::kEnding},
};
constexpr int kSceneChanges = 200;

// What the town would have set on the way into a battle.
void ChooseDungeon(SceneId scene) {
  const KICon& dungeon = *std::ranges::find(g_pKICON, OBJ_KIND_FIELD_DUNGEON, &KICon::m_nKind);
  g_nDungeonType = scene == SceneId::kBossField ? DUNGEON_TYPE_FIELD : DUNGEON_TYPE_NIGRUM;
  g_nStageLevel = g_nStageNum = g_nEvolNum = 1;
  g_nCurrentDungeonID = dungeon.m_nUID;
  g_nBOSS1UID = dungeon.m_nBoss1UID;
  g_nBOSS2UID = dungeon.m_nBoss2UID;
  g_nBOSS3UID = dungeon.m_nBoss3UID;
}

// A returning player who goes from scene to scene by the short cut.
class Tourist : public Player {
 public:
  Tourist() {
    Options().size = {1280, 720};
    PrepareReturningPlayer();
    LaunchToTown();
  }

  // Reading the pixels back waits until they are really drawn.
  void Visit(SceneId scene) {
    ChooseDungeon(scene);
    Open(scene);
    Game().Capture();
  }
};

// A line such as "VmRSS:" of the kernel's report on this process.
double Megabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != field;) {
  }
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

void MemoryOverSceneChanges(benchmark::State& state) {
  std::ofstream("/proc/self/clear_refs") << "5";  // Forgets the peak so far.
  Tourist tourist;
  for (int round = 0; round < 2; ++round) {
    for (const Stop& stop : kTour) tourist.Visit(stop.id);
  }
  const double settled = Megabytes("VmRSS:");
  std::size_t change = 0;
  for (auto _ : state) {
    tourist.Visit(kTour[change++ % kTour.size()].id);
    tourist.Wait(500);
  }
  state.counters["peak_MB"] = Megabytes("VmHWM:");
  state.counters["settled_MB"] = settled;
  state.counters["growth_MB"] = Megabytes("VmRSS:") - settled;
}
BENCHMARK(MemoryOverSceneChanges)->Iterations(kSceneChanges)->UseRealTime()->Unit(benchmark::kMillisecond);

void ForEveryScene(benchmark::internal::Benchmark* benchmark) {
  benchmark->DenseRange(0, kTour.size() - 1)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);
}

// Building the scene, its first step and its first picture, with the textures already loaded.
void SceneChange(benchmark::State& state) {
  const Stop& stop = kTour[state.range(0)];
  Tourist tourist;
  tourist.Visit(stop.id);
  for (auto _ : state) tourist.Visit(stop.id);
  state.SetLabel(stop.name);
}
BENCHMARK(SceneChange)->Apply(ForEveryScene);

void DrawScene(benchmark::State& state) {
  const Stop& stop = kTour[state.range(0)];
  Tourist tourist;
  tourist.Visit(stop.id);
  tourist.Wait(5000);
  tourist.Game().Capture();
  for (auto _ : state) tourist.Game().Capture();
  state.SetLabel(stop.name);
}
BENCHMARK(DrawScene)->Apply(ForEveryScene);

}  // namespace
}  // namespace tavin
