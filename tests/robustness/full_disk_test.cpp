// Every action that takes something from the player and gives something back, on a disk that fills up at
// each of its writes in turn: what was paid and what was got are saved together or not at all, and memory is
// what is saved.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iostream>
#include <numeric>

#include "core/catalogue.h"
#include "core/economy.h"
#include "core/people.h"
#include "core/progress.h"
#include "support/battle_player.h"
#include "support/full_disk.h"
#include "town/hud/hero_panel.h"
#include "town/lists/hiring.h"
#include "town/town_test.h"

namespace tavin {
namespace {

using Ledger = std::vector<std::int64_t>;

Ledger Purse() { return {g_llTotalEther, g_llTotalANU, g_llTotalQuark}; }
Ledger operator+(Ledger a, const Ledger& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::int64_t Brownies() {
  return std::accumulate(
      g_pKHumanICON.begin(), g_pKHumanICON.end(), std::int64_t{0},
      [](std::int64_t sum, const Human& row) { return row.IsBrownie() ? sum + row.m_nOwnedCount : sum; });
}

std::int64_t StacksOf(int uid) {
  return std::ranges::count_if(g_pKOBJ, [uid](const KObject& stack) { return stack.m_nUID == uid; });
}

class FullDiskTest : public TownTest, public BattlePlayer {
 protected:
  // One action: the saves it starts from, the touches up to the one that pays, that touch and what follows
  // it, and what the player has.
  struct Bargain {
    std::string_view name;
    std::function<void()> prepare;
    std::function<void()> approach;
    std::function<void()> strike;
    std::function<Ledger()> ledger;
  };

  // Once on a disk with room, then on one that is full after 0 writes, after 1, and so on, until the action
  // fits. Each time the files hold either the game before or the whole bargain, and so does memory.
  void Try(const Bargain& bargain) {
    const auto attempt = [&](std::optional<int> room) {
      Start(bargain.prepare);
      bargain.approach();
      const Ledger before = bargain.ledger();
      FillDiskAfter(room);
      bargain.strike();
      const bool refused = DiskRefusedAWrite();
      FillDiskAfter(std::nullopt);
      const Ledger kept = bargain.ledger();
      LaunchToTown();
      EXPECT_EQ(kept, bargain.ledger()) << "memory is what was saved";
      return std::tuple(before, bargain.ledger(), refused);
    };
    const auto [before, done, refusedWithRoom] = attempt(std::nullopt);
    ASSERT_NE(before, done) << bargain.name << " did nothing";
    std::cout << bargain.name << ": " << testing::PrintToString(before) << " -> "
              << testing::PrintToString(done) << std::endl;
    for (int room = 0;; ++room) {
      SCOPED_TRACE(Format("%s, room for %d writes", bargain.name, room));
      ASSERT_LT(room, 30);
      const auto [from, saved, refused] = attempt(room);
      EXPECT_EQ(from, before);
      EXPECT_TRUE(saved == before || saved == done) << testing::PrintToString(saved);
      if (!refused) {
        std::cout << "  " << room << " writes in all" << std::endl;
        return;
      }
      std::cout << "  write " << room + 1
                << " fails: " << (saved == before ? "nothing paid or got" : "all paid and got") << std::endl;
    }
  }

  void OpenShopTab(std::string_view tab) {
    Open(SceneId::kShop);
    WaitForScene("KShop");
    Tap(tab);
  }

  // Only a summon that was saved shows whoever came, with their words.
  void Summon(std::string_view button) {
    Tap(button);
    TapOK();
    Wait(2'000);
    EXPECT_EQ(Sees("talk.png"), !DiskRefusedAWrite());
  }

  static void GiveStones() {
    g_nMagicStone = 500;
    SaveMagic();
  }

  // Two heroes of one kind, the first in a slot.
  static void GiveTwins() {
    const int uid = g_pKHumanICON[FindHeroArr(HUMAN_TYPE_MELEE_HERO, 2)].m_nUID;
    for (g_nHeroNum = 0; g_nHeroNum < 2; ++g_nHeroNum) {
      g_pKHERO[g_nHeroNum].m_nLevel = 1;
      SetHero(g_nHeroNum, uid, Reader::kShop);
    }
    g_pKHERO[0].m_nHeroMaxLevel = 10;
    g_pKHERO[0].m_nMaxLevelCap = 100;
    g_nSlotHeroID[0] = 0;
    g_pKHERO[0].m_bEquipped = true;
    SaveHeroFile();
  }
};

TEST_F(FullDiskTest, SummonsAndPackages) {
  const auto stonesAnd = [](auto more) { return [more] { return Ledger{g_nMagicStone} + more(); }; };
  Try({"hero summon", GiveStones, [this] { OpenShopTab("tab_champ.png"); },
       [this] { Summon("button_summon_champ.png"); }, stonesAnd([] { return Ledger{g_nHeroNum}; })});
  Try({"brownie summon", GiveStones, [this] { OpenShopTab("tab_brauni.png"); },
       [this] { Summon("button_summon_brauni.png"); }, stonesAnd([] {
         return Ledger{g_nEngineerNum, Brownies()};
       })});
  Try({"resource package", GiveStones, [this] { OpenShopTab("tab_resources.png"); },
       [this] {
         Tap("button_buy_magicstone1.png");
         TapOK();
         // Only what was bought is announced.
         EXPECT_EQ(Shown() == GAME_MSG_RESOURCES_BOUGHT, !DiskRefusedAWrite());
       },
       stonesAnd(Purse)});
}

TEST_F(FullDiskTest, TheTownsPurchasesAndSales) {
  const int building = kResidence;
  const auto holding = [](int uid) { return [uid] { return Purse() + Ledger{StacksOf(uid)}; }; };
  const auto none = [] {};
  Try({"soldier",
       {},
       [this] { OpenList(VIEW_STATE_SOLDIER); },
       [this] { Tap("buy_button_fighter.png"); },
       [] { return Purse() + Ledger{TroopCount()}; }});
  Try({"brownie",
       [] {
         g_pKHumanICON[kFirstBrownieRow].m_nOwnedCount = 1;
         SaveHumanFile();
       },
       [this] { OpenList(VIEW_STATE_WORK); }, [this] { Tap(FindNth("buybutton.png", 0)); },
       [] { return Purse() + Ledger{Brownies()}; }});
  Try({"building", {}, none, [this, building] { Buy(building); }, holding(building)});
  Try({"sale of a stack",
       [building] {
         PutStack(building, 3, {5, 5});
       },
       [this] {
         LongPress({5, 5});
         if (Shown() != GAME_MSG_SELL_OBJ) Tap("sell");
       },
       [this] { TapOK(); }, holding(building)});
}

TEST_F(FullDiskTest, HeroSalesAndSyntheses) {
  const auto heroes = [] {
    return Purse() + Ledger{g_nHeroNum, g_pKHERO[0].m_nHeroMaxLevel, g_pKHERO[1].m_nUID};
  };
  Try({"sale of a hero", GiveTwins,
       [this] {
         OpenList(VIEW_STATE_HERO);
         Tap(FindNth("opacity0_80x80.png", 1));
         Tap("button_sell.png");
       },
       [this] { TapOK(); }, heroes});
  Try({"synthesis", GiveTwins,
       [this] {
         OpenList(VIEW_STATE_HERO);
         Tap(HeroPanel::SlotPosition(0));
         Tap("button_compose.png");
       },
       [this] {
         Tap(Find("LV 1").Center() + Vec2{0, 110});
       },
       heroes});
}

TEST_F(FullDiskTest, ABattlesLossesAndGains) {
  Try({"battle",
       [] {
         Equip({.soldiers = {20, 20, 10}});
         SaveHumanFile();
       },
       [this] {
         EnterGate(1, 1);
         WaitForFight();
       },
       [this] { FightToResult(); },
       [] {
         return Purse() + Ledger{TroopCount(), g_bNigrumDungeonClear[0][0], SoldierRow(kWarrior).m_nExp};
       }});
}

TEST_F(FullDiskTest, Rewards) {
  Try({"quest's stone",
       [] {
         PutStack(kMansion, 2, {12, 8});
         PutStack(kMansion, 2, {12, 10});
       },
       [] {},
       [this] {
         Carry({12, 8}, {12, 10});
       },
       // The two stacks may well become one without the reward, which then waits for the next chance.
       [] {
         return Ledger{g_nMagicStone, FindCatalogueRow(kMansion)->m_nPlacedCount};
       }});
  Try({"level's stones", [] { g_nAchievementState[2] = LEVEL_ACHIEVEMENT_STATE_REACHED; }, [] {},
       [this] { Revisit(); },
       [] {
         return Ledger{g_nMagicStone, g_nAchievementState[2]};
       }});
  Try({"lock's stone",
       [] {
         // Enough for the first dungeon lock alone.
         SetBoundaryLevel(1);
         g_bNigrumDungeonClear[1].fill(true);
         g_bNigrumDungeonClear[1][6] = false;
       },
       [] {},
       [this] {
         Revisit();
         Wait(3'600);
       },
       [] {
         return Ledger{g_nMagicStone, g_nDungeonLockState[0]};
       }});
}

// The store has been paid: the stones are the player's whatever the disk does, and the purchase is in the
// history as soon as there is room for it.
TEST_F(FullDiskTest, ARealPurchaseIsAlwaysCredited) {
  for (int room = 0; room <= 4; ++room) {
    SCOPED_TRACE(room);
    Start();
    const int stones = g_nMagicStone;
    OpenShopTab("tab_magicstone.png");
    Tap("1100won.png");
    TapOK();
    FillDiskAfter(room);
    Game().AnswerPurchase(true);
    Wait(100);
    EXPECT_TRUE(Sees("You purchased 10 Magic Stones!"));
    EXPECT_EQ(g_nMagicStone, stones + 10);

    // Going home, the town reads what the shop couldn't write yet.
    TapOK();
    Tap("button_home50.png");
    WaitForScene("KMainStage");
    EXPECT_EQ(g_nMagicStone, stones + 10);
    EXPECT_EQ(g_nPurchaseCount, 1);
    FillDiskAfter(std::nullopt);
    Open(SceneId::kShop);
    WaitForScene("KShop");
    LaunchToTown();
    EXPECT_EQ(std::tuple(g_nMagicStone, g_nPurchaseMagicStone, g_nPurchaseCount),
              std::tuple(stones + 10, 10, 1));
    ReadPurchasehistory(false);
    EXPECT_EQ(g_pMagicStoneData[0].m_nAmount, 10);
  }
}

// Before the first scene the launch reads every file, and one that can't be read builds nothing and sends
// nothing, though the player has signed in and the resources, which the town reads before the tiles, hold
// a score to send.
TEST_F(FullDiskTest, AnUnreadableFileAtLaunchBuildsNoScene) {
  Start([] {
    g_llTOTALAWAKEPOINT = 5;
    SaveResourcefile();
  });
  Kill();
  std::filesystem::remove(SaveDir() / "Tile.txt");
  std::filesystem::create_directory(SaveDir() / "Tile.txt");
  Launch();
  Game().SignIn();
  Wait(5'000);
  EXPECT_TRUE(Game().HasEnded());
  EXPECT_EQ(Game().SceneName(), "");
  EXPECT_THAT(TakeCalls(), testing::IsEmpty());
}

}  // namespace
}  // namespace tavin
