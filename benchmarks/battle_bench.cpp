// Frames of the largest battle, and the way into it.
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "bare_quads.h"
#include "battle_army.h"
#include "frames.h"

namespace tavin {
namespace {

// Every frame of the fight, each drawn. After each draw the same quads are submitted by the bare loops, so
// that a frame and its loops are timed side by side, after the same draw, on a machine whose load comes and
// goes. The loops take turns at going first.
void LargestBattleFrame(benchmark::State& state) {
  BattlePlayer player;
  EnterLargestBattle(player);
  player.Game().Draw();
  FinishDrawing();

  FrameTimes times;
  std::vector<double> steps, lists, bare, copy, overBare, overCopy, quads, storage;
  BareQuads bareLoops;
  int mostCreatures = 0;
  std::size_t drawCalls = 0;
  const auto time = [](const auto& run) {
    const auto start = FrameTimer::Clock::now();
    run();
    return Milliseconds(FrameTimer::Clock::now() - start);
  };
  for (auto _ : state) {
    for (int frame = 0; frame < kFightFrames && player.Hud().IsFighting(); ++frame) {
      FireReadySkills(player);
      const auto start = FrameTimer::Clock::now();
      player.Game().Step();
      const auto stepped = FrameTimer::Clock::now();
      const Picture& picture = Director::Get().Compose();
      const auto composed = FrameTimer::Clock::now();
      bareLoops.Record(picture.scene);
      drawCalls = std::max(drawCalls, picture.scene.Batches().size());

      const auto drawing = FrameTimer::Clock::now();
      player.Game().Draw();
      FinishDrawing();
      const auto drawn = FrameTimer::Clock::now();
      if (frame % 2 == 0) {
        bare.push_back(time([&] { bareLoops.Submit(); }));
        copy.push_back(time([&] { bareLoops.Copy(); }));
      } else {
        copy.push_back(time([&] { bareLoops.Copy(); }));
        bare.push_back(time([&] { bareLoops.Submit(); }));
      }

      steps.push_back(Milliseconds(stepped - start));
      lists.push_back(Milliseconds(composed - stepped));
      times.cpu.push_back(Milliseconds(composed - start));
      times.whole.push_back(Milliseconds((stepped - start) + (drawn - drawing)));
      overBare.push_back(times.cpu.back() / bare.back());
      overCopy.push_back(times.cpu.back() / copy.back());
      quads.push_back(static_cast<double>(bareLoops.QuadCount()));
      storage.push_back(static_cast<double>(picture.scene.Storage().size()));
      mostCreatures = std::max(mostCreatures, LivingCreatures(player.Field()));
    }
  }
  if (!player.Hud().IsFighting()) state.SkipWithError("the battle ended before its time");
  times.Report(state);
  ReportSpread(state, "step_", steps, "_ms");
  ReportSpread(state, "draw_list_", lists, "_ms");
  ReportSpread(state, "bare_", bare, "_ms");
  ReportSpread(state, "copy_", copy, "_ms");
  ReportSpread(state, "cpu_over_bare_", overBare);
  ReportSpread(state, "cpu_over_copy_", overCopy);
  ReportSpread(state, "quads_", quads);
  // The list's storage: the quads drawn, and the room and the quads no longer drawn among them. The renderer
  // copies only what is drawn, into a buffer of this size.
  ReportSpread(state, "storage_quads_", storage);
  state.counters["frames"] = static_cast<double>(quads.size());
  state.counters["most_creatures"] = mostCreatures;
  state.counters["draw_calls"] = static_cast<double>(drawCalls);
}
BENCHMARK(LargestBattleFrame)->Iterations(1)->Unit(benchmark::kSecond);

// The steps and draw lists of the whole fight without the draw, for a profiler, which then counts only the
// game's own instructions: under callgrind with --collect-atstart=no, only these are counted, and beside them
// the bare loops that submit the same quads (`BareQuads::Submit` and `BareQuads::Copy`). With an argument of
// 1, the processor's caches are filled with other data between frames, some 24 MB written and read, as the
// draw fills them: a cache simulator then counts the misses that a frame after a draw meets, and the times
// reported are those of frames that find nothing of theirs cached.
void LargestBattleSteps(benchmark::State& state) {
  const bool emptyCaches = state.range(0) == 1;
  BattlePlayer player;
  EnterLargestBattle(player);
  BareQuads bareLoops;
  std::vector<std::uint64_t> other(emptyCaches ? 3 << 20 : 0);
  std::vector<double> cpu, steps, lists, bare, copy;
  const auto now = [] { return FrameTimer::Clock::now(); };
  const auto fill = [&] {
    for (std::uint64_t& word : other) word += 1;
    benchmark::DoNotOptimize(other.data());
    benchmark::ClobberMemory();
  };
  int frames = 0;
  for (auto _ : state) {
    for (; frames < kFightFrames && player.Hud().IsFighting(); ++frames) {
      FireReadySkills(player);
      fill();
      const auto start = now();
      CALLGRIND_TOGGLE_COLLECT;
      player.Game().Step();
      const auto stepped = now();
      const Picture& picture = Director::Get().Compose();
      CALLGRIND_TOGGLE_COLLECT;
      const auto composed = now();
      cpu.push_back(Milliseconds(composed - start));
      steps.push_back(Milliseconds(stepped - start));
      lists.push_back(Milliseconds(composed - stepped));
      bareLoops.Record(picture.scene);
      fill();
      auto loop = now();
      CALLGRIND_TOGGLE_COLLECT;
      bareLoops.Submit();
      CALLGRIND_TOGGLE_COLLECT;
      bare.push_back(Milliseconds(now() - loop));
      fill();
      loop = now();
      CALLGRIND_TOGGLE_COLLECT;
      bareLoops.Copy();
      CALLGRIND_TOGGLE_COLLECT;
      copy.push_back(Milliseconds(now() - loop));
    }
  }
  if (!player.Hud().IsFighting()) state.SkipWithError("the battle ended before its time");
  ReportSpread(state, "cpu_", cpu, "_ms");
  ReportSpread(state, "step_", steps, "_ms");
  ReportSpread(state, "draw_list_", lists, "_ms");
  ReportSpread(state, "bare_", bare, "_ms");
  ReportSpread(state, "copy_", copy, "_ms");
  state.counters["frames"] = frames;
}
BENCHMARK(LargestBattleSteps)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kSecond);

// From the front side, which has been on show for three seconds, into the battle by the player's tap on its
// stage in the gate's list, each frame drawn, offscreen or in a window on the display: the entry's animation
// plays, the town saves, the battle fades in, loads for 2.5 s, shows its start sign and fights for a second.
// The first entry of a launch also loads what of the battle's pictures is not loaded yet.
void EnterLargestBattleFrames(benchmark::State& state) {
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
    timer.Tap(player.Game(), stage);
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
