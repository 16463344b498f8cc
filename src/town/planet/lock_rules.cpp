/*
 * Answers whether a lock may open, from the saved progress and the current boundary level. MayOpen
 * is the central test and changes nothing; the caller opens the lock through the reference from
 * StateOf. Dungeon locks ask for cleared stages, the others for a threshold, or for a landmark's
 * key at the last level.
 */
#include "town/planet/lock_rules.h"

#include <algorithm>
#include <span>

#include "core/economy.h"

namespace tavin {
namespace {

struct Thresholds {
  std::array<std::int64_t, kLocksOfAKind> awake, population;
};

// One row a level from 0, one column a lock index: at level 1, index 2 needs 1945 awake points or
// a population of 18. A row left out would be zero-filled, and its locks would open at once.
constexpr std::array<Thresholds, kLastLevel> kThresholds{{
    {{5, 20, 100}, {1, 2, 3}},
    {{835, 1395, 1945}, {9, 14, 18}},
    {{3655, 4495, 5320}, {37, 45, 52}},
    {{10000, 15000, 20000}, {120, 170, 190}},
    {{40000, 60000, 70000}, {350, 550, 650}},
    {{100000, 150000, 200000}, {1050, 1550, 1850}},
    {{400000, 500000, 700000}, {4500, 5200, 6000}},
    {{1100000, 1500000, 1800000}, {12000, 14000, 17000}},
    {{2000000, 3500000, 5000000}, {25000, 33000, 40000}},
}};

constexpr int kStagesPerLock = kNigrumStages / kLocksOfAKind;

bool AllCleared(std::span<const bool> stages, int count) {
  return std::ranges::all_of(stages.first(count), std::identity{});
}

// The key that a battle hands over is lost on quitting, and a cleared stage never gives it again. The stages'
// own flags are saved, so they count as the key too.
bool HasKey(int landmark) {
  // The keys are counted from kVadivedavUID, but the clear flags are indexed by the id itself.
  return g_bLandmarkKey[landmark - kVadivedavUID] ||
         AllCleared(g_bFieldDungeonClear[landmark], FieldStageCount(landmark));
}

}  // namespace

LOCK_STATE& StateOf(Lock lock) {
  // The order must match LockKind, whose value is the index here.
  constexpr std::array kStates{&g_nResourceLockState, &g_nHumanLockState, &g_nDungeonLockState};
  return (*kStates[lock.kind])[lock.index];
}

std::optional<Side> SideWithLocks() {
  if (g_nCurBoundaryLevel > kLastLevel) return std::nullopt;
  return g_nCurBoundaryLevel < kFirstBackLevel ? kFrontSide : kBackSide;
}

bool IsInUse(Lock lock) {
  return g_nCurBoundaryLevel < kLastLevel || lock.kind == kDungeonLock || lock.index != 1;
}

std::int64_t LockThreshold(Lock lock, int level) {
  const Thresholds& thresholds = kThresholds[level];
  return (lock.kind == kResourceLock ? thresholds.awake : thresholds.population)[lock.index];
}

std::optional<int> LandmarkOf(Lock lock) {
  if (g_nCurBoundaryLevel != kLastLevel || lock.kind == kDungeonLock || !IsInUse(lock)) return std::nullopt;
  if (lock.kind == kResourceLock) return lock.index == 0 ? kVadivedavUID : kVideRazuzUID;
  return lock.index == 0 ? kDidozazoUID : kVoridUID;
}

bool ChecNigrumkDungeonstage(int level, int count) { return AllCleared(g_bNigrumDungeonClear[level], count); }

bool MayOpen(Lock lock) {
  if (!SideWithLocks() || StateOf(lock) != LOCK_STATE_LOCKED || !IsInUse(lock)) return false;
  if (lock.kind == kDungeonLock) {
    // The counts add up: if a lock took 3 stages, index 0 would need the first 3 and index 2 the
    // first 9.
    return ChecNigrumkDungeonstage(g_nCurBoundaryLevel, kStagesPerLock * (lock.index + 1));
  }
  // This must come before the threshold. At the last level it answers for every lock that gets
  // here, and kThresholds has no row for that level.
  if (const auto landmark = LandmarkOf(lock)) return HasKey(*landmark);
  const std::int64_t reached = lock.kind == kResourceLock ? g_llTOTALAWAKEPOINT : g_llTotalPopulation;
  return reached >= LockThreshold(lock, g_nCurBoundaryLevel);
}

bool AllLocksOpen() {
  // Locks out of use count as open, so seven are enough at the last level.
  return std::ranges::all_of(kAllLocks,
                             [](Lock lock) { return !IsInUse(lock) || StateOf(lock) == LOCK_STATE_OPEN; });
}

bool NoLocksYet() {
  return std::ranges::all_of(kAllLocks, [](Lock lock) { return StateOf(lock) == LOCK_STATE_NONE; });
}

void ShutAllLocks() {
  for (const Lock lock : kAllLocks) StateOf(lock) = LOCK_STATE_LOCKED;
}

// With every lock open, MayOpen would refuse them all and the level could never rise. Shutting the
// first, which is in use at every level, lets play open it again.
void RepairLocks() {
  // A side's first locks come with its first painted tile.
  if ((g_nCurBoundaryLevel == 0 || g_nCurBoundaryLevel == kFirstBackLevel) && NoLocksYet()) return;
  for (const Lock lock : kAllLocks) {
    if (StateOf(lock) == LOCK_STATE_NONE) StateOf(lock) = LOCK_STATE_LOCKED;
  }
  // Only the opening of a lock raises the level.
  if (AllLocksOpen()) StateOf(kAllLocks.front()) = LOCK_STATE_LOCKED;
}

}  // namespace tavin
