// What it costs to change scenes and to draw them, in time and in memory, on the full planet.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "core/catalogue.h"
#include "core/flow.h"
#include "core/progress.h"
#include "frames.h"
#include "full_planet.h"

namespace tavin {
namespace {

// Each scene as the game enters it, by short cut for the memory's tour.
struct Stop {
  const char* name;
  SceneId id;
  Transition transition = {};
};
constexpr std::array kTour{
    Stop{"front side", SceneId::kFrontSide, kCrossFade},
    Stop{"Nigrum field", SceneId::kNigrumField, kFade},
    Stop{"back side", SceneId::kBackSide, kCrossFade},
    Stop{"boss field", SceneId::kBossField, kFade},
    Stop{"shop", SceneId::kShop},
    Stop{"purchase history", SceneId::kPurchaseHistory, kCrossFade},
    Stop{"picture book", SceneId::kPictureBook, kCrossFade},
    Stop{"settings", SceneId::kSettings},
    Stop{"prologue", SceneId::kPrologue},
    Stop{"terms", SceneId::kTerms},
    Stop{"tutorial", SceneId::kTutorialPages, kCrossFade},
    Stop{"ending", SceneId::kEnding, kCrossFade},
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

class Tourist;

// A scene as the player enters it: from the scene that leads there, by a tap on the button that does.
struct Entry {
  const char* name;
  SceneId from;
  const char* button;  // A frame or a label's text.
  const char* layer;   // The entered scene's first layer.
  // Untimed, on the scene before: whatever the player does before the tap, such as unfolding a bar.
  void (*before)(Tourist&) = nullptr;
};

// A returning player on the full planet, who has looked at it for three seconds and goes from scene to scene.
class Tourist : public TownPlayer {
 public:
  explicit Tourist(bool onScreen = false) {
    Options().onScreen = onScreen;
    LaunchToFullPlanet(*this);
    LookOn(Game(), std::chrono::seconds(3));
  }

  // The tap and a second beyond the transition that it starts, every frame drawn.
  void Visit(const Entry& entry, FrameTimer& timer) {
    if (entry.before) entry.before(*this);
    const Vec2 at = Find(entry.button).Center();
    timer.Tap(Game(), at);
    for (int frame = 0; SceneName() != entry.layer || Game().InTransition(); ++frame) {
      if (frame > kPatience * kStepsPerSecond / 1000) Fail(std::string("no way into the ") + entry.name);
      timer.Frame(Game());
    }
    for (int frame = 0; frame < kStepsPerSecond; ++frame) timer.Frame(Game());
    Notice();
  }

  // By the short cut: the change, its transition and half a second, with only the last frame drawn, and
  // waited for as a display's swap would: a GL that is never waited for keeps every picture it has been
  // given, and the next timed frame would draw this one too.
  void Hop(const Stop& stop) {
    ChooseDungeon(stop.id);
    ReplaceScene(stop.id, stop.transition);
    Wait(static_cast<std::int64_t>(stop.transition.seconds * 1000) + 500);
    Show(Game());
  }
  void Hop(SceneId scene) { Hop(Stop{"", scene}); }
};

void UnfoldTheBar(Tourist& tourist) {
  if (tourist.Sees("up.png")) tourist.Tap("up.png");
}
// The ending's button is there from the last boundary level on.
void PassTheLastLevel(Tourist& tourist) {
  g_nCurBoundaryLevel = kDungeonLevels;
  tourist.Hop(SceneId::kSettings);
}
// The terms follow the story on a first run.
void ReadTheStoryAsANewcomer(Tourist& tourist) {
  g_bFirstSettingUser = true;
  tourist.Tap("Left_a.png");
}

// Holds the tile of the first of these that stands on the side on show, until its message opens.
void HoldTheFirstOf(Tourist& tourist, const std::vector<int>& uids) {
  for (const int uid : uids) {
    if (const auto tiles = tourist.TilesWith(uid); !tiles.empty()) return tourist.LongPress(tiles.front());
  }
  tourist.Fail("the planet has no way into that battle");
}
void ListTheGatesStages(Tourist& tourist) {
  HoldTheFirstOf(tourist, {g_nNigrumDungeonID.begin(), g_nNigrumDungeonID.end()});
  tourist.WaitFor("stage-1");
}
void ListTheBossesStages(Tourist& tourist) {
  std::vector<int> dens;
  for (const KICon& row : g_pKICON) {
    if (row.m_nKind == OBJ_KIND_FIELD_DUNGEON) dens.push_back(row.m_nUID);
  }
  HoldTheFirstOf(tourist, dens);
  tourist.Tap("enter");
  tourist.WaitFor("stage-1");
}

constexpr std::array kEntries{
    Entry{"front side", SceneId::kShop, "button_home50.png", "KMainStage"},
    Entry{"Nigrum field", SceneId::kFrontSide, "stage-1", "KDungeon", ListTheGatesStages},
    Entry{"back side", SceneId::kFrontSide, "back4.png", "KBackSide", UnfoldTheBar},
    Entry{"boss field", SceneId::kFrontSide, "stage-1", "KBossMobField", ListTheBossesStages},
    Entry{"shop", SceneId::kFrontSide, "shop.png", "KShop", UnfoldTheBar},
    Entry{"purchase history", SceneId::kShop, "dictionary_half2.png", "PurchaseList"},
    Entry{"picture book", SceneId::kFrontSide, "dictionary_half.png", "KDiction"},
    Entry{"settings", SceneId::kFrontSide, "setting.png", "KSetting", UnfoldTheBar},
    Entry{"prologue", SceneId::kSettings, "setting_button_prologue.png", "KPrologue"},
    Entry{"terms", SceneId::kPrologue, "Left_a.png", "StipulationLayer", ReadTheStoryAsANewcomer},
    Entry{"tutorial", SceneId::kFrontSide, "tutorial_half.png", "KTutorial"},
    Entry{"ending", SceneId::kSettings, "setting_button_ending_enable.png", "Ending", PassTheLastLevel},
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
    for (const Stop& stop : kTour) tourist.Hop(stop);
  }
  // A hop draws once, and each picture is uploaded a few megabytes a frame: two seconds of frames let every
  // picture that the two rounds have loaded arrive, so that their late arrival doesn't count as growth.
  LookOn(tourist.Game(), std::chrono::seconds(2));
  const double settled = Megabytes("VmRSS:");
  std::size_t change = 0;
  for (auto _ : state) tourist.Hop(kTour[change++ % kTour.size()]);
  state.counters["peak_MB"] = Megabytes("VmHWM:");
  state.counters["settled_MB"] = settled;
  state.counters["growth_MB"] = Megabytes("VmRSS:") - settled;
}
BENCHMARK(MemoryOverSceneChanges)->Iterations(kSceneChanges)->UseRealTime()->Unit(benchmark::kMillisecond);

// Each scene entered by the player's tap from a scene that leads there, offscreen or in a window on the
// display with every picture swapped onto it. The first entry of a launch also loads the scene's pictures.
void SceneChange(benchmark::State& state) {
  const Entry& entry = kEntries[state.range(0)];
  const bool onScreen = state.range(1) == 1;
  Tourist tourist(onScreen);
  if (onScreen && !tourist.Game().IsOnScreen()) return state.SkipWithError("its window is not on the screen");
  const int level = g_nCurBoundaryLevel;
  const bool firstRun = g_bFirstSettingUser;
  FrameTimer first, later;
  for (int visit = 0; auto _ : state) {
    state.PauseTiming();
    tourist.Hop(entry.from);
    state.ResumeTiming();
    tourist.Visit(entry, visit++ == 0 ? first : later);
    g_nCurBoundaryLevel = level;
    g_bFirstSettingUser = firstRun;
  }
  first.Times().Report(state, "first_");
  later.Times().Report(state);
  state.SetLabel(std::string(entry.name) + (onScreen ? ", in a window" : ""));
}
BENCHMARK(SceneChange)
    ->ArgsProduct({benchmark::CreateDenseRange(0, kEntries.size() - 1, 1), {0, 1}})
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The tutorial's pages opened from the town by its button, for the first time in a launch, and leafed through
// as fast as a player taps once the cross-fade lets him: a page every tenth of a second, with every frame
// drawn.
void TurningTutorialPages(benchmark::State& state) {
  constexpr int kFramesPerTurn = kStepsPerSecond / 10;
  constexpr int kHeldFrames = 2;
  FrameTimes entry, turning;
  std::size_t drawCalls = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Tourist tourist;
    state.ResumeTiming();
    FrameTimer timer;
    tourist.Visit(
        *std::ranges::find_if(kEntries,
                              [](const Entry& entry) { return entry.name == std::string_view("tutorial"); }),
        timer);
    entry.Append(timer.Times());
    timer.Clear();
    const Vec2 next = tourist.Find("right_half.png").Center();
    for (int page = 1; page < 11; ++page) {
      timer.Frame(tourist.Game(), [&] { tourist.Game().Down(0, next); });
      for (int frame = 1; frame < kHeldFrames; ++frame) timer.Frame(tourist.Game());
      timer.Frame(tourist.Game(), [&] { tourist.Game().Up(0); });
      for (int frame = kHeldFrames + 1; frame < kFramesPerTurn; ++frame) timer.Frame(tourist.Game());
      drawCalls = std::max(drawCalls, Director::Get().Compose().scene.Batches().size());
    }
    turning.Append(timer.Times());
    tourist.Notice();
    if (!tourist.Sees("11p.png")) state.SkipWithError("the pages did not turn to the last");
  }
  entry.Report(state, "first_");
  turning.Report(state);
  state.counters["draw_calls"] = static_cast<double>(drawCalls);
}
BENCHMARK(TurningTutorialPages)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

// A launch as a player meets it, every frame drawn and paced at sixty a second as the desktop game is: the
// loading screen, then a second of the scene after it, the prologue for a first run and the front side for
// everybody else. The loading screen's first frame is the launch's first picture, which has to wait for the
// logo's own pictures; the frames after it are those that the player watches for a stall.
void AfterTheLoadingScreen(benchmark::State& state) {
  const bool returning = state.range(0) == 1;
  FrameTimes loading, first, shown, next;
  for (auto _ : state) {
    TownPlayer player;
    if (returning) player.PrepareReturningPlayer();
    player.Launch();
    FrameTimer timer;
    for (int frame = 0, loadingFrame = 0;
         player.SceneName() == "LoadingLayer" || frame++ < kStepsPerSecond;) {
      const auto start = FrameTimer::Clock::now();
      timer.Frame(player.Game());
      std::this_thread::sleep_until(start + std::chrono::microseconds(1'000'000 / kStepsPerSecond));
      if (player.SceneName() != "LoadingLayer") {
        next.Append(timer.Times());
      } else {
        loading.Append(timer.Times());
        (loadingFrame++ == 0 ? first : shown).Append(timer.Times());
      }
      timer.Clear();
    }
  }
  loading.Report(state, "loading_");
  first.Report(state, "loading_first_");
  shown.Report(state, "loading_shown_");
  next.Report(state);
  state.SetLabel(returning ? "front side" : "prologue");
}
BENCHMARK(AfterTheLoadingScreen)
    ->DenseRange(0, 1)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavin
