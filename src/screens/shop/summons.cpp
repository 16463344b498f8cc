/*
 * Draws a newcomer by dice, enters it in the player's data, takes the price and returns what the
 * shop shows. A hero comes from a pool that one roll picks; a brownie comes from a search that
 * starts at a rolled rank, goes downwards and skips the kinds that are full. Both summons then
 * take the same path: find the row in the people table, register the globals that are about to
 * change, change and save them, and commit. A newcomer is returned only after the commit has
 * succeeded.
 */
#include "screens/shop/summons.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "core/catalogue.h"
#include "core/economy.h"
#include "core/people.h"
#include "core/progress.h"
#include "core/saves.h"
#include "screens/shop/speeches.h"

namespace tavin {
namespace {

using enum Rank;

constexpr HUMAN_TYPE kMelee = HUMAN_TYPE_MELEE_HERO;
constexpr HUMAN_TYPE kRanged = HUMAN_TYPE_RANGED_HERO;
constexpr HUMAN_TYPE kSupport = HUMAN_TYPE_SUPPORT_HERO;
constexpr HUMAN_TYPE kMagic = HUMAN_TYPE_MAGIC_HERO;

constexpr HUMAN_TYPE kAnu = HUMAN_TYPE_ANU_BROWNIE;
constexpr HUMAN_TYPE kQuark = HUMAN_TYPE_QUARK_BROWNIE;
constexpr HUMAN_TYPE kEther = HUMAN_TYPE_ETHER_BROWNIE;

// A roll below 100 picks a pool and a second roll a hero of it. One who is listed twice is twice as likely.
using HeroPool = std::vector<HeroKind>;

struct RarePool {
  std::vector<int> rolls;
  HeroPool heroes;
};
// No roll stands in two of these pools, and together they take 25 of the 100. In the first one
// {kSupport, 1} fills two of five entries, so it makes up 5% x 2/5 = 2% of the draws.
const std::array kRarePools{
    RarePool{{3, 7, 9, 73, 99}, {{kMagic, 3}, {kSupport, 1}, {kMelee, 1}, {kSupport, 5}, {kSupport, 1}}},
    RarePool{{5, 15, 20, 25, 35, 40, 45},
             {{kSupport, 4}, {kMagic, 2}, {kRanged, 1}, {kRanged, 2}, {kRanged, 2}}},
    RarePool{{27, 44, 55, 60, 65, 66, 70, 75, 80, 85, 88, 90, 95},
             {{kRanged, 3}, {kMelee, 3}, {kMelee, 4}, {kRanged, 4}, {kMelee, 2}, {kMelee, 4}}},
};
// The remaining rolls, from 50 up and below 50.
const HeroPool kHighPool{{kMelee, 10}, {kMelee, 9},  {kMelee, 8},    {kMelee, 7}, {kRanged, 10}, {kRanged, 9},
                         {kRanged, 8}, {kRanged, 7}, {kSupport, 10}, {kMagic, 9}, {kSupport, 8}};
const HeroPool kLowPool{{kRanged, 5}, {kRanged, 6}, {kMagic, 7}, {kMagic, 6},
                        {kMelee, 5},  {kMelee, 6},  {kMelee, 6}};

// Expects a roll from 0 to 99. Of the 75 rolls that no rare pool claims, 37 go to the high pool
// and 38 to the low one.
const HeroPool& PoolOf(int roll) {
  for (const RarePool& pool : kRarePools) {
    if (std::ranges::count(pool.rolls, roll) > 0) return pool.heroes;
  }
  return roll >= 50 ? kHighPool : kLowPool;
}

// Of ten equal rolls four give kC, three kB, two kA and one kS.
constexpr std::array kBrownieRankOfRoll{kC, kC, kC, kB, kA, kS, kA, kB, kB, kC};
// DrawBrownie takes the rolled rank's number as an index into this list, so its order must match
// the values of Rank.
constexpr std::array kRanksDownwards{kS, kA, kB, kC};
// A roll picks where in this order the search for room begins; it doesn't wrap round.
constexpr std::array kBrownieTypeOrder{kQuark, kEther, kAnu};
// When the dice have found no room at any rank.
constexpr std::array<BrownieKind, 12> kLastResort{{
    {kEther, kS},
    {kQuark, kS},
    {kAnu, kS},  //
    {kQuark, kA},
    {kEther, kA},
    {kAnu, kA},  //
    {kQuark, kB},
    {kEther, kB},
    {kAnu, kB},  //
    {kQuark, kC},
    {kEther, kC},
    {kAnu, kC},
}};

Human* RowAt(int index) { return index >= 0 ? &g_pKHumanICON[index] : nullptr; }

Human* RowOf(BrownieKind kind) { return RowAt(FindBrani(kind.type, BrownieGrade(kind.rank))); }

// The twelve limits add up to kMaxWorkers.
bool HasRoom(BrownieKind kind) {
  const Human* row = RowOf(kind);
  // A kind without a row counts as having room. It can therefore be drawn, and SummonEngineer then
  // ends before anything is charged.
  return !row || row->m_nOwnedCount < (kind.rank == kC ? 200 : 150);
}

void ChargeSummon() {
  AddMagicStones(-kSummonCost);
  SaveMagic();
}

}  // namespace

int BrownieGrade(Rank rank) {
  constexpr std::array kGrades{4, 3, 2, 5};
  return kGrades[static_cast<int>(rank)];
}

HeroKind DrawHero(const Dice& dice) {
  const HeroPool& pool = PoolOf(dice(100));
  return pool[dice(static_cast<int>(pool.size()))];
}

std::optional<BrownieKind> DrawBrownie(const Dice& dice) {
  const Rank first = kBrownieRankOfRoll[dice(kBrownieRankOfRoll.size())];
  // From the rolled rank the search only goes down: kA tries kA, kB and kC. The type is rolled
  // anew at each rank, and a roll of 2 leaves kAnu alone to be tried there.
  for (const Rank rank : std::span(kRanksDownwards).subspan(static_cast<int>(first))) {
    for (const HUMAN_TYPE type : std::span(kBrownieTypeOrder).subspan(dice(kBrownieTypeOrder.size()))) {
      if (HasRoom({type, rank})) return BrownieKind{type, rank};
    }
  }
  // The search above can miss free kinds, both types before its starting point and ranks above the
  // first roll. This pass looks at all twelve, best rank first, so it may give a higher rank than
  // was rolled.
  const auto found = std::ranges::find_if(kLastResort, HasRoom);
  return found != kLastResort.end() ? std::optional(*found) : std::nullopt;
}

std::optional<Summoned> SummonHero(const Dice& dice) {
  const HeroKind kind = DrawHero(dice);
  const Human* row = RowAt(FindHeroArr(kind.type, kind.classNo));
  if (!row) return std::nullopt;

  const int gap = FindEmptyHeroArr();
  // An empty entry inside the list is filled before the list grows at its end. The count rises in
  // both cases.
  const int slot = gap >= 0 ? gap : g_nHeroNum;
  // Names what the summon changes, so it must stand before the first change. Another global that
  // the summon comes to alter belongs in this list too.
  SaveTogether saves(g_pKHERO[slot], g_nHeroNum, g_bEquipHeroTutorial, g_nMagicStone);
  SetHero(slot, row->m_nUID, Reader::kShop);
  ++g_nHeroNum;
  // With a second hero the guide shows how to put one in a slot.
  if (gap < 0 && g_nHeroNum == 2) {
    g_bEquipHeroTutorial = false;
    SaveTutorialFile();
  }
  SaveHeroFile();
  ChargeSummon();
  if (!saves.Commit()) return std::nullopt;
  return Summoned{row->m_strFrame, HeroRating(kind.type, kind.classNo), HeroSpeech(kind)};
}

std::optional<Summoned> SummonEngineer(const Dice& dice) {
  const std::optional<BrownieKind> kind = DrawBrownie(dice);
  Human* row = kind ? RowOf(*kind) : nullptr;
  if (!row) return std::nullopt;

  SaveTogether saves(*row, g_pKBRAUNI[g_nEngineerNum], g_nEngineerNum, g_nSummonBrauinNum, g_nMagicStone);
  ++row->m_nOwnedCount;
  // g_nEngineerNum is the index of the new entry as well as the count, so it may rise only after
  // the entry has been filled.
  SetEngineer(g_nEngineerNum, row->m_nUID, Reader::kShop);
  ++g_nEngineerNum;
  ++g_nSummonBrauinNum;
  SaveEngineerFile();
  ChargeSummon();
  SaveHumanFile();
  if (!saves.Commit()) return std::nullopt;
  return Summoned{row->m_strFrame, {kind->rank}, BrownieSpeech(*kind)};
}

}  // namespace tavin
