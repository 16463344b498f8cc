/*
 * Copies the rows of the CSV tables into the catalogue's records, by position: the first data row
 * fills the first record. Each public reader hands ReadTable a function that fills one record from
 * one Row, mostly through helpers shared between tables with the same columns. While they read,
 * the building and people tables also note the ids and row indices of gates, pets, soldiers and
 * Nigrum. Six readers use their row counter as the sign that they have run; the other two clear
 * their table and read it again.
 */
#include "core/tables.h"

#include <algorithm>
#include <charconv>

#include "core/arithmetic.h"
#include "core/catalogue.h"
#include "core/csv.h"
#include "core/economy.h"

namespace tavin {
namespace {

// One data row of a table. A cell that doesn't start with a number counts as 0.
class Row {
 public:
  // Keeps a reference to the parser, so a Row is only good while ReadTable runs.
  Row(const KCSVPARSE& csv, std::size_t row) : m_csv(csv), m_row(row) {}

  const std::string& Text(int column) const { return m_csv.getData(m_row, column); }
  int Int(int column) const { return Number<int>(column); }
  std::int64_t Int64(int column) const { return Number<std::int64_t>(column); }
  double Real(int column) const { return Number<double>(column); }
  float Float(int column) const { return static_cast<float>(Real(column)); }
  // Ether, ANU and quark, from that column on.
  Resources Price(int column) const { return {Int64(column), Int64(column + 1), Int64(column + 2)}; }

  // A row without an id keeps its record's blank one.
  bool ReadUID(int& uid) const {
    // The result tells whether the row has an id, which ReadAchievement uses to decide if it
    // counts.
    if (Int(0) > 0) uid = Int(0);
    return Int(0) > 0;
  }

 private:
  // Not the C library's conversions, whose decimal point depends on the host's locale.
  template <typename T>
  T Number(int column) const {
    // std::from_chars takes neither leading blanks nor a plus sign, so they are skipped here. In a
    // cell with nothing else the search finds no position, and min turns that into an empty range.
    // The value stays 0 there, and also when the number doesn't fit the type: " +12 m" gives 12,
    // "3.7" read as an int gives 3, and "5000000000" read as an int gives 0.
    const std::string& text = Text(column);
    const std::size_t start = std::min(text.find_first_not_of(" \t+"), text.size());
    T value = 0;
    std::from_chars(text.data() + start, text.data() + text.size(), value);
    return value;
  }

  const KCSVPARSE& m_csv;
  std::size_t m_row;
};

// Row 0 is the header; rows beyond the table's size are ignored.
template <typename Table, typename ReadRow>
void ReadTable(std::string_view file, Table& table, ReadRow readRow) {
  KCSVPARSE csv(",");
  csv.openFile(file);
  // Row 1 goes to record 0. A row without an id still takes up its record, so the later ones don't
  // move up.
  for (std::size_t row = 1; row < csv.RowCount() && row <= table.size(); ++row) {
    readRow(Row(csv, row), table[row - 1]);
  }
}

void ReadObject(const Row& row, KICon& object) {
  row.ReadUID(object.m_nUID);
  object.m_strName = row.Text(2);
  object.m_strFrame = row.Text(3);
  SetPrice(object, row.Price(4));
  object.m_strListText = row.Text(8);
  object.m_nGroundType = row.Int(9);
  object.m_nKind = static_cast<OBJ_KIND>(row.Int(11));
  object.m_fScale = row.Float(12);
  // Chain and level have to be read before m_bUnlocked is worked out from them: in chain 3, level
  // 1 starts unlocked and level 2 locked, while with chain 0 any level starts unlocked.
  object.m_nEvolveChain = row.Int(15);
  object.m_nEvolLevel = row.Int(16);
  object.m_nEvolveUID = row.Int(19);
  object.m_nBoss1UID = row.Int(20);
  object.m_nBoss2UID = row.Int(21);
  object.m_nBoss3UID = row.Int(22);
  object.m_nRewardMagicStone = row.Int(23);
  // The later links of a chain have to be developed first.
  object.m_bUnlocked = object.m_nEvolveChain < 1 || object.m_nEvolLevel <= 1;
}

void ReadIdentity(const Row& row, Human& human) {
  row.ReadUID(human.m_nUID);
  human.m_strName = row.Text(2);
  human.m_strFrame = row.Text(3);
}

// The table's price goes into the base fields as well as through SetPrice, so it stays at hand as
// the base value.
void SetBasePrice(Human& human, const Resources& price) {
  human.m_llBaseEther = price.ether;
  human.m_llBaseANU = price.anu;
  human.m_llBaseQuark = price.quark;
  SetPrice(human, price);
}

// Hit points and attack, each followed by its growth.
void ReadStrength(const Row& row, int column, Human& human) {
  human.m_llHP = row.Int64(column);
  human.m_nHPGrowth = row.Int(column + 1);
  human.m_llAttack = row.Int64(column + 2);
  human.m_nAttackGrowth = row.Int(column + 3);
}

// The eleven columns that the people table and the picture book share.
void ReadFightingValues(const Row& row, int column, Human& human) {
  // ReadStrength takes offsets 0 to 3, and the rest goes on from 4 to 10. Started at column 30 the
  // block ends at 40, started at 10 it ends at 20, and the callers go on with the column after it.
  ReadStrength(row, column, human);
  human.m_nHeal = row.Int(column + 4);
  human.m_nHealGrowth = row.Int(column + 5);
  human.m_nAttackDelay = row.Int(column + 6);
  human.m_nSkillPowerBase = row.Int(column + 7);
  human.m_nSkillPowerGrowth = row.Int(column + 8);
  human.m_nClassNo = row.Int(column + 9);
  human.m_strSkillText = row.Text(column + 10);
}

void ReadPerson(const Row& row, Human& human) {
  ReadIdentity(row, human);
  human.m_nDotDamage = row.Int(4);
  human.m_nSkillObjEffect = row.Int(5);
  human.m_nSkillSpriteCount = row.Int(6);
  human.m_nStartEffect = row.Int(7);
  human.m_nSkillFireEffect = row.Int(8);
  human.m_nWeaponEffect = row.Int(9);
  human.m_nSkillExploreEffect = row.Int(10);
  human.m_nDamageEffect = row.Int(11);
  human.m_nEffect620 = row.Int(12);
  SetBasePrice(human, row.Price(13));
  human.m_strPreviewText = row.Text(16);
  human.m_strDescription = row.Text(17);
  human.m_nType = static_cast<HUMAN_TYPE>(row.Int(18));
  human.m_nGrade = row.Int(19);
  human.m_fScale = row.Float(20);
  human.m_nCategory = row.Int(21);
  human.m_nMaxLevelCap = row.Int(22);
  human.m_nMaxLevel = row.Int(24);
  human.m_nBaseExp = row.Int(25);
  human.m_nExpGrowth = row.Int(26);
  human.m_nProduce = human.m_nProduceCopy = row.Int(27);
  ReadFightingValues(row, 30, human);
  human.m_nSkillCoolTime = row.Int(41);
  human.m_nEffect600 = row.Int(42);
  human.m_nNormalExploreEffect = row.Int(43);
  human.m_nSkillDuration = row.Int(44);
  human.m_nSkillLoadEffect = row.Int(46);
  human.m_nDebuffEffect = row.Int(47);
  human.m_strSubText = row.Text(48);
}

// Index 0 means "not found yet", so the table's first row can be no soldier or Nigrum.
void NoteTemplate(const Human& human, int index) {
  // The kind is the distance from the first soldier type. Other types can fall below 0 or beyond
  // kSoldierKinds, hence both bounds in the test below.
  const int soldierKind = human.m_nType - HUMAN_TYPE_BASE_WARRIOR;
  if (human.m_nType == HUMAN_TYPE_PET && human.m_nGrade >= 1 && human.m_nGrade <= kPetLines * kPetForms) {
    const PetLine line = human.m_nGrade <= kPetForms ? kDragonLine : kCatLine;
    // The grades run through the dragon's forms and then the cat's: grade 1 is form 0 of the
    // dragon, and grade kPetForms + 1 is form 0 of the cat. Pets are noted by id, soldiers and
    // Nigrum by row index.
    g_nPetFormID[line][(human.m_nGrade - 1) % kPetForms] = human.m_nUID;
  } else if (soldierKind >= 0 && soldierKind < kSoldierKinds && human.m_nGrade == kBaseGrade) {
    // The first base-grade row of a kind wins; later ones are ignored.
    if (g_nBaseSoldierRow[soldierKind] == 0) g_nBaseSoldierRow[soldierKind] = index;
  } else if (human.m_nType == HUMAN_TYPE_NIGRUM) {
    // Nigrum rows take the free places in table order, and once none is free, further rows are
    // left out.
    const auto vacant = std::ranges::find(g_nNigrumRow, 0);
    if (vacant != g_nNigrumRow.end()) *vacant = index;
  }
}

void ReadAchievement(const Row& row, KAcchievement& achievement, int& counter) {
  // Only rows with an id are counted, so the counter can be smaller than the number of rows read.
  if (row.ReadUID(achievement.m_nUID)) ++counter;
  achievement.m_strName = row.Text(2);
  achievement.m_nRewardMultiplier = row.Int(4);
  SetPrice(achievement, row.Price(5));
  achievement.m_strDescription = row.Text(9);
  achievement.m_nKind = static_cast<ACHIEVE_KIND>(row.Int(11));
  achievement.m_nTargetUID = row.Int(12);
  achievement.m_nTargetCount = row.Int(13);
  // Read as a real number because Int would make 1 of "1e3" and 0 of a number too large for an
  // int.
  achievement.m_nRepeatLimit = Truncate<int>(row.Real(15));
}

}  // namespace

void ReadOBJCSV() {
  if (g_nRealObjNum != 0) return;
  ReadTable("OBJECTLIST.csv", g_pKICON, [](const Row& row, KICon& building) {
    ++g_nRealObjNum;
    ReadObject(row, building);
    // Whatever isn't a gate with a level of 1 or more counts as a house. A gate of level 1 is
    // noted in place 0, and one above kDungeonLevels is neither counted nor noted.
    if (building.m_nKind != OBJ_KIND_NIGRUM_GATE || building.m_nEvolLevel < 1) {
      ++g_nHouseNum;
    } else if (building.m_nEvolLevel <= kDungeonLevels) {
      g_nNigrumDungeonID[building.m_nEvolLevel - 1] = building.m_nUID;
    }
  });
}

void ReadNaturalCSV() {
  if (g_nRealNaturalNum != 0) return;
  ReadTable("NATURELIST.csv", g_pNaturalList, [](const Row& row, KICon& natural) {
    ++g_nRealNaturalNum;
    ReadObject(row, natural);
  });
}

void ReadHUMANCSV() {
  if (g_nRealHumanICONNum != 0) return;
  ReadTable("HUMANLIST.csv", g_pKHumanICON, [](const Row& row, Human& human) {
    ReadPerson(row, human);
    // NoteTemplate needs the type, grade and id that ReadPerson has just filled in. The counter is
    // passed before it goes up, so it equals the record's index: 0 for the first row.
    NoteTemplate(human, g_nRealHumanICONNum++);
  });
}

void ReadLifeListCSV() {
  if (g_nRealLifeNum != 0) return;
  ReadTable("LIFELIST.csv", g_pLIFELIST, [](const Row& row, Human& creature) {
    ++g_nRealLifeNum;
    ReadIdentity(row, creature);
    creature.m_strBattleFrame = row.Text(4);
    SetBasePrice(creature, row.Price(5));
    creature.m_strPreviewText = row.Text(8);
    creature.m_strDescription = row.Text(9);
    creature.m_nType = static_cast<HUMAN_TYPE>(row.Int(11));
    creature.m_fScale = row.Float(12);
    creature.m_nGrade = row.Int(13);
    creature.m_nDamageEffect = row.Int(14);
    ReadStrength(row, 15, creature);
    creature.m_nSummonTier = row.Int(19);
    creature.m_nAttackDelay = row.Int(20);
  });
}

void ReadQuestCSV() {
  // If no row had an id, the counter is still 0 and the next call reads the table again.
  if (g_nRealQuestNum != 0) return;
  ReadTable("QUEST_ACHIEVMENTLIST.csv", g_pQuest,
            [](const Row& row, KAcchievement& quest) { ReadAchievement(row, quest, g_nRealQuestNum); });
}

void ReadSecretCSV() {
  if (g_nRealSecretNum != 0) return;
  ReadTable("SECRET_ACHIEVMENTLIST.csv", g_pSecret, [](const Row& row, KAcchievement& secret) {
    ReadAchievement(row, secret, g_nRealSecretNum);
    secret.m_nDoneCount = row.Int(16);
  });
}

void ReadEffectCSV() {
  // Without this, records beyond the end of a shorter file, and ids of rows that have none, would
  // keep their values from the last call.
  g_pKEFFECT.fill({});
  ReadTable("EFFECTLIST.csv", g_pKEFFECT, [](const Row& row, KEffect& effect) {
    row.ReadUID(effect.m_nUID);
    // The clamp keeps the count within the frames that a record can hold, whatever the cell says.
    // The first frame's name is in column 2 and the others are in 5 to 9, on either side of the
    // count.
    effect.m_nFrameCount = std::clamp(row.Int(4), 0, KEffect::kMaxFrames);
    effect.m_strFrames = {row.Text(2), row.Text(5), row.Text(6), row.Text(7), row.Text(8), row.Text(9)};
    effect.m_fScale = row.Float(11);
  });
}

void ReadPicktureBookCSV() {
  g_pKPictureBookList.fill({});
  ReadTable("PICTUREBOOKLIST.csv", g_pKPictureBookList, [](const Row& row, Human& card) {
    ReadIdentity(row, card);
    card.m_strPreviewText = row.Text(4);
    card.m_strDescription = row.Text(5);
    card.m_nGrade = row.Int(6);
    card.m_nCategory = row.Int(7);
    card.m_nBaseExp = row.Int(8);
    card.m_nExpGrowth = row.Int(9);
    ReadFightingValues(row, 10, card);
    card.m_strSubText = row.Text(21);
  });
}

}  // namespace tavin
