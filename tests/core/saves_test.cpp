/*
 * Pins the save files down to the byte, and what the game does when one is missing, short, out of
 * range, unreadable or can't be written. The tests set globals, call the game's own readers and
 * writers on the fixture's folder, and compare the bytes or the globals afterwards. Relaunch
 * renews the game's state but leaves the folder alone, so whatever is right after a relaunch and a
 * read must have come from disk. An unreadable file ends the game, and from then on saves write
 * nothing, so the order of reads and saves matters within a test.
 */
#include "core/saves.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <future>
#include <sstream>

#include "core/catalogue.h"
#include "core/economy.h"
#include "core/flow.h"
#include "core/planet.h"
#include "core/progress.h"
#include "core/sounds.h"
#include "launch.h"
#include "support/full_disk.h"

namespace tavin {
namespace {

using namespace std::string_literals;

// Little-endian, spelled out so that it owes nothing to the code under test.
std::string Bytes(int width, std::initializer_list<std::int64_t> values) {
  std::string bytes;
  for (const std::int64_t value : values) {
    // The cast keeps the low byte of each shift, so -1 becomes all 0xFF at either width, and a
    // value too wide for its field loses its upper bytes.
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
  }
  return bytes;
}
std::string I32(std::initializer_list<std::int64_t> values) { return Bytes(4, values); }
std::string I64(std::initializer_list<std::int64_t> values) { return Bytes(8, values); }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  // A newline at the end adds no empty line, so the size of the result is the number of messages
  // logged.
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Fixes the time zone, because saved dates are local time: the clock's standstill is 2024-03-05
// 07:08:09 in UTC, the figures that the date tests expect.
class Saves : public Launch {
 protected:
  Saves() {
    setenv("TZ", "UTC", 1);
    tzset();
  }

  // Empty when there is no such file, which is different from a file of no bytes. The limit lies
  // far above the largest save, the 28,000 bytes of MagicHistory.txt.
  std::optional<std::string> File(std::string_view name) {
    return engine::Director::Get().GetFiles().ReadWritable(name, 1 << 20).bytes;
  }
  void Patch(std::string_view name, std::size_t offset, const std::string& bytes) {
    // Overwrites in place, so the size stays the same as long as the bytes fit. The file has to
    // exist already, as the optional is used unchecked; tests therefore let the town create it
    // first.
    machine.Put(name, File(name)->replace(offset, bytes.size(), bytes));
  }

  // Leaves out sound, purchase history, dungeon power and the dates, so a test that needs one of
  // those calls its reader itself.
  static void ReadAsTheTownDoes() {
    for (auto read : {ReadHumanFile, ReadHeroFile, ReadMagic, ReadResourcefile, ReadNigrumDungeonClear,
                      ReadEngineerFile, ReadPurchase}) {
      read(Reader::kTown);
    }
    for (auto read : {ReadTutorialFile, ReadLIFEFile, ReadQuestFile, ReadSecretFile, ReadHouse, ReadLock,
                      ReadFieldDungeonStage, ReadAchieveMentState, ReadTileOBJFile, ReadTileFile}) {
      read();
    }
  }

  // The IDs come from the tables, so these look them up by kind and grade instead of fixing a
  // number that a table change would break.
  static int HeroID() { return g_pKHumanICON[FindHeroArr(HUMAN_TYPE_MELEE_HERO, 1)].m_nUID; }
  static const Human& Brownie() { return g_pKHumanICON[FindBrani(HUMAN_TYPE_ANU_BROWNIE, 5)]; }
};

TEST_F(Saves, EveryLayoutIsWrittenAndReadByteForByte) {
  const int cat = g_nPetFormID[kCatLine][0];
  const int dragon = g_nPetFormID[kDragonLine][1];
  // `set` fills the globals, `save` and `read` are the pair under test, and `bytes` is what must
  // stand at `offset` in a file of exactly `size` bytes.
  struct Layout {
    std::string_view file;
    std::size_t size, offset;
    std::string bytes;
    std::function<void()> set, save, read;
  };
  const auto town = [](auto read) { return [read] { read(Reader::kTown); }; };
  // Where one element of an array is set, the expected bytes take in its neighbours too, so a
  // value written one place off shows. For example, the field dungeon flag [204][1] in rows of
  // five is byte 204 × 5 + 1 = 1021, and the stretch checked starts at 1020.
  const std::vector<Layout> layouts{
      {"Resource.txt", 48, 0, I64({1LL << 40, 2, 3, 4, 5}) + I32({6, 7}),
       [] {
         // 1 << 40 doesn't fit in 32 bits, so a field that was narrowed would show. Five values of
         // 8 bytes and two of 4 make the 48.
         std::tie(g_llTotalEther, g_llTotalANU, g_llTotalQuark) = std::tuple(1LL << 40, 2, 3);
         std::tie(g_llTotalPopulation, g_llTOTALAWAKEPOINT, g_nOBJLIMITUID, g_nNaturalLimitUID) =
             std::tuple(4, 5, 6, 7);
       },
       SaveResourcefile, town(ReadResourcefile)},
      {"Magic.txt", 4, 0, "\x02\x01\0\0"s, [] { g_nMagicStone = 258; }, SaveMagic, town(ReadMagic)},
      {"Hero.txt", 52 + 300 * 24, 0, I32({dragon,   cat, dragon, 2,  3,  4,  5,  6, 7, -1, 0, -1, 1,
                                          HeroID(), 8,   9,      10, 11, 12, -1, 1, 0, 0,  0, 0}),
       [&] {
         // The head is 13 numbers, 52 bytes: the selected pet, both pets, level, experience and
         // need for each, three slots and the hero count. Then come 300 records of six numbers.
         // The expected bytes run on into the second record, which shows how an unused one looks:
         // ID -1, level 1, the rest zero.
         g_nMyPetID = {cat, g_nCurrentSelectPetID = dragon};
         std::tie(g_pPET[0].m_nLevel, g_pPET[0].m_nExp, g_pPET[0].m_nNeedExp) = std::tuple(2, 3, 4);
         std::tie(g_pPET[1].m_nLevel, g_pPET[1].m_nExp, g_pPET[1].m_nNeedExp) = std::tuple(5, 6, 7);
         g_nSlotHeroID[1] = 0;
         g_nHeroNum = 1;
         Human& hero = g_pKHERO[0];
         std::tie(hero.m_nUID, hero.m_nLevel, hero.m_nExp, hero.m_nNeedExp, hero.m_nHeroMaxLevel,
                  hero.m_nHeal) = std::tuple(HeroID(), 8, 9, 10, 11, 12);
       },
       SaveHeroFile, [] { ReadHeroFile(Reader::kShop); }},
      {"Human.txt", 298 * 44, 44, I64({1, 3, 2}) + I32({4, 5, 6, 7, 8}),
       [] {
         // This file stores the price as ether, quark, ANU, while Resource.txt has ANU before
         // quark; three different values keep a swap from passing. A record is 3 × 8 + 5 × 4 = 44
         // bytes, so row 1 starts at 44.
         Human& row = g_pKHumanICON[1];
         SetPrice(row, {.ether = 1, .anu = 2, .quark = 3});
         std::tie(row.m_nLevel, row.m_nExp, row.m_nNeedExp, row.m_nProduceCopy, row.m_nOwnedCount) =
             std::tuple(4, 5, 6, 7, 8);
       },
       SaveHumanFile, [] { ReadHumanFile(Reader::kShop); }},
      {"Engineer.txt", 16, 0, I32({1, Brownie().m_nUID, 1, 100}),
       [] { SetEngineer(g_nEngineerNum++, Brownie().m_nUID, Reader::kShop); }, SaveEngineerFile,
       town(ReadEngineerFile)},
      {"TavinTutorial.txt", 10, 0, "\1\0\1\1\0\1\0\1\1\0"s,
       [] {
         // These six are the reverse of what a new game starts with, so each has to travel through
         // the file to survive the relaunch. The other four stay at 1.
         g_bPickTileTutorial = g_bCALLSummonHeroTutorial = true;
         g_bPickResourceTutorial = g_bEnterDungeonTutorial = g_bPetTutorial = g_bEquipHeroTutorial = false;
       },
       SaveTutorialFile, ReadTutorialFile},
      {"Lock.txt", 120, 0, I32({3, 1, 2, 0, 0, 0, 2, 0, 0, 0, -1, -1, 7, 13}),
       [] {
         // After the boundary level the lock states are interleaved by index: dungeon, human,
         // resource, then the same for the next index. The tenth number ends them at byte 40,
         // where the pairs of dungeon X and Y begin, with -1 for a place not set.
         std::tie(g_nCurBoundaryLevel, g_nDungeonPlaceX[1], g_nDungeonPlaceY[1]) = std::tuple(3, 7, 13);
         g_nDungeonLockState[0] = LOCK_STATE_LOCKED;
         g_nHumanLockState[0] = g_nResourceLockState[1] = LOCK_STATE_OPEN;
       },
       SaveLock, ReadLock},
      {"NigrumDungeonClear.txt", 150, 16, "\0\1\0"s, [] { g_bNigrumDungeonClear[1][2] = true; },
       SaveNigrumDungeonClear, town(ReadNigrumDungeonClear)},
      {"FieldDungeonStage.txt", 1625, 1020, "\0\1\0"s, [] { g_bFieldDungeonClear[204][1] = true; },
       SaveFieldDungeonStage, ReadFieldDungeonStage},
      {"AchieveMent.txt", 800, 0, I32({0, 2, 0}),
       [] { g_nAchievementState[1] = LEVEL_ACHIEVEMENT_STATE_REWARDED; }, SaveAchieveMentState,
       ReadAchieveMentState},
      {"DungeonPower.txt", 4, 0, I32({141}), [] { g_nDungeonPower = 141; }, SaveDungeonPower,
       ReadDungeonPower},
      {"Tile.txt", 800 * 12, 41 * 12, I32({215, 1, 2, -1, -1, 0}),
       [] {
         // Tiles are stored by first index, then second, then side: (1 × 20 + 0) × 2 + 1 = 41 for
         // this back side. The record after it is an empty one.
         TileAt(1, 0, kBackSide) = {215, 1, TILE_STATE_OPEN};
       },
       SaveTileFile, ReadTileFile},
      {"TILE_OBJ.txt", 800 * 12 + 305 * 5, 798 * 12, I32({1, 3, 2, -1, 0, 0, 9}) + "\1",
       [] {
         // (19 × 20 + 19) × 2 = 798 is the last cell's front side. The stretch covers it, the
         // empty back side and the first of the 305 placed counts behind the 800 cells, so it
         // checks the seam between both parts. Each count is a number and a flag byte; House.txt
         // holds the same 305 records, with the natural list from record 196 on.
         ObjectAt(19, 19, kFrontSide) = {.m_nUID = 1, .m_nCount = 3, .m_nPrevCount = 2};
         g_pKICON[0].m_nPlacedCount = 9;
       },
       SaveTileOBJFile, ReadTileOBJFile},
      {"House.txt", 305 * 5, 196 * 5, I32({6}) + "\1", [] { g_pNaturalList[0].m_nPlacedCount = 6; },
       SaveHouse, ReadHouse},
      {"LIFE.txt", 252, 0, I32({1, 2, 3}),
       [] {
         std::tie(g_nLIFELIMITUID, g_pLIFELIST[0].m_nOwnedCount, g_pLIFELIST[0].m_nLifeSaveValue) =
             std::tuple(1, 2, 3);
       },
       SaveLIFEFile, ReadLIFEFile},
      {"QuestAcchieve.txt", 2496, 16, I32({77, 1, 3, 0x42480000}),
       [] {
         // The progress is stored as the bits of a float: 50.0f is 0x42480000. The volumes in
         // Sound.txt are kept the same way.
         KAcchievement& quest = g_pQuest[1];
         std::tie(quest.m_nUID, quest.m_nState, quest.m_nDoneCount, quest.m_fProgress) =
             std::tuple(77, ACHIEVE_STATE_STARTED, 3, 50.0f);
       },
       SaveQuestFile, ReadQuestFile},
      {"SecretAcchieve.txt", 1248, 0, I32({1, 2, 0, 0}), [] { g_pSecret[0].m_nState = ACHIEVE_STATE_DONE; },
       SaveSecretFile, ReadSecretFile},
      {"Sound.txt", 8, 0, I32({0x3E800000, 0x3F000000}),
       [] { std::tie(g_fSoundVolume, g_fBGMVolume) = std::tuple(0.25f, 0.5f); }, SaveSoundfile,
       [] { ReadSoundfile(MissingVolumes::kKeep); }},
      {"Purchase.txt", 8, 0, I32({60, 2}),
       [] { std::tie(g_nPurchaseMagicStone, g_nPurchaseCount) = std::tuple(60, 2); }, SavePurchase,
       town(ReadPurchase)},
      {"MagicHistory.txt", 28000, 28, I32({50, 2024, 3, 5, 7, 8, 9}),
       [] {
         // The purchase count chooses the record, so 2 puts the 50 and its date at byte 28, the
         // second of 1,000. The count then goes one past the last record, so that the 10 in the
         // save step leaves this one alone.
         g_nPurchaseCount = 2;
         SavePurchasehistory(50);
         g_nPurchaseCount = 1001;
       },
       [] { SavePurchasehistory(10); }, [] { ReadPurchasehistory(false); }},
  };

  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.file);
    Relaunch();
    layout.set();
    layout.save();
    // Throws if nothing was written, which ends the test here instead of comparing against
    // nothing.
    const std::string written = File(layout.file).value();
    EXPECT_EQ(written.size(), layout.size);
    EXPECT_EQ(written.substr(layout.offset, layout.bytes.size()), layout.bytes);

    // Without this relaunch the values from `set` would still be in memory, and the second save
    // would match even if `read` did nothing.
    Relaunch();
    layout.read();
    layout.save();
    // Compared as a plain truth, so that a failure doesn't print thousands of bytes.
    EXPECT_TRUE(File(layout.file) == written);
  }
}

TEST_F(Saves, TheAgreementAndTheTwoTimes) {
  // With no file yet the date comes back with year 0, which is how a caller can tell that there is
  // none.
  EXPECT_EQ(ReadStartTime().m_nYear, 0);
  SaveProvisionAgree();
  SaveStartTime();
  // 61 seconds change both the minute and the second, from 08:09 to 09:10, so the two files can't
  // be mistaken for each other.
  now += 61'000;
  SaveLastPurchaseTime();
  EXPECT_EQ(File("TavinProvision.txt"), "ok\0"s);
  EXPECT_EQ(File("StartGameTime.txt"), I32({2024, 3, 5, 7, 8, 9}));
  EXPECT_EQ(File("LastPurchaseTime.txt"), I32({2024, 3, 5, 7, 9, 10}));
  EXPECT_EQ(std::pair(ReadStartTime().m_nMinute, ReadLastPurchaseTime().m_nMinute), std::pair(8, 9));

  // The game writes a closing null byte, but an "ok" without it counts as well. Anything longer,
  // or an empty file, doesn't.
  for (const auto& [content, agreed] :
       {std::pair{"ok\0"s, true}, {"ok"s, true}, {"okay"s, false}, {""s, false}}) {
    Relaunch();
    machine.Put("TavinProvision.txt", content);
    ReadProvisionFile();
    EXPECT_EQ(g_bFirstSettingUser, !agreed) << content;
  }
}

TEST_F(Saves, OnlyTheTownStartsANewGame) {
  // With no file there, a battle's read must neither hand out starting values nor create anything.
  for (auto read : {ReadResourcefile, ReadMagic, ReadHumanFile, ReadHeroFile, ReadNigrumDungeonClear})
    read(Reader::kBattle);
  EXPECT_TRUE(std::filesystem::is_empty(machine.Folder()));

  ReadAsTheTownDoes();
  // The town's reads wrote these files themselves: no save has been called here. The field dungeon
  // file is the exception and stays missing.
  EXPECT_EQ(File("Resource.txt"), I64({200000, 200000, 200000, 0, 0}) + I32({0, 9}));
  EXPECT_EQ(File("Magic.txt"), I32({9}));
  EXPECT_EQ(File("TavinTutorial.txt"), "\0\1\1\1\1\1\1\1\0\1"s);
  EXPECT_EQ(File("Engineer.txt"), I32({0}));
  EXPECT_EQ(File("FieldDungeonStage.txt"), std::nullopt);
  EXPECT_EQ(TroopCount(), 15);
  EXPECT_EQ(g_pKHumanICON[FindBrani(HUMAN_TYPE_ETHER_BROWNIE, kBaseGrade)].m_nOwnedCount, 1);

  // The shop grants no starting stones. It leaves an empty file and doesn't touch the 9 still in
  // memory.
  std::filesystem::remove(machine.Folder() / "Magic.txt");
  ReadMagic(Reader::kShop);
  EXPECT_EQ(File("Magic.txt"), "");
  EXPECT_EQ(g_nMagicStone, 9);
}

// What the soldier page shows: the values at the saved level, and what the next level adds, rounded.
TEST_F(Saves, TheHumanFileGivesTheSoldiersTheirLevels) {
  // This first read creates Human.txt, which Patch needs. The relaunch further down then puts the
  // table's level 1 values back before the patched file is read.
  ReadHumanFile(Reader::kTown);
  // The level follows the three prices of 8 bytes each.
  constexpr std::size_t kLevelInRecord = 24;
  for (const int kind : {kWarrior, kWizard})
    Patch("Human.txt", g_nBaseSoldierRow[kind] * 44 + kLevelInRecord, I32({3}));
  Relaunch();
  ReadHumanFile(Reader::kTown);

  // KOGRY: 3,600 hit points and 200 attack, EL 1,800 and a heal of 300, all growing 3 % a level.
  const SoldierStats warrior = StatsOfSoldier(kWarrior), wizard = StatsOfSoldier(kWizard);
  // Level 3 is two steps, each cut to a whole number: 3600, 3708, 3819 and 200, 206, 212. The gain
  // is rounded instead: 3 % of 3819 is 114.57, shown as 115, and 3 % of 212 is 6.36, shown as 6.
  // For the wizard, strength is the heal: 300, 309, 318, and 9.54 more makes 10.
  EXPECT_EQ(std::tuple(warrior.hp, warrior.addHP, warrior.strength, warrior.addStrength),
            std::tuple(3819, 115, 212, 6));
  EXPECT_EQ(std::tuple(wizard.strength, wizard.addStrength), std::tuple(318, 10));
  EXPECT_EQ(std::tuple(StatsOfSoldier(kSniper).hp, StatsOfSoldier(kSniper).addHP), std::tuple(2000, 60));
  // 300 experience for level 2, growing 5 %.
  EXPECT_EQ(std::tuple(SoldierRow(kWarrior).m_nNeedExp, SoldierRow(kSniper).m_nNeedExp),
            std::tuple(330, 300));
  // The sum of the three soldiers' levels: two patched to 3, and the sniper still at 1.
  EXPECT_EQ(g_nTAVINPOWER, 3 + 1 + 3);
}

TEST_F(Saves, AShortFileLeavesWhatItDoesNotReach) {
  g_llTotalANU = 77;
  // Ether is complete, but only three bytes of the ANU follow. A field that is cut off counts as
  // missing, so the 77 stays instead of being partly overwritten.
  machine.Put("Resource.txt", I64({5}) + "\1\2\3");
  ReadResourcefile(Reader::kTown);
  EXPECT_EQ(std::pair(g_llTotalEther, g_llTotalANU), std::pair(5L, 77L));
}

TEST_F(Saves, TheTownSubmitsAwakePointsOnlyWhenThereAreSome) {
  OnSignIn();
  // Four reads lead to one call: the battle never submits, and the town doesn't for 0. The call
  // carries only the low 32 bits, so 2^32 + 7 goes out as 7.
  for (const std::int64_t points : {0LL, (1LL << 32) + 7}) {
    machine.Put("Resource.txt", I64({0, 0, 0, 0, points}));
    ReadResourcefile(Reader::kBattle);
    ReadResourcefile(Reader::kTown);
  }
  EXPECT_THAT(javaCalls, testing::ElementsAre("UpdateRizeziPowerLeaderboard 7"));
}

TEST_F(Saves, ValuesOutOfRangeAreReplacedAndTheRestIsKept) {
  ReadAsTheTownDoes();
  const int most = std::numeric_limits<int>::max();
  // A hero's ID where pets belong, and a negative one: each of the three falls back to 0.
  Patch("Hero.txt", 0, I32({HeroID(), HeroID(), -5}));
  // Byte 36 is where the slots start. Slots 1, 1, 0 and a huge count come first, then a hero with
  // an unknown ID, then a real one with an impossible level. The unknown hero is dropped and the
  // real one moves to index 0, so the first slot follows it there, while the repeated slot and the
  // one for the dropped hero become -1. Its experience of 40 is kept, though its level returns to
  // 1.
  Patch("Hero.txt", 36, I32({1, 1, 0, most, 9999, 1, 0, 0, 0, 0, HeroID(), most, 40, 0, 50, 0}));
  Patch("Lock.txt", 0, I32({11, 7, 2}));
  // Coordinates run from 0 to 19, so 20 is replaced by -1, while the 12 beside it stays.
  Patch("Lock.txt", 40, I32({20, 12}));
  // An unknown ID and a pen are cleared from their cells; the object between them keeps its ID,
  // and its count of -3 becomes 1.
  Patch("TILE_OBJ.txt", 0, I32({9999, 1, 0, 1, -3, 0, kFirstNaturalUID, 2, 0}));
  Patch("Tile.txt", 0, I32({1, 1, 2, kFirstNaturalUID, 1, 2}));
  // The count promises far more engineers than the file holds. Of the two that are there the hero
  // is no brownie and is dropped; the brownie moves to the front, and its count of -1 becomes 1.
  machine.Put("Engineer.txt", I32({most, HeroID(), 1, 100, Brownie().m_nUID, -1, 100}));
  machine.Put("Purchase.txt", I32({60, -2}));
  // 0x7FC00000 is a NaN. It fails every ordered comparison, so a test for too small or too large
  // alone would let it through.
  machine.Put("Sound.txt", I32({0x7FC00000, 0x3F000000}));
  Relaunch();
  testing::internal::CaptureStderr();
  ReadAsTheTownDoes();
  ReadSoundfile(MissingVolumes::kKeep);
  const std::vector<std::string> log = Lines(testing::internal::GetCapturedStderr());
  // One line for each file that needed mending.
  for (const std::string_view file : {"Hero.txt:", "Lock.txt:", "TILE_OBJ.txt:", "Tile.txt:", "Engineer.txt:",
                                      "Purchase.txt:", "Sound.txt:"}) {
    // Several values are wrong in some of these files, yet each file is reported once.
    EXPECT_EQ(std::ranges::count_if(log, [&](const std::string& line) { return line.starts_with(file); }), 1)
        << file;
  }

  EXPECT_EQ(std::tuple(g_nCurrentSelectPetID, g_nMyPetID[0], g_nMyPetID[1]), std::tuple(0, 0, 0));
  // The hero left moves up into the gap, so that the next one can't take its place.
  EXPECT_THAT(g_nSlotHeroID, testing::ElementsAre(0, -1, -1));
  EXPECT_EQ(std::tuple(g_nHeroNum, g_pKHERO[0].m_nUID, g_pKHERO[1].m_nUID), std::tuple(1, HeroID(), -1));
  EXPECT_EQ(std::tuple(g_pKHERO[0].m_nLevel, g_pKHERO[0].m_nExp, g_pKHERO[0].m_bEquipped),
            std::tuple(1, 40, true));
  EXPECT_EQ(std::tuple(g_nCurBoundaryLevel, g_nDungeonLockState[0], g_nHumanLockState[0]),
            std::tuple(0, LOCK_STATE_LOCKED, LOCK_STATE_OPEN));
  EXPECT_EQ(std::tuple(g_nDungeonPlaceX[0], g_nDungeonPlaceY[0]), std::tuple(-1, 12));
  // Only a pen paints, and no pen stands on a tile.
  EXPECT_EQ(std::tuple(g_pKOBJ[0].m_nUID, g_pKOBJ[1].m_nUID, g_pKOBJ[1].m_nCount, g_pKOBJ[2].m_nUID),
            std::tuple(-1, 1, 1, -1));
  EXPECT_EQ(std::tuple(g_pKTile[0].m_nPaintUID, g_pKTile[1].m_nPaintUID), std::tuple(-1, kFirstNaturalUID));
  EXPECT_EQ(std::tuple(g_nEngineerNum, g_pKBRAUNI[0].m_nUID, g_pKBRAUNI[0].m_nOwnedCount),
            std::tuple(1, Brownie().m_nUID, 1));
  EXPECT_EQ(std::tuple(g_nPurchaseMagicStone, g_nPurchaseCount), std::tuple(60, 0));
  EXPECT_EQ(std::tuple(g_fSoundVolume, g_fBGMVolume), std::tuple(1.0f, 0.5f));
}

TEST_F(Saves, LandmarksAreAlwaysOfferedButUndevelopedLinksStayLocked) {
  // All zeros means that nothing has been placed or marked in any of the 305 records, so what is
  // still found doesn't depend on this file.
  machine.Put("House.txt", std::string(305 * 5, '\0'));
  ReadHouse();
  EXPECT_GE(FindOBJICONID(kVoridUID, true), 0);
  EXPECT_EQ(FindOBJICONID(g_pKICON[0].m_nEvolveUID, true), -1);
}

TEST_F(Saves, AFullDiskLeavesTheOldFileWhole) {
  SaveTileFile();
  const std::string before = File("Tile.txt").value();
  // Makes the next save differ from the file, so an unchanged file proves that the save failed.
  TileAt(0, 0, kFrontSide).m_nPaintUID = kFirstNaturalUID;

  // No file may grow beyond this limit, just as if the disk had filled up.
  rlimit unlimited{};
  getrlimit(RLIMIT_FSIZE, &unlimited);
  // Only the soft limit drops, because a process without privileges can't raise its hard limit
  // again. 1,000 bytes are too few for the 9,600 of Tile.txt.
  const rlimit full{1000, unlimited.rlim_max};
  // By default this signal ends the process. When it is ignored, the write fails with an error
  // that the game can handle.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  testing::internal::CaptureStderr();
  SaveTileFile();
  const std::vector<std::string> log = Lines(testing::internal::GetCapturedStderr());
  // Both are put back before the first assertion, since a failed ASSERT leaves the test at once
  // and the limit would stay for the tests after it.
  setrlimit(RLIMIT_FSIZE, &unlimited);
  std::signal(SIGXFSZ, handler);

  ASSERT_EQ(log.size(), 1);
  EXPECT_THAT(log[0], testing::HasSubstr("Tile.txt"));

  EXPECT_TRUE(File("Tile.txt") == before);
  // The one file is Tile.txt itself, so the failed attempt left no partial copy behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(machine.Folder()), {}), 1);
}

// Only a file that isn't there gets a new game's values. Root reads whatever the permission bits say, but not
// a folder, so that stands in here for every file that is there and can't be read.
TEST_F(Saves, AFileThatCannotBeReadIsNeverWrittenOverAndNothingMoreIsSaved) {
  for (const std::string_view name : {"Magic.txt", "Resource.txt", "TILE_OBJ.txt"}) {
    std::filesystem::create_directory(machine.Folder() / name);
  }
  testing::internal::CaptureStderr();
  // The first unreadable file already ends the game. The calls after it check that later reads and
  // saves still do no harm.
  ReadMagic(Reader::kTown);
  EXPECT_TRUE(engine::Director::Get().HasEnded());
  ReadAsTheTownDoes();
  for (auto read : {ReadMagic, ReadResourcefile, ReadPurchase}) read(Reader::kShop);
  ReadSoundfile(MissingVolumes::kKeep);
  ReadPurchasehistory(true);
  for (auto save : {SaveResourcefile, SaveMagic, SaveTileOBJFile, SaveLock, SaveDungeonPower, SaveSoundfile})
    save();
  const std::vector<std::string> log = Lines(testing::internal::GetCapturedStderr());

  // A new game would have 9 stones and 200,000 ether; 0 shows that the unreadable files weren't
  // treated as missing.
  EXPECT_EQ(g_nMagicStone, 0) << "a new game's stones";
  EXPECT_EQ(g_llTotalEther, 0) << "a new game's resources";
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(machine.Folder())) {
    EXPECT_TRUE(entry.is_directory() && std::filesystem::is_empty(entry.path())) << entry.path();
    left.push_back(entry.path().filename());
  }
  EXPECT_THAT(left, testing::UnorderedElementsAre("Magic.txt", "Resource.txt", "TILE_OBJ.txt"));
  // One line for each file, although Magic.txt is read three times, and none for the saves that
  // were refused.
  ASSERT_EQ(log.size(), 3) << testing::PrintToString(log);
  EXPECT_THAT(log[0], testing::HasSubstr("Could not read " + (machine.Folder() / "Magic.txt").string()));

  EXPECT_EQ(Lines(UnreadableSavesMessage()),
            (std::vector<std::string>{"Tavin can't read the saved game in " + machine.Folder().string() +
                                          ", so it has stopped, and has saved nothing since.",
                                      "Magic.txt: it is a folder, not a file.",
                                      "Resource.txt: it is a folder, not a file.",
                                      "TILE_OBJ.txt: it is a folder, not a file.",
                                      "Once you can read and write these files, start Tavin again."}));
}

// Nothing but a plain file is opened: a pipe would keep the game waiting for a writer, and a device may do
// anything. Each is named, as a folder is.
TEST_F(Saves, APipeASocketOrADeviceInASavesPlaceIsNamedWithoutWaiting) {
  const std::filesystem::path folder = machine.Folder();
  ASSERT_EQ(mkfifo((folder / "Magic.txt").c_str(), 0600), 0);
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
  // Copies at most one byte less than the array holds; as the array starts zeroed, the path always
  // ends in a null byte.
  std::strncpy(address.sun_path, (folder / "Resource.txt").c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  // The link has to be followed to find the device behind it. Reading it would give no bytes, just
  // like an empty save.
  std::filesystem::create_symlink("/dev/null", folder / "Hero.txt");

  testing::internal::CaptureStderr();
  // Opening a pipe to read blocks until a writer comes, so the reads run on another thread where
  // the wait can be limited.
  auto reading = std::async(std::launch::async, [] {
    ReadMagic(Reader::kTown);
    ReadResourcefile(Reader::kTown);
    ReadHeroFile(Reader::kTown);
  });
  if (reading.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
    // Lets the reader go, so that the test can end.
    close(open((folder / "Magic.txt").c_str(), O_WRONLY | O_NONBLOCK));
    std::ofstream(folder / "Magic.txt") << "0000";
    ADD_FAILURE() << "the game waits on the pipe";
  }
  reading.wait();
  testing::internal::GetCapturedStderr();
  // Closing a bound socket doesn't remove its file, so it is still there for the check at the end.
  close(socket);

  EXPECT_TRUE(engine::Director::Get().HasEnded());
  const std::vector<std::string> message = Lines(UnreadableSavesMessage());
  EXPECT_THAT(message, testing::Contains("Magic.txt: it is a pipe, not a file."));
  EXPECT_THAT(message, testing::Contains("Resource.txt: it is a socket, not a file."));
  EXPECT_THAT(message, testing::Contains("Hero.txt: it is a device, not a file."));
  EXPECT_TRUE(std::filesystem::is_fifo(folder / "Magic.txt"));
  EXPECT_TRUE(std::filesystem::is_socket(folder / "Resource.txt"));
}

// From a file that can't be read nothing is worked out: no score goes out and no level counts.
TEST_F(Saves, NothingIsTakenFromAFileThatCannotBeRead) {
  for (const std::string_view name : {"Resource.txt", "Human.txt", "Hero.txt", "LIFE.txt"}) {
    std::filesystem::create_directory(machine.Folder() / name);
  }
  // Each of these would have an effect if the reads carried on with what is in memory: 5 points
  // would be submitted, and the last object and life limits would become 20 and 7.
  g_bGoogleServiceOn = true;
  g_llTOTALAWAKEPOINT = 5;
  g_nOBJLIMITUID = 20;
  g_nLastOBJLIMITUID = 3;
  g_nLIFELIMITUID = 7;
  testing::internal::CaptureStderr();
  for (auto read : {ReadResourcefile, ReadHumanFile, ReadHeroFile}) read(Reader::kTown);
  ReadLIFEFile();
  testing::internal::GetCapturedStderr();
  EXPECT_THAT(javaCalls, testing::IsEmpty());
  EXPECT_EQ(g_nTAVINPOWER, 0);
  EXPECT_EQ(std::tuple(g_nLastOBJLIMITUID, g_nLASTLIFELIMITUID), std::tuple(3, 0));
}

// A launch that meets such a file stops before anything has been saved, and says so.
TEST_F(Saves, TheLaunchLooksAtEveryFileFirst) {
  // One good file and all the others missing is fine: a missing file isn't an unreadable one.
  SaveMagic();
  EXPECT_TRUE(CheckSaveFiles());
  std::filesystem::create_directory(machine.Folder() / "StartGameTime.txt");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(CheckSaveFiles());
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(engine::Director::Get().HasEnded());
  EXPECT_EQ(Lines(UnreadableSavesMessage()).front(), "Tavin can't read the saved game in " +
                                                         machine.Folder().string() +
                                                         ", so it has stopped without changing anything.");
}

// An action's saves stand or fall together. Mostly a full disk undoes the action in memory; a purchase that
// the store has charged is kept, and its files are written once there is room.
TEST_F(Saves, SavesThatGoTogether) {
  g_nMagicStone = 9;
  g_llTotalEther = 100;
  SaveMagic();
  SaveResourcefile();
  const std::string magic = File("Magic.txt").value(), resources = File("Resource.txt").value();
  const auto count = [&] { return std::distance(std::filesystem::directory_iterator(machine.Folder()), {}); };
  const auto files = count();

  testing::internal::CaptureStderr();
  FillDiskAfter(1);
  {
    // Remembers both values as they are now, so it must be made before they change.
    SaveTogether saves(g_nMagicStone, g_llTotalEther);
    g_nMagicStone = 4;
    g_llTotalEther = 200;
    SaveMagic();
    SaveResourcefile();
    EXPECT_FALSE(saves.Commit());
  }
  // The first save alone could have gone through, but as the pair failed neither file changes and
  // both values go back.
  EXPECT_EQ(std::tuple(g_nMagicStone, g_llTotalEther), std::tuple(9, 100));
  EXPECT_EQ(std::tuple(File("Magic.txt"), File("Resource.txt")), std::tuple(magic, resources));
  EXPECT_EQ(count(), files) << "a draft was left";

  FillDiskAfter(0);
  {
    // Owing takes no variables, as nothing is to be undone: Commit succeeds on a full disk, memory
    // keeps the 19, and the file stays old for now.
    SaveTogether saves = SaveTogether::Owing();
    g_nMagicStone = 19;
    SaveMagic();
    EXPECT_TRUE(saves.Commit());
  }
  EXPECT_EQ(g_nMagicStone, 19);
  EXPECT_EQ(File("Magic.txt"), magic);
  // Clears the value in memory, so that the 19 can only come from the data still waiting to be
  // written.
  g_nMagicStone = 0;
  ReadMagic(Reader::kShop);
  EXPECT_EQ(g_nMagicStone, 19) << "what is owed reads as it would have been written";
  FillDiskAfter(std::nullopt);
  // Any save pays what is owed: this one is for the sound, yet Magic.txt is written too.
  SaveSoundfile();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(File("Magic.txt"), I32({19})) << "paid at the next save";
}

}  // namespace
}  // namespace tavin
