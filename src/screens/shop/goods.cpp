#include "screens/shop/goods.h"

#include "core/arithmetic.h"
#include "core/economy.h"
#include "core/java_part.h"
#include "core/saves.h"
#include "engine/format.h"

namespace tavin {

void CreditResourcePackage(const ResourcePackage& package) {
  Earn({package.amount, package.amount, package.amount});
  AddMagicStones(-package.stones);
  SaveMagic();
  SaveResourcefile();
}

DateTimeFileRecord CreditStonePack(int pack) {
  const int stones = kStonePacks[pack].stones;
  AddMagicStones(stones);
  g_nPurchaseMagicStone = SaturatingAdd(g_nPurchaseMagicStone, stones);
  ++g_nPurchaseCount;
  SaveMagic();
  SavePurchase();
  SavePurchasehistory(stones);
  return SaveLastPurchaseTime();
}

std::string StonesAndTime(std::string_view pattern, int stones, const DateTimeFileRecord& time) {
  return engine::Format(pattern, stones, time.m_nYear, time.m_nMonth, time.m_nDay, time.m_nHour,
                        time.m_nMinute, time.m_nSecond);
}

}  // namespace tavin
