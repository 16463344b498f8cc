/*
 * Checks growth, number text, CSV splitting, money, clock, dice, hero setup and store answers
 * against figures worked out by hand. The tests on the Launch fixture work on the game's globals,
 * so inside a test each call builds on what the earlier ones left. They move time through `now`
 * and see or fail Java calls through `javaCalls` and `javaWorks`.
 */
#include "core/arithmetic.h"
#include "core/catalogue.h"
#include "core/clock.h"
#include "core/csv.h"
#include "core/economy.h"
#include "core/messages.h"
#include "core/people.h"
#include "core/random.h"
#include "launch.h"

namespace tavin {
namespace {

using Rules = Launch;

constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();

TEST(Growth, TruncatesEachStepInSinglePrecisionAndSaturates) {
  // Each step drops its fraction before the next: 1000, 1100, 1210, 1331. So 7 never grows at 10
  // %, as 7.7 falls back to 7.
  EXPECT_EQ(Grow(1000, 10, 3), 1331);
  EXPECT_EQ(Grow(7, 10, 50), 7);
  EXPECT_EQ(Grow(1000, -10, 1), 900);
  EXPECT_EQ(Grow(1000, 10, -1), 1000);
  EXPECT_EQ(Grow<std::int64_t>(16'777'217, 0, 1), 16'777'216);
  EXPECT_EQ(Grow(1000, 10, 500), std::numeric_limits<int>::max());
  EXPECT_EQ(Grow<std::int64_t>(1000, 10, 500), kMost);
}

TEST(Commas, ComeEveryThreeDigitsFromTheRight) {
  EXPECT_EQ(WithCommas(0), "0");
  EXPECT_EQ(WithCommas(999), "999");
  EXPECT_EQ(WithCommas(1000), "1,000");
  EXPECT_EQ(WithCommas(1'234'567), "1,234,567");
}

TEST(Csv, SplitsQuotedAndPlainFields) {
  KCSVPARSE csv(",");
  // A blank line makes no row, an open quote ends with its line, and a carriage return is text.
  // Missing fields and the row past the end read as empty.
  csv.Parse("\"a,b\",c\n\n\"say \"\"hi\"\"\",\"ab\"cd,e\n,x,,\r\n\"open,end\n");
  const std::vector<std::vector<std::string>> expected{{"a,b", "c", "", ""},
                                                       {"say \"hi\"", "abcd", "e", ""},
                                                       {"", "x", "", "\r"},
                                                       {"open,end", "", "", ""},
                                                       {"", "", "", ""}};
  EXPECT_EQ(csv.RowCount(), 4);
  EXPECT_EQ(csv.Widest(), 4);
  for (std::size_t row = 0; row < expected.size(); ++row) {
    for (std::size_t column = 0; column < 4; ++column)
      EXPECT_EQ(csv.getData(row, column), expected[row][column]);
  }
}

TEST_F(Rules, MoneyIsExactAtThePriceAndSaturates) {
  Earn({100, 200, 300});
  EXPECT_TRUE(CanAfford({100, 200, 300}));
  EXPECT_FALSE(CanAfford({100, 201, 300}));
  Spend({1, 2, 3});
  Earn(Resources{kMost / 2, 0, 1} * 3);
  EXPECT_EQ((Resources{g_llTotalEther, g_llTotalANU, g_llTotalQuark}), (Resources{kMost, 198, 300}));

  Human row;
  row.m_llBaseEther = 1000;
  row.m_llBaseQuark = kMost;
  row.m_nLevel = 2;
  row.m_nOwnedCount = 5;
  EXPECT_EQ(SoldierPrice(row), (Resources{2200, 0, kMost}));
}

TEST_F(Rules, TheClockMeasuresAcrossItsWrap) {
  // The low 32 bits stand 500 ms before the signed maximum, so the count wraps during the next
  // 1,500 ms.
  now = (std::int64_t{400} << 32) + std::numeric_limits<std::int32_t>::max() - 500;
  const std::int32_t stamp = Common::GetCurrentTime();
  now += 1500;
  EXPECT_EQ(Common::Since(stamp), 1500);
  EXPECT_EQ(Common::Since(Common::After(stamp, 2000)), -500);
}

TEST_F(Rules, TheDiceAreTheCLibrarys) {
  SeedRandomWithTime();
  srand48(now / 1000);
  // Drawn side by side, the two only agree if RandomBelow keeps a state apart from lrand48's.
  for (int draw = 0; draw < 5; ++draw) EXPECT_EQ(RandomBelow(1000), lrand48() % 1000);
}

TEST_F(Rules, EachSceneSetsUpAHeroInItsOwnWay) {
  Human& row = g_pKHumanICON[FindHeroArr(HUMAN_TYPE_MELEE_HERO, 1)];
  row.m_llHP = row.m_nBaseExp = row.m_nSkillPowerBase = 1000;
  row.m_nHPGrowth = 10;
  row.m_nAttackGrowth = 20;
  row.m_nExpGrowth = 50;
  Human& hero = g_pKHERO[0];
  hero.m_nLevel = 3;
  hero.m_nNeedExp = 7;

  // Level 3 means two steps: 1000 to 1210 at 10 %, 1000 to 1440 at 20 %. The town keeps the hero's
  // own 7; the battle works out 2250 at 50 % and stores it in the row too.
  SetHero(0, row.m_nUID, Reader::kTown);
  EXPECT_EQ(std::tuple(hero.m_llMaxHP, hero.m_nSkillPower, hero.m_nNeedExp, hero.m_nHeroMaxLevel),
            std::tuple(1210, 1440, 7, 0));
  SetHero(0, row.m_nUID, Reader::kBattle);
  EXPECT_EQ(std::tuple(hero.m_llMaxHP, hero.m_nNeedExp, row.m_nNeedExp), std::tuple(1210, 2250, 2250));
  SetHero(0, row.m_nUID, Reader::kShop);
  EXPECT_EQ(std::tuple(hero.m_nLevel, hero.m_nNeedExp, hero.m_nHeroMaxLevel),
            std::tuple(3, 2250, row.m_nMaxLevel));
}

TEST_F(Rules, AStoreAnswerMovesOnlyItsOwnPurchase) {
  const GAME_MSG pending = NthMessage(GAME_MSG_CONFIRM_STONE_PACK, 2);
  g_nCurrentMSG = pending;
  OnPurchaseSuccess(2);
  OnPurchaseFailure();
  EXPECT_EQ(g_nCurrentMSG, pending) << "nothing has been ordered yet";

  // Only an answer for the pack on order counts, and it closes the order, so the failure after it
  // is ignored.
  BuyMagicStone(2);
  OnPurchaseSuccess(1);
  EXPECT_EQ(g_nCurrentMSG, pending);
  OnPurchaseSuccess(2);
  OnPurchaseFailure();
  EXPECT_EQ(g_nCurrentMSG, NthMessage(GAME_MSG_PACK_PAID, 2));

  g_nCurrentMSG = pending;
  javaCalls.clear();
  javaWorks = false;
  BuyMagicStone(2);
  EXPECT_THAT(javaCalls, testing::ElementsAre("BuyMagicStone11000"));
  EXPECT_EQ(g_nCurrentMSG, GAME_MSG_PURCHASE_FAILED_PENDING);
}

}  // namespace
}  // namespace tavin
