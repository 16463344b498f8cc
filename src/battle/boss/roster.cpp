/*
 * Turns a stage into the size of its three boss rows, fixed for landmarks and growing with the
 * stage number elsewhere, and into the level that those bosses share.
 */
#include "battle/boss/roster.h"

#include <algorithm>

namespace tavin::battle {
namespace {

using Counts = std::array<int, 3>;

// By stage, for the three landmarks that have more than one.
constexpr std::array<std::array<Counts, 3>, 3> kLandmarkCounts{{
    {{{3, 0, 0}, {2, 1, 0}, {3, 2, 0}}},
    {{{15, 1, 0}, {20, 0, 1}, {0, 0, 0}}},
    {{{3, 0, 0}, {2, 1, 0}, {0, 0, 1}}},
}};

constexpr int kFirstDungeonId = 1;

}  // namespace

std::array<int, 3> SetBossNum(const Stage& stage, int heroes) {
  const int n = stage.number;
  if (stage.dungeonId == kVideRazuzUID) return {15, 10, 1};
  if (IsLandmark(stage.dungeonId)) {
    // The ids from kVadivedavUID on must stay consecutive and in the table's order. A stage number
    // outside the table gets no bosses.
    const auto& stages = kLandmarkCounts[stage.dungeonId - kVadivedavUID];
    return n >= 1 && n <= std::ssize(stages) ? stages[n - 1] : Counts{};
  }
  if (stage.dungeonId == kFirstDungeonId) return {n, n, n + 1};
  // Stage 2 with three heroes gives 10, 4 and 3; with one hero, 8, 4 and 3.
  const int crowd = heroes == 3 ? 5 : heroes > 0 ? 4 : 3;
  return {crowd * n, 2 * n, n + 1};
}

int BossLevel(const Stage& stage) {
  const int rank = stage.IsNatural() ? stage.NaturalNumber() : stage.dungeonId;
  const int level = rank / stage.EvolDivisor() + (stage.IsNatural() ? rank : rank / 2) + stage.number;
  // Both divisions drop their remainders, so a low rank can sum to 0 and then counts as the level
  // itself.
  return std::max(level == 0 ? rank : level, stage.evolLevel);
}

}  // namespace tavin::battle
