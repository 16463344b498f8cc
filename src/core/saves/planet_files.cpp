// The tiles, what stands on them, and the quests and secrets that watch it.
#include <span>

#include "core/catalogue.h"
#include "core/planet.h"
#include "core/saves.h"
#include "core/saves/save_file.h"

namespace tavin {
namespace {

// Every tile's stack together still fits an int.
constexpr int kLargestStack = 1'000'000;

bool IsEmptyOrInCatalogue(int uid) { return uid == -1 || FindCatalogueRow(uid); }

void TileFileRecords(FieldStream& stream) {
  for (KTile& tile : g_pKTile) {
    stream.FieldWhere(tile.m_nPaintUID, IsEmptyOrInCatalogue, -1);
    stream.Field(tile.m_nGroundType);
    stream.FieldWithin(tile.m_nState, TILE_STATE_UNSET, TILE_STATE_LOCKED, TILE_STATE_UNSET);
  }
}

void HouseFileRecords(FieldStream& stream) {
  for (const std::span<KICon> table : {std::span<KICon>(g_pKICON), std::span<KICon>(g_pNaturalList)}) {
    for (KICon& row : table) {
      stream.Amount(row.m_nPlacedCount, kLargestTally);
      const bool alwaysOffered = (row.m_nEvolveChain == 0 && row.m_nEvolLevel > 0) || IsLandmark(row.m_nUID);
      if (stream.Field(row.m_bUnlocked) && alwaysOffered) row.m_bUnlocked = true;
    }
  }
}

void TileObjectFileRecords(FieldStream& stream) {
  for (KObject& object : g_pKOBJ) {
    stream.FieldWhere(object.m_nUID, IsEmptyOrInCatalogue, -1);
    const int fewest = object.m_nUID < 0 ? 0 : 1;
    stream.FieldWithin(object.m_nCount, fewest, kLargestStack, fewest);
    stream.Amount(object.m_nPrevCount, kLargestStack);
  }
  HouseFileRecords(stream);
}

void AchieveFileRecords(FieldStream& stream, std::span<KAcchievement> table) {
  for (KAcchievement& achievement : table) {
    stream.Field(achievement.m_nUID);
    stream.FieldWithin(achievement.m_nState, ACHIEVE_STATE_NONE, ACHIEVE_STATE_DONE, ACHIEVE_STATE_NONE);
    stream.Amount(achievement.m_nDoneCount, kLargestTally);
    stream.Amount(achievement.m_fProgress);
  }
}

const SaveFile kTileFile{"Tile.txt", TileFileRecords};
const SaveFile kTileObjectFile{"TILE_OBJ.txt", TileObjectFileRecords};
const SaveFile kHouseFile{"House.txt", HouseFileRecords};
const SaveFile kQuestFile{"QuestAcchieve.txt",
                          [](FieldStream& stream) { AchieveFileRecords(stream, g_pQuest); }};
const SaveFile kSecretFile{"SecretAcchieve.txt",
                           [](FieldStream& stream) { AchieveFileRecords(stream, g_pSecret); }};

}  // namespace

void ReadTileFile() { kTileFile.ReadOrCreate(); }
void SaveTileFile() { kTileFile.Write(); }

void ReadTileOBJFile() { kTileObjectFile.ReadOrCreate(); }
void SaveTileOBJFile() { kTileObjectFile.Write(); }

void ReadHouse() { kHouseFile.ReadOrCreate(); }
void SaveHouse() { kHouseFile.Write(); }

void ReadQuestFile() { kQuestFile.ReadOrCreate(); }
void SaveQuestFile() { kQuestFile.Write(); }

void ReadSecretFile() { kSecretFile.ReadOrCreate(); }
void SaveSecretFile() { kSecretFile.Write(); }

}  // namespace tavin
