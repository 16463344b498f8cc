// Frames of the largest battle, and the way into it.
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <algorithm>

#include "battle_army.h"
#include "frames.h"

namespace tavin {
namespace {

// The first and the last frames of the fight, each drawn; those between run undrawn. The last are also
// counted on their own: the creatures have piled up by then.
void LargestBattleFrame(benchmark::State& state) {
  BattlePlayer player;
  EnterLargestBattle(player);
  player.Game().Draw();
  FinishDrawing();

  FrameTimer first, last;
  int mostCreatures = 0, frame = 0;
  std::size_t drawCalls = 0;
  for (auto _ : state) {
    for (; frame < kFightSeconds * kStepsPerSecond && player.Hud().IsFighting(); ++frame) {
      FireReadySkills(player);
      if (frame >= kDrawnSeconds * kStepsPerSecond && frame < kLastFramesFrom) {
        player.Game().Step();
        continue;
      }
      (frame < kLastFramesFrom ? first : last).Frame(player.Game());
      drawCalls = std::max(drawCalls, Director::Get().Compose().scene.Batches().size());
      mostCreatures = std::max(mostCreatures, LivingCreatures(player.Field()));
    }
  }
  if (!player.Hud().IsFighting()) state.SkipWithError("the battle ended before its time");
  FrameTimes all = first.Times();
  all.Append(last.Times());
  all.Report(state);
  last.Times().Report(state, "last_");
  state.counters["most_creatures"] = mostCreatures;
  state.counters["draw_calls"] = static_cast<double>(drawCalls);
}
BENCHMARK(LargestBattleFrame)->Iterations(1)->Unit(benchmark::kSecond);

// The steps and draw lists of the last frames without the draw, for a profiler, which then counts only the
// game's own instructions: under callgrind with --collect-atstart=no, only these frames are counted.
void LargestBattleSteps(benchmark::State& state) {
  BattlePlayer player;
  EnterLargestBattle(player);
  FightToLastFrames(player);
  CALLGRIND_TOGGLE_COLLECT;
  for (auto _ : state) {
    FireReadySkills(player);
    player.Game().Step();
    benchmark::DoNotOptimize(Director::Get().Compose());
  }
  CALLGRIND_TOGGLE_COLLECT;
  if (!player.Hud().IsFighting()) state.SkipWithError("the battle ended before its time");
  state.counters["creatures"] = LivingCreatures(player.Field());
}
BENCHMARK(LargestBattleSteps)->Iterations(300)->Unit(benchmark::kMicrosecond);

// From the front side, which has been on show for three seconds, into the battle by the player's tap on its
// stage in the gate's list, each frame drawn, offscreen or in a window on the display: the entry's animation
// plays, the town saves, the battle fades in, loads for 2.5 s, shows its start sign and fights for a second.
// The first entry of a launch also loads what of the battle's pictures is not loaded yet.
void EnterLargestBattleFrames(benchmark::State& state) {
  constexpr int kTapFrames = 3;
  const bool onScreen = state.range(0) == 1;
  Commander player;
  player.Options().onScreen = onScreen;
  player.EnlistBesideTheGate();
  LookOn(player.Game(), std::chrono::seconds(3));
  if (onScreen && !player.Game().IsOnScreen()) return state.SkipWithError("its window is not on the screen");
  FrameTimer first, later;
  for (int entry = 0; auto _ : state) {
    state.PauseTiming();
    player.OpenTheStages();
    const Vec2 stage = player.LastStage();
    state.ResumeTiming();

    FrameTimer& timer = entry++ == 0 ? first : later;
    timer.Frame(player.Game(), [&] { player.Game().Down(0, stage); });
    for (int frame = 1; frame < kTapFrames; ++frame) timer.Frame(player.Game());
    timer.Frame(player.Game(), [&] { player.Game().Up(0); });
    for (int frame = 0; player.SceneName() != "KDungeon" || !player.Hud().IsFighting(); ++frame) {
      if (frame > Player::kPatience * kStepsPerSecond / 1000) player.Fail("the battle did not start");
      timer.Frame(player.Game());
    }
    for (int frame = 0; frame < kStepsPerSecond; ++frame) timer.Frame(player.Game());

    state.PauseTiming();
    player.Open(SceneId::kFrontSide);
    player.Wait(2000);
    Show(player.Game());  // Or the next entry's first frame would draw this picture too.
    state.ResumeTiming();
  }
  first.Times().Report(state, "first_");
  later.Times().Report(state);
  state.SetLabel(onScreen ? "in a window" : "offscreen");
}
BENCHMARK(EnterLargestBattleFrames)->DenseRange(0, 1)->Iterations(6)->UseRealTime()->Unit(benchmark::kSecond);

// A turn of the mouse wheel over the field: the desktop looks for a list under the pointer among all the
// battle's nodes before the wheel becomes a pinch.
void WheelOverTheLargestBattle(benchmark::State& state) {
  BattlePlayer player;
  EnterLargestBattle(player);
  for (auto _ : state) benchmark::DoNotOptimize(Director::Get().ScrollAt(kDesignSize.Center(), 120));
}
BENCHMARK(WheelOverTheLargestBattle)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavin
