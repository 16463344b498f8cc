/*
 * Fills the town's global tables from the game's files and writes them back. LoadTown runs in a
 * fixed order, tables before the saves that refer to them, and SaveAll and SaveOnClosing write
 * what the globals hold at that moment.
 */
#include "town/town_files.h"

#include "core/catalogue.h"
#include "core/economy.h"
#include "core/flow.h"
#include "core/saves.h"
#include "core/tables.h"
#include "town/planet/lock_rules.h"

namespace tavin {

void LoadTown() {
  // Globals outlive a scene, so each load starts these from zero.
  g_nTAVINPOWER = 0;
  g_nEngineerNum = 0;
  g_nBOSS1UID = g_nBOSS2UID = g_nBOSS3UID = 0;

  // Each table comes before the files that refer to its rows.
  ReadHUMANCSV();
  ReadHumanFile(Reader::kTown);
  ReadHeroFile(Reader::kTown);
  ReadTutorialFile();
  ReadLifeListCSV();
  ReadLIFEFile();
  ReadMagic(Reader::kTown);
  ReadResourcefile(Reader::kTown);
  ReadQuestCSV();
  ReadQuestFile();
  ReadSecretCSV();
  ReadSecretFile();
  ReadOBJCSV();
  ReadNaturalCSV();
  ReadHouse();
  ReadSoundfile(MissingVolumes::kKeep);
  ReadNigrumDungeonClear(Reader::kTown);
  ReadLock();
  ReadEngineerFile(Reader::kTown);
  ReadFieldDungeonStage();
  ReadAchieveMentState();
  ReadPurchase(Reader::kTown);
  // Its copy of the house file's counts is the one that holds.
  ReadTileOBJFile();
  ReadTileFile();

  // Prices are worked out from the soldiers' rows, so this waits until the rows have been read.
  for (int kind = 0; kind < kSoldierKinds; ++kind) SetPrice(SoldierRow(kind), SoldierPrice(SoldierRow(kind)));
  RepairLocks();
}

void SaveAll() {
  SaveHouse();
  SaveLock();
  SaveTileOBJFile();
  SaveTileFile();
  SaveHumanFile();
  SaveLIFEFile();
  SaveMagic();
  SaveResourcefile();
  SaveHeroFile();
  SaveSecretFile();
}

void SaveOnClosing() {
  SaveHumanFile();
  SaveResourcefile();
  SaveTileFile();
}

}  // namespace tavin
