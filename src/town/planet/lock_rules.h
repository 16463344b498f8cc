// Dodaze's nine locks: what opens each of them, and when the boundary level rises.
#pragma once

#include <cstdint>
#include <optional>

#include "core/planet.h"
#include "core/progress.h"

namespace tavin {

enum LockKind : int { kResourceLock, kHumanLock, kDungeonLock };
inline constexpr int kLockKinds = 3;

struct Lock {
  LockKind kind;
  int index;
};

inline constexpr std::array<Lock, kLockKinds * kLocksOfAKind> kAllLocks{{
    {kResourceLock, 0},
    {kResourceLock, 1},
    {kResourceLock, 2},
    {kHumanLock, 0},
    {kHumanLock, 1},
    {kHumanLock, 2},
    {kDungeonLock, 0},
    {kDungeonLock, 1},
    {kDungeonLock, 2},
}};

LOCK_STATE& StateOf(Lock lock);

// The side on which the current level's locks stand; none once the ending is reached.
std::optional<Side> SideWithLocks();

// The last level does without its middle resource and population locks.
bool IsInUse(Lock lock);

// Below the last level: the awake points or the population that open a resource or population lock.
std::int64_t LockThreshold(Lock lock, int level);
// At the last level: the id of the landmark whose key opens it instead.
std::optional<int> LandmarkOf(Lock lock);

// Whether the first `count` stages of that boundary level's Nigrum dungeon are cleared.
bool ChecNigrumkDungeonstage(int level, int count);

bool MayOpen(Lock lock);
bool AllLocksOpen();
bool NoLocksYet();
void ShutAllLocks();

// Turns lock states that play can't produce, and from which it couldn't go on, into ones that it can.
void RepairLocks();

}  // namespace tavin
