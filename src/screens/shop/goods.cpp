/*
 * Carries out the shop's two kinds of sale by changing the totals and saving them as one group. A
 * resource package can fail and then counts as not bought, while a stone pack is credited whatever
 * happens.
 */
#include "screens/shop/goods.h"

#include "core/arithmetic.h"
#include "core/economy.h"
#include "core/java_part.h"
#include "core/saves.h"
#include "engine/format.h"

namespace tavin {

bool CreditResourcePackage(const ResourcePackage& package) {
  // Set up before the totals change, so that a failed commit can leave nothing bought.
  SaveTogether saves(g_llTotalEther, g_llTotalANU, g_llTotalQuark, g_nMagicStone);
  Earn({package.amount, package.amount, package.amount});
  AddMagicStones(-package.stones);
  SaveMagic();
  SaveResourcefile();
  return saves.Commit();
}

DateTimeFileRecord CreditStonePack(int pack) {
  const int stones = kStonePacks[pack].stones;
  // The store has charged the player, so the stones are theirs even when the disk is full.
  SaveTogether saves = SaveTogether::Owing();
  AddMagicStones(stones);
  // Stops at the type's limit instead of overflowing.
  g_nPurchaseMagicStone = SaturatingAdd(g_nPurchaseMagicStone, stones);
  ++g_nPurchaseCount;
  SaveMagic();
  SavePurchase();
  SavePurchasehistory(stones);
  const DateTimeFileRecord time = SaveLastPurchaseTime();
  // The result is dropped because the pack counts as paid out either way.
  saves.Commit();
  return time;
}

std::string StonesAndTime(std::string_view pattern, int stones, const DateTimeFileRecord& time) {
  return engine::Format(pattern, stones, time.m_nYear, time.m_nMonth, time.m_nDay, time.m_nHour,
                        time.m_nMinute, time.m_nSecond);
}

}  // namespace tavin
