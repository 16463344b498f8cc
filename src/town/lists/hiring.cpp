/*
 * Takes the price from the player's totals, raises the owned count, sets the next price in the
 * people table and writes both files as one save. The list on show is rebuilt, and the tutorial
 * told of the purchase, only once the commit has succeeded.
 */
#include "town/lists/hiring.h"

#include "core/arithmetic.h"
#include "core/saves.h"
#include "town/hud/hud.h"
#include "town/planet/planet_side.h"

namespace tavin {
namespace {

// Whole-number division drops the remainder, so 105 becomes 115 and 0 stays 0.
std::int64_t TenthMore(std::int64_t price) { return SaturatingAdd(price, price / 10); }

}  // namespace

bool CheckCurSoldierNum(KHUD& hud) {
  if (TroopCount() < kMaxTroops) return true;
  hud.ShowDialogueBox(GAME_MSG_TROOP_LIMIT);
  return false;
}

void BuySoldier(KHUD& hud, SoldierKind kind) {
  if (!CheckCurSoldierNum(hud)) return;
  Human& row = SoldierRow(kind);
  const bool affordable = CanAfford(PriceOf(row));
  if (affordable) {
    // Constructed before Spend, with the row and the three totals that the purchase is about to
    // change.
    SaveTogether saves(row, g_llTotalEther, g_llTotalANU, g_llTotalQuark);
    Spend(PriceOf(row));
    ++row.m_nOwnedCount;
    SetPrice(row, SoldierPrice(row));
    SaveHumanFile();
    SaveResourcefile();
    // Nothing is bought that can't be saved.
    if (!saves.Commit()) return;
  }
  // Reached after a committed purchase and after one that was too dear, but not after a failed
  // commit.
  hud.GetTutorial().SetOBJTutorial();
  if (!affordable) return hud.ShowDialogueBox(GAME_MSG_LACK_RESOURCE_SOLDIER);
  hud.Planet().Lists().ReloadTableView();
}

void BuyWorker(KHUD& hud, Human& row) {
  const Resources price = PriceOf(row);
  if (!CanAfford(price)) return hud.ShowDialogueBox(GAME_MSG_LACK_RESOURCE_WORK);
  SaveTogether saves(row, g_llTotalEther, g_llTotalANU, g_llTotalQuark);
  Spend(price);
  ++row.m_nOwnedCount;
  SetPrice(row, {TenthMore(price.ether), TenthMore(price.anu), TenthMore(price.quark)});
  SaveHumanFile();
  // The price is saved with the brownie, so that neither is had without the other.
  SaveResourcefile();
  if (!saves.Commit()) return;
  hud.Planet().Lists().ReloadTableView();
  hud.GetTutorial().BrownieBought();
}

}  // namespace tavin
