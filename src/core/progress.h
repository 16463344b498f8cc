// How far the player has come: the guided tutorial, the locks, and the dungeons cleared.
#pragma once

#include <array>

#include "core/catalogue.h"

namespace tavin {

// The steps of the guided tutorial. False means armed, due to be shown; true is finished or not yet reached.
inline bool g_bPickTileTutorial, g_bPickResourceTutorial, g_bBaseWorkerTutorial, g_bPickOBJTutorial;
inline bool g_bEnterDungeonTutorial, g_bSynthesisTutorial, g_bPetTutorial;
inline bool g_bSummonHeroTutorial, g_bEquipHeroTutorial;
inline bool g_bCALLSummonHeroTutorial;  // Not a step: true once the summon step has been taken.

// Boundary levels 0 to 4 belong to the front side, 5 to 9 to the back.
inline constexpr int kFirstBackLevel = 5;
inline constexpr int kLastLevel = 9;
inline constexpr int kEndingLevel = 10;
inline int g_nCurBoundaryLevel;

enum LOCK_STATE : int { LOCK_STATE_NONE = 0, LOCK_STATE_LOCKED = 1, LOCK_STATE_OPEN = 2 };
inline constexpr int kLocksOfAKind = 3;
inline std::array<LOCK_STATE, kLocksOfAKind> g_nResourceLockState, g_nHumanLockState, g_nDungeonLockState;

// The tile of each level's gate; -1 until the level is first drawn.
inline std::array<int, kDungeonLevels> g_nDungeonPlaceX, g_nDungeonPlaceY;

inline constexpr int kNigrumStages = 15;
inline constexpr int kFieldStages = 5;
// By [level - 1][stage - 1] and by [catalogue id][stage - 1].
inline std::array<std::array<bool, kNigrumStages>, kDungeonLevels> g_bNigrumDungeonClear;
inline std::array<std::array<bool, kFieldStages>, kCatalogueIdLimit> g_bFieldDungeonClear;
inline int g_nDungeonPower;

// The keys to the last level's locks, by landmark id - kVadivedavUID. A battle sets one and a lock uses it
// up.
inline std::array<bool, 4> g_bLandmarkKey;

// Landmarks have fewer stages than other field dungeons.
constexpr int FieldStageCount(int uid) {
  constexpr std::array kLandmarkStages{3, 2, 3, 1};
  return IsLandmark(uid) ? kLandmarkStages[uid - kVadivedavUID] : kFieldStages;
}

// Soldier levels that pay magic stones; the first kLevelAchievements entries are in use.
enum LEVEL_ACHIEVEMENT_STATE : int {
  LEVEL_ACHIEVEMENT_STATE_NONE = 0,
  LEVEL_ACHIEVEMENT_STATE_REACHED = 1,
  LEVEL_ACHIEVEMENT_STATE_REWARDED = 2,
};
inline constexpr int kLevelAchievements = 14;
inline std::array<LEVEL_ACHIEVEMENT_STATE, 200> g_nAchievementState;

}  // namespace tavin
