// The catalogue's changing columns, and the heroes, pets and brownies that the player owns.
#include <algorithm>
#include <utility>

#include "core/arithmetic.h"
#include "core/catalogue.h"
#include "core/economy.h"
#include "core/planet.h"
#include "core/saves.h"
#include "core/saves/save_file.h"

namespace tavin {
namespace {

constexpr int kStartingSoldiers = 5;

// Compares addresses, not values, so the row must be a reference into g_pKHumanICON; a copy would
// never match.
bool IsSoldierRow(const Human& row) {
  return std::ranges::any_of(g_nBaseSoldierRow, [&](int index) { return &g_pKHumanICON[index] == &row; });
}

// Serves both a new game and the repair of a damaged count: 5 for a soldier row, 1 for a
// base-grade brownie, 0 for the rest.
int StartingCount(const Human& row) {
  if (IsSoldierRow(row)) return kStartingSoldiers;
  return row.IsBrownie() && row.m_nGrade == kBaseGrade ? 1 : 0;
}

// Shared by catalogue rows, pets and heroes, so a change here alters the layout of both the human
// and the hero file. A level outside 1 to 9999 becomes 1, and negative experience becomes 0.
void Experience(FieldStream& stream, Human& human) {
  stream.Level(human.m_nLevel);
  stream.Amount(human.m_nExp);
  stream.Amount(human.m_nNeedExp);
}

void HumanFileRecord(FieldStream& stream, Human& row) {
  // A price of 0 is accepted; a negative one goes back to the row's base price.
  const auto isPrice = [](std::int64_t price) { return price >= 0; };
  // Quark comes before ANU in this one file.
  stream.FieldWhere(row.m_llEther, isPrice, row.m_llBaseEther);
  stream.FieldWhere(row.m_llQuark, isPrice, row.m_llBaseQuark);
  stream.FieldWhere(row.m_llANU, isPrice, row.m_llBaseANU);
  Experience(stream, row);
  stream.Field(row.m_nProduceCopy);
  // 0 is a valid count, so a soldier row that was used up stays at 0, while -1 or 10000 becomes
  // the starting 5.
  stream.FieldWithin(row.m_nOwnedCount, 0, kLargestUnitCount, StartingCount(row));
}

void PetFileRecord(FieldStream& stream, Human& pet) { Experience(stream, pet); }

// The pet taken into battle must be one that is owned.
void Pets(FieldStream& stream) {
  // Makes a check for one list of ids, where 0 stands for no pet. The check holds the list by
  // reference, so it sees the ids as they are when it is called.
  const auto isNoneOr = [](const auto& ids) {
    return [&ids](int uid) { return uid == 0 || std::ranges::count(ids, uid) > 0; };
  };
  stream.Field(g_nCurrentSelectPetID);
  for (int line = 0; line < kPetLines; ++line)
    stream.FieldWhere(g_nMyPetID[line], isNoneOr(g_nPetFormID[line]), 0);
  // The selected pet is stored ahead of the owned ones, so it can be checked only once they have
  // been read. When writing, the check is skipped and memory stays as it is.
  if (stream.IsReading() && !isNoneOr(g_nMyPetID)(g_nCurrentSelectPetID))
    stream.Repair(g_nCurrentSelectPetID, 0);
  for (Human& pet : g_pPET) PetFileRecord(stream, pet);
}

void HeroFileRecord(FieldStream& stream, Human& hero) {
  // Needs the people table: an id that isn't a hero's there turns the entry into an empty one.
  const auto isEmptyOrHero = [](int uid) {
    return uid == -1 || (FindHumanRow(uid) && FindHumanRow(uid)->IsHero());
  };
  stream.FieldWhere(hero.m_nUID, isEmptyOrHero, -1);
  Experience(stream, hero);
  stream.Amount(hero.m_nHeroMaxLevel, kLargestLevel);
  stream.Amount(hero.m_nHeal);
}

// The entries, the slots and the count must agree, whatever the file says. The game keeps the heroes packed
// at the front and puts a new one at the count, so a gap would have the next one replace a hero further on.
void RepairInventory(FieldStream& stream) {
  const auto isLive = [](const Human& hero) { return hero.m_nUID >= 0; };
  // The equipped flag isn't in the file. It is worked out again here from the slots.
  for (Human& hero : g_pKHERO) hero.m_bEquipped = false;
  for (int& index : g_nSlotHeroID) {
    if (index < 0) continue;
    Human& hero = g_pKHERO[index];
    // The flag also marks a hero as taken. If two slots name hero 2, the first keeps it and the
    // second is emptied, as is a slot that names an empty entry. Inventory has already kept the
    // index within the array.
    if (isLive(hero) && !hero.m_bEquipped) {
      hero.m_bEquipped = true;
    } else {
      stream.Repair(index, -1);
    }
  }

  // The place where the next hero belongs; it never passes index. With heroes at 0, 2 and 3, the
  // one at 2 moves to 1, then the one at 3 moves to 2, and the count becomes 3.
  int live = 0;
  for (int index = 0; index < kMaxHeroes; ++index) {
    if (!isLive(g_pKHERO[index])) continue;
    if (index != live) {
      stream.Repair(g_pKHERO[live], std::exchange(g_pKHERO[index], {}));
      // The slots must follow the hero. No slot still names the destination: it was either empty,
      // and its slots were cleared above, or vacated by an earlier move that redirected them.
      std::ranges::replace(g_nSlotHeroID, index, live);
    }
    ++live;
  }
  if (g_nHeroNum != live) stream.Repair(g_nHeroNum, live);
}

// Slots and count come before the heroes in the file, so they can be checked against each other
// only at the end, and only when reading.
void Inventory(FieldStream& stream) {
  Pets(stream);
  // RepairInventory uses these as indexes into g_pKHERO, so the upper bound must stay below
  // kMaxHeroes.
  for (int& index : g_nSlotHeroID) stream.FieldWithin(index, -1, kMaxHeroes - 1, -1);
  stream.Field(g_nHeroNum);
  for (Human& hero : g_pKHERO) HeroFileRecord(stream, hero);
  if (stream.IsReading()) RepairInventory(stream);
}

void EngineerFileRecord(FieldStream& stream, Human& worker) {
  // Without this, an entry past the end of a short file would keep the id of a worker from an
  // earlier read and pass for a saved one.
  if (stream.IsReading()) worker.m_nUID = -1;
  stream.Field(worker.m_nUID);
  stream.FieldWithin(worker.m_nOwnedCount, 0, kLargestUnitCount, 1);
  stream.Field(worker.m_nProduce);
}

// Entries that name no brownie are left out, so the count is that of the workers who work.
void Workers(FieldStream& stream) {
  // Amount is true only when it has read a value and has already turned a negative one into 0. The
  // cap keeps the loop below within g_pKBRAUNI.
  if (stream.Amount(g_nEngineerNum) && g_nEngineerNum > kMaxWorkers)
    stream.Repair(g_nEngineerNum, kMaxWorkers);
  int kept = 0;
  for (int i = 0; i < g_nEngineerNum; ++i) {
    // When reading, a rejected entry is overwritten by the next. If the second of three is no
    // brownie, the third lands at index 1 and the count becomes 2. When writing, kept rises each
    // time, so the entries go out in order.
    Human& worker = g_pKBRAUNI[kept];
    EngineerFileRecord(stream, worker);
    const Human* row = FindHumanRow(worker.m_nUID);
    if (!stream.IsReading() || (row && row->IsBrownie())) ++kept;
  }
  // Must wait until the loop is done, since the count is also its bound.
  if (kept != g_nEngineerNum) stream.Repair(g_nEngineerNum, kept);
}

void LifeFileRecord(FieldStream& stream, Human& creature) {
  stream.Amount(creature.m_nOwnedCount, kLargestUnitCount);
  stream.Field(creature.m_nLifeSaveValue);
}

void Creatures(FieldStream& stream) {
  stream.Amount(g_nLIFELIMITUID);
  for (Human& creature : g_pLIFELIST) LifeFileRecord(stream, creature);
}

const SaveFile kHumanFile{SaveName::kHuman, [](FieldStream& stream) {
                            for (Human& row : g_pKHumanICON) HumanFileRecord(stream, row);
                          }};
const SaveFile kHeroFile{SaveName::kHero, Inventory};
const SaveFile kEngineerFile{SaveName::kEngineer, Workers};
const SaveFile kLifeFile{SaveName::kLife, Creatures};

}  // namespace

void ReadHumanFile(Reader reader) {
  const ReadAnswer answer = kHumanFile.Read();
  if (answer == ReadAnswer::kUnreadable) return;
  const bool found = answer == ReadAnswer::kRead;
  if (found) {
    for (Human& row : g_pKHumanICON) SetPrice(row, PriceOf(row));
  }
  if (reader != Reader::kTown) return;

  for (int kind = 0; kind < kSoldierKinds; ++kind) {
    Human& row = SoldierRow(kind);
    // Worked out again from the level, replacing what the file held. At level 1 the growth
    // argument is 0.
    row.m_nNeedExp = Grow(row.m_nBaseExp, row.m_nExpGrowth, row.m_nLevel - 1);
    // Adds to the total instead of setting it, so a second town read without a reset would count
    // these levels twice. A new game's soldiers add nothing.
    if (found) g_nTAVINPOWER += row.m_nLevel;
  }
  if (found) return;
  for (Human& row : g_pKHumanICON) {
    // Rows that start with nothing are skipped and keep the count they have in memory.
    if (const int count = StartingCount(row)) row.m_nOwnedCount = count;
  }
  kHumanFile.Write();
}

void SaveHumanFile() { kHumanFile.Write(); }

void ReadHeroFile(Reader reader) {
  // The town keeps no hero that the file doesn't hold.
  if (reader == Reader::kTown) g_pKHERO.fill({});
  const ReadAnswer answer = kHeroFile.Read();
  if (answer == ReadAnswer::kUnreadable) return;
  if (answer == ReadAnswer::kMissing) {
    if (reader != Reader::kTown) return;
    // The heroes were already cleared at the top, so only the count and the slots are left to set.
    g_nHeroNum = 0;
    g_nSlotHeroID.fill(-1);
    kHeroFile.Write();
    return;
  }

  int levels = 0;
  for (int line = 0; line < kPetLines; ++line) {
    levels += g_pPET[line].m_nLevel;
    // The shop doesn't set up its pets; the levels summed beside this matter only to the town.
    if (reader != Reader::kShop) SetPet(line, g_nMyPetID[line]);
  }
  for (int i = 0; i < kMaxHeroes; ++i) {
    if (g_pKHERO[i].m_nUID < 0) continue;
    levels += g_pKHERO[i].m_nLevel;
    SetHero(i, g_pKHERO[i].m_nUID, reader);
  }
  if (reader == Reader::kTown) g_nTAVINPOWER += levels;
}

void SaveHeroFile() { kHeroFile.Write(); }

void ReadEngineerFile(Reader reader) {
  // When the file is missing, the workers in memory are written out and then set up below like
  // ones that were read.
  if (kEngineerFile.ReadOrCreate() == ReadAnswer::kUnreadable) return;
  for (int i = 0; i < g_nEngineerNum; ++i) SetEngineer(i, g_pKBRAUNI[i].m_nUID, reader);
  // Entries beyond the count may hold a rejected or an earlier worker, so their owned counts are
  // cleared.
  for (int i = g_nEngineerNum; i < kMaxWorkers; ++i) g_pKBRAUNI[i].m_nOwnedCount = 0;
}

void SaveEngineerFile() { kEngineerFile.Write(); }

void ReadLIFEFile() {
  const ReadAnswer answer = kLifeFile.Read();
  if (answer == ReadAnswer::kUnreadable) return;
  if (answer == ReadAnswer::kMissing) {
    // Only the limit is reset; the creature counts are written as they stand in memory.
    g_nLIFELIMITUID = 0;
    kLifeFile.Write();
  }
  g_nLASTLIFELIMITUID = g_nLIFELIMITUID;
}

void SaveLIFEFile() { kLifeFile.Write(); }

}  // namespace tavin
