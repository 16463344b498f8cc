// The guided tutorial, the locks, and what has been won in battle.
#include "core/planet.h"
#include "core/progress.h"
#include "core/saves.h"
#include "core/saves/save_file.h"

namespace tavin {
namespace {

// Flags are known only by their position, so a new one belongs at the end: a file from before it
// then leaves it as it was. Any byte other than 0 reads as true.
void TutorialFileRecord(FieldStream& stream) {
  for (bool* flag : {&g_bPickTileTutorial, &g_bPickResourceTutorial, &g_bBaseWorkerTutorial,
                     &g_bPickOBJTutorial, &g_bEnterDungeonTutorial, &g_bSynthesisTutorial, &g_bPetTutorial,
                     &g_bSummonHeroTutorial, &g_bCALLSummonHeroTutorial, &g_bEquipHeroTutorial}) {
    stream.Field(*flag);
  }
}

void LockFileRecord(FieldStream& stream) {
  // A negative or too large level counts as 0.
  stream.Amount(g_nCurBoundaryLevel, kEndingLevel);
  // The three kinds alternate in the file: dungeon, human and resource lock 0, then the same for
  // lock 1. Walking one array after the other would mix up the kinds.
  for (int k = 0; k < kLocksOfAKind; ++k) {
    for (LOCK_STATE* state : {&g_nDungeonLockState[k], &g_nHumanLockState[k], &g_nResourceLockState[k]}) {
      // Only a locked lock can ever open, so that is the safe guess.
      stream.FieldWithin(*state, LOCK_STATE_NONE, LOCK_STATE_OPEN, LOCK_STATE_LOCKED);
    }
  }
  for (int level = 0; level < kDungeonLevels; ++level) {
    // -1 stands for no place. X and Y are checked separately, so a bad X becomes -1 while Y keeps
    // what was read.
    stream.FieldWithin(g_nDungeonPlaceX[level], -1, kGridSize - 1, -1);
    stream.FieldWithin(g_nDungeonPlaceY[level], -1, kGridSize - 1, -1);
  }
}

// Takes the table itself as a template argument, so each table gets a plain function that SaveFile
// can hold. The loops take their sizes from the table's own type.
template <auto& kDungeons>
void ClearedStages(FieldStream& stream) {
  for (auto& stages : kDungeons) {
    for (bool& cleared : stages) stream.Field(cleared);
  }
}

void LevelAchievements(FieldStream& stream) {
  // A state out of range counts as not achieved.
  for (LEVEL_ACHIEVEMENT_STATE& state : g_nAchievementState) {
    stream.FieldWithin(state, LEVEL_ACHIEVEMENT_STATE_NONE, LEVEL_ACHIEVEMENT_STATE_REWARDED,
                       LEVEL_ACHIEVEMENT_STATE_NONE);
  }
}

const SaveFile kTutorialFile{SaveName::kTutorial, TutorialFileRecord};
const SaveFile kLockFile{SaveName::kLock, LockFileRecord};
const SaveFile kNigrumClearFile{SaveName::kNigrumClear, ClearedStages<g_bNigrumDungeonClear>};
const SaveFile kFieldClearFile{SaveName::kFieldClear, ClearedStages<g_bFieldDungeonClear>};
const SaveFile kAchievementFile{SaveName::kAchievement, LevelAchievements};
const SaveFile kPowerFile{SaveName::kPower, [](FieldStream& stream) { stream.Amount(g_nDungeonPower); }};

}  // namespace

void ReadTutorialFile() {
  if (kTutorialFile.Read() != ReadAnswer::kMissing) return;
  // Only this flag is reset; the others go into the new file as they are in memory.
  g_bPickTileTutorial = false;
  kTutorialFile.Write();
}

void SaveTutorialFile() { kTutorialFile.Write(); }

void ReadLock() { kLockFile.ReadOrCreate(); }

void SaveLock() { kLockFile.Write(); }

void ReadNigrumDungeonClear(Reader reader) {
  // Outside the town a missing file changes nothing: the flags stay as they were and no file is
  // created.
  if (kNigrumClearFile.Read() != ReadAnswer::kMissing || reader != Reader::kTown) return;
  g_bNigrumDungeonClear = {};
  kNigrumClearFile.Write();
}

void SaveNigrumDungeonClear() { kNigrumClearFile.Write(); }

// The answer isn't used. A missing file leaves the flags as they are in memory, and none is
// created here.
void ReadFieldDungeonStage() { kFieldClearFile.Read(); }

void SaveFieldDungeonStage() { kFieldClearFile.Write(); }

void ReadAchieveMentState() {
  if (kAchievementFile.Read() != ReadAnswer::kMissing) return;
  // Cleared before the write, which stores whatever memory holds.
  g_nAchievementState = {};
  kAchievementFile.Write();
}

void SaveAchieveMentState() { kAchievementFile.Write(); }

void ReadDungeonPower() {
  // Set before reading, because a missing or too short file leaves the value untouched and an
  // earlier power would otherwise remain.
  g_nDungeonPower = 0;
  kPowerFile.Read();
}

void SaveDungeonPower() { kPowerFile.Write(); }

}  // namespace tavin
