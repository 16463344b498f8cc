// The largest battle: 300 soldiers, three heroes and a pet against 120 Nigrum.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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
// cost the most are fired whenever they are ready.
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

  std::vector<double> milliseconds;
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
    drawCalls = std::max(drawCalls, picture.scene.Batches().size());
  }
  if (!hud.IsFighting()) state.SkipWithError("the battle ended");

  std::ranges::sort(milliseconds);
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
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

}  // namespace
}  // namespace tavin
