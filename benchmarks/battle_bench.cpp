// The largest battle: 300 soldiers, three heroes and a pet against 120 Nigrum.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "support/battle_player.h"

namespace tavin {
namespace {

constexpr int kFamilia = 11;
constexpr int kKama = 16;
constexpr int kBarock = 21;
constexpr int kParagon = 48;

const Forces kLargestArmy{.soldiers = {100, 100, 100},
                          .soldierLevel = 30,
                          .heroes = {{kFamilia, 20}, {kKama, 20}, {kBarock, 20}},
                          .pet = {kParagon}};

// One frame's update and draw list. Nobody dies, so the field stays full, and the three skills whose frames
// cost the most are fired whenever they are ready. The frames in which all three run are also timed on their
// own.
void LargestBattleFrame(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  constexpr std::int64_t kUndying = 1'000'000'000;

  BattlePlayer player;
  player.Enlist(kLargestArmy);
  player.EnterGate(3, 15);
  player.WaitForFight();
  battle::KDungeonHUD& hud = player.Hud();
  for (auto* enemy : player.Field().Enemies().Everyone()) enemy->m_llHP = enemy->m_llMaxHP = kUndying;
  for (auto* ally : player.Field().Allies().Everyone()) ally->m_llHP = ally->m_llMaxHP = kUndying;
  const auto& heroes = player.Field().Allies().Heroes();
  const auto running = [](const auto& hero) {
    return hero->GetSkill().IsUnderWay() || hero->GetSkill().IsLasting();
  };

  std::vector<double> milliseconds, withThreeSkills;
  std::size_t drawCalls = 0;
  for (auto _ : state) {
    for (int slot = 0; slot < kHeroSlots; ++slot) {
      if (hud.Skills().IsReady(slot)) player.FireSkill(slot);
    }
    const auto start = Clock::now();
    player.Game().Step();
    const Picture& picture = Director::Get().Compose();
    const std::chrono::duration<double> elapsed = Clock::now() - start;

    state.SetIterationTime(elapsed.count());
    milliseconds.push_back(elapsed.count() * 1000);
    if (std::ranges::all_of(heroes, running)) withThreeSkills.push_back(milliseconds.back());
    drawCalls = std::max(drawCalls, picture.scene.Batches().size());
  }
  if (!hud.IsFighting()) state.SkipWithError("the battle ended");

  if (withThreeSkills.empty()) return state.SkipWithError("the three skills never ran together");
  const auto report = [&state](std::vector<double>& times, const std::string& name) {
    std::ranges::sort(times);
    state.counters[name + "median_ms"] = times[times.size() / 2];
    state.counters[name + "p99_ms"] = times[times.size() * 99 / 100];
  };
  report(milliseconds, "");
  report(withThreeSkills, "three_skills_");
  state.counters["three_skills_frames"] = static_cast<double>(withThreeSkills.size());
  state.counters["draw_calls"] = static_cast<double>(drawCalls);
}
BENCHMARK(LargestBattleFrame)
    ->Iterations(60 * kStepsPerSecond)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Building its scene, with the textures loaded.
void LargestBattleSetUp(benchmark::State& state) {
  BattlePlayer player;
  player.Enlist(kLargestArmy);
  player.EnterGate(3, 15);
  for (auto _ : state) player.EnterGate(3, 15);
}
BENCHMARK(LargestBattleSetUp)->Iterations(20)->Unit(benchmark::kMillisecond);

// A turn of the mouse wheel over the field: the desktop looks for a list under the pointer among all the
// battle's nodes before the wheel becomes a pinch.
void WheelOverTheLargestBattle(benchmark::State& state) {
  BattlePlayer player;
  player.Enlist(kLargestArmy);
  player.EnterGate(3, 15);
  player.WaitForFight();
  for (auto _ : state) benchmark::DoNotOptimize(Director::Get().ScrollAt(kDesignSize.Center(), 120));
}
BENCHMARK(WheelOverTheLargestBattle)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavin
