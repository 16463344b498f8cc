/*
 * Checks the game's global state against rules that tie its counters, slots and tables together,
 * and takes snapshots of what the player owns. FindBrokenRule() runs the four checks in turn and
 * returns the first complaint. Holdings::Now() copies the state into plain values, so that
 * DifferenceFrom() can compare two moments after the globals have moved on. Nothing here changes
 * the game.
 */
#include "robustness/audit.h"

#include <algorithm>
#include <span>

#include "core/catalogue.h"
#include "core/economy.h"
#include "core/people.h"
#include "core/progress.h"
#include "engine/format.h"
#include "town/lists/hiring.h"
#include "town/planet/grid.h"

namespace tavin {
namespace {

using Fault = std::optional<std::string>;
using engine::Format;

Fault CheckPurse() {
  if (std::min({g_llTotalEther, g_llTotalANU, g_llTotalQuark}) < 0) return "a resource is below 0";
  if (g_nMagicStone < 0) return "the magic stones are below 0";
  return std::nullopt;
}

Fault CheckPlanet() {
  std::array<int, kCatalogueIdLimit> standing{};
  for (int tile = 0; tile < kTileCount; ++tile) {
    const KObject& stack = g_pKOBJ[tile];
    if (stack.m_nUID < 0) continue;
    if (stack.m_nCount < 1) return Format("the stack on tile %d is empty", tile);
    if (g_pKTile[tile].m_nPaintUID < 0) return Format("the stack on tile %d has no ground", tile);
    // Stacks of one id add up across tiles: 3 on one and 2 on another make 5. An id past the end
    // of the array makes at() throw.
    standing.at(stack.m_nUID) += stack.m_nCount;
  }
  for (const std::span<KICon> table : {std::span<KICon>(g_pKICON), std::span<KICon>(g_pNaturalList)}) {
    for (const KICon& row : table) {
      if (row.m_nUID < 0) continue;
      const int count = standing[row.m_nUID];
      // A gate may stand once or not at all, and its placed count isn't compared. Everything else
      // must match its count exactly.
      if (row.m_nKind == OBJ_KIND_NIGRUM_GATE ? count > 1 : count != row.m_nPlacedCount) {
        return Format("%d of \"%s\" stand, and %d are counted", count, row.m_strName, row.m_nPlacedCount);
      }
    }
  }
  return std::nullopt;
}

Fault CheckHeroes() {
  for (int index = 0; index < kMaxHeroes; ++index) {
    const Human& hero = g_pKHERO[index];
    const bool live = hero.m_nUID >= 0;
    // Heroes fill the list from the front without gaps: with a count of 3, indices 0 to 2 are live
    // and the rest are not.
    if (live != (index < g_nHeroNum))
      return Format("hero %d disagrees with the count, %d", index, g_nHeroNum);
    // The bool counts as 1 or 0, so an equipped hero must be in exactly one slot, and any other
    // index in none.
    if (std::ranges::count(g_nSlotHeroID, index) != (live && hero.m_bEquipped)) {
      return Format("hero %d disagrees with the slots", index);
    }
    if (live && hero.m_nLevel > hero.m_nHeroMaxLevel) return Format("hero %d is past its level limit", index);
  }
  return std::nullopt;
}

Fault CheckPeople() {
  int summoned = 0;
  for (const Human& row : g_pKHumanICON) {
    if (row.m_nOwnedCount < 0 || row.m_nOwnedCount > kMaxBrowniesOfAKind) {
      return Format("%d of \"%s\" are owned", row.m_nOwnedCount, row.m_strName);
    }
    // Brownies of the base grade are left out of this sum, which must equal g_nEngineerNum.
    if (row.IsBrownie() && row.m_nGrade != kBaseGrade) summoned += row.m_nOwnedCount;
  }
  if (summoned != g_nEngineerNum) return Format("%d of %d summoned brownies work", g_nEngineerNum, summoned);
  if (TroopCount() > kMaxTroops) return "the army is past its limit";
  return std::nullopt;
}

}  // namespace

Fault FindBrokenRule() {
  // The order decides which fault is reported when several rules are broken, as later checks don't
  // run.
  for (const auto check : {CheckPurse, CheckPlanet, CheckHeroes, CheckPeople}) {
    if (Fault fault = check()) return fault;
  }
  return std::nullopt;
}

Holdings Holdings::Now() {
  Holdings now;
  // Empty tiles are recorded too, so a position in the list is a tile, and moving a stack shows as
  // a difference.
  for (const KObject& stack : g_pKOBJ) now.stacks.emplace_back(stack.m_nUID, stack.m_nCount);
  // Needs a hero count between 0 and the size of the list. Records behind the count are ignored.
  for (const Human& hero : std::span(g_pKHERO).first(g_nHeroNum)) {
    now.heroes.push_back({hero.m_nUID, hero.m_nLevel, hero.m_nHeroMaxLevel});
  }
  now.lineUp.assign(g_nSlotHeroID.begin(), g_nSlotHeroID.end());
  // The pets follow the slots in the same list, so a change of pet is reported as "line-up".
  now.lineUp.insert(now.lineUp.end(), {g_nCurrentSelectPetID, g_nMyPetID[kCatLine], g_nMyPetID[kDragonLine]});
  for (const Human& row : g_pKHumanICON) now.people.push_back(row.m_nOwnedCount);
  now.awakePoints = g_llTOTALAWAKEPOINT;
  now.stones = g_nMagicStone;
  now.level = g_nCurBoundaryLevel;
  return now;
}

Fault Holdings::DifferenceFrom(const Holdings& other) const {
  // Order matters in these comparisons: the same heroes at other indices count as a difference.
  if (stacks != other.stacks) return "stacks";
  if (heroes != other.heroes) return "heroes";
  if (lineUp != other.lineUp) return "line-up";
  if (people != other.people) return "soldiers or brownies";
  if (awakePoints != other.awakePoints) return "awake points";
  if (stones != other.stones) return "magic stones";
  if (level != other.level) return "boundary level";
  return std::nullopt;
}

}  // namespace tavin
