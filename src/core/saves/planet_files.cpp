// The tiles, what stands on them, and the quests and secrets that watch it.
#include <array>
#include <span>

#include "core/catalogue.h"
#include "core/planet.h"
#include "core/saves.h"
#include "core/saves/save_file.h"

namespace tavin {
namespace {

// Every tile's stack together still fits an int.
constexpr int kLargestStack = 1'000'000;

// Accepts null, so the result of a catalogue lookup can be passed straight in.
bool IsPen(const KICon* row) { return row && row->m_nKind == OBJ_KIND_PAINT_PEN; }

// A tile is painted by a pen, and a pen never stands on one.
bool IsNoneOrPen(int uid) { return uid == -1 || IsPen(FindCatalogueRow(uid)); }
// An id the catalogue doesn't know is refused like a pen's, and the tile then counts as empty.
bool IsNoneOrStandingObject(int uid) {
  const KICon* row = FindCatalogueRow(uid);
  return uid == -1 || (row && !IsPen(row));
}

void TileFileRecord(FieldStream& stream, KTile& tile) {
  stream.FieldWhere(tile.m_nPaintUID, IsNoneOrPen, -1);
  stream.Field(tile.m_nGroundType);
  stream.FieldWithin(tile.m_nState, TILE_STATE_UNSET, TILE_STATE_LOCKED, TILE_STATE_UNSET);
}

void HouseFileRecord(FieldStream& stream, KICon& row) {
  stream.Amount(row.m_nPlacedCount, kLargestTally);
  // These rows must stay available whatever the file says: those of chain 0 above evolution level
  // 0, and the landmarks.
  const bool alwaysOffered = (row.m_nEvolveChain == 0 && row.m_nEvolLevel > 0) || IsLandmark(row.m_nUID);
  // Field is true only after reading a value, so a saved 0 becomes true here for such a row, while
  // writing leaves memory alone.
  if (stream.Field(row.m_bUnlocked) && alwaysOffered) row.m_bUnlocked = true;
}

// Buildings, then natural objects.
void HouseBody(FieldStream& stream) {
  // The order of the tables is part of the layout of two files, since the tile object file ends
  // with this same body. Both set the same rows, so the file read last decides.
  for (const std::span<KICon> table : {std::span<KICon>(g_pKICON), std::span<KICon>(g_pNaturalList)}) {
    for (KICon& row : table) HouseFileRecord(stream, row);
  }
}

void TileObjectFileRecord(FieldStream& stream, KObject& object) {
  stream.FieldWhere(object.m_nUID, IsNoneOrStandingObject, -1);
  // Depends on the id just read and repaired, so it must come after it. An object whose count is 0
  // becomes a stack of 1; an empty tile with a count of -4 gets 0.
  const int fewest = object.m_nUID < 0 ? 0 : 1;
  stream.FieldWithin(object.m_nCount, fewest, kLargestStack, fewest);
  stream.Amount(object.m_nPrevCount, kLargestStack);
}

void AchieveFileRecord(FieldStream& stream, KAcchievement& achievement) {
  stream.Field(achievement.m_nUID);
  stream.FieldWithin(achievement.m_nState, ACHIEVE_STATE_NONE, ACHIEVE_STATE_DONE, ACHIEVE_STATE_NONE);
  stream.Amount(achievement.m_nDoneCount, kLargestTally);
  // Comparisons with NaN are false, so a NaN would become 0 just as a negative value does.
  stream.Amount(achievement.m_fProgress);
}

// Turns a function for one record into a walk over a whole table. The walk keeps a reference to
// the table, which must therefore outlive the SaveFile; the globals used here do.
template <typename Record, std::size_t kCount>
auto EachOf(std::array<Record, kCount>& records, void (*fileRecord)(FieldStream&, Record&)) {
  return [&records, fileRecord](FieldStream& stream) {
    for (Record& record : records) fileRecord(stream, record);
  };
}

const SaveFile kTileFile{SaveName::kTile, EachOf(g_pKTile, TileFileRecord)};
const SaveFile kTileObjectFile{SaveName::kTileObject, [](FieldStream& stream) {
                                 // The objects come first and the house rows follow directly, so a
                                 // change to the object record moves everything after it.
                                 EachOf(g_pKOBJ, TileObjectFileRecord)(stream);
                                 HouseBody(stream);
                               }};
const SaveFile kHouseFile{SaveName::kHouse, HouseBody};
const SaveFile kQuestFile{SaveName::kQuest, EachOf(g_pQuest, AchieveFileRecord)};
const SaveFile kSecretFile{SaveName::kSecret, EachOf(g_pSecret, AchieveFileRecord)};

}  // namespace

// A missing file is filled from memory, so the new game's tiles must be in place before this is
// called. The same goes for the other readers below.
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
