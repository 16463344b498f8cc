// One player's town from its first painted tile to the back side, all by touch, and all of it found again.
#include "town/town_test.h"

namespace tavin {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr int kCrown = 182;  // Dear enough to open a front level's resource and population locks at once.

class TourTest : public TownTest {
 protected:
  // Every announcement is read and closed; says whether it was that one.
  bool Acknowledge(GAME_MSG message) {
    // With nothing to close it returns false at once, so callers may ignore the result where a
    // message is only possible. Messages of other kinds end the loop and stay open.
    bool seen = false;
    while (Shown() == GAME_MSG_QUEST_DONE || Shown() == GAME_MSG_SECRET_DONE ||
           Shown() == GAME_MSG_MAGIC_STONE_REWARD) {
      seen = seen || Shown() == message;
      TapOK();
    }
    return seen;
  }

  // Leaving the side and coming back is what lets its dungeon locks see the cleared stages.
  void GoShoppingAndBack() {
    TapBarButton("shop.png");
    WaitForScene("KShop");
    Tap("button_home50.png");
    WaitForScene("KMainStage");
  }
};

TEST_F(TourTest, ATownIsBuiltUpAndFoundAgainAfterARelaunch) {
  // PrepareTown is called directly because Start would paint the front side, which this player has
  // to do by hand. That leaves the brownies to be dismissed here, or their work would disturb the
  // exact sum checked after the sale.
  PrepareTown([] {
    for (Human& row : g_pKHumanICON) {
      if (row.IsBrownie()) row.m_nOwnedCount = 0;
    }
    SetTotals(10'000'000'000);
    FindCatalogueRow(kCrown)->m_bUnlocked = true;
    // With the stages of the front levels marked as cleared, the tour can open the dungeon locks
    // without fighting.
    for (int level = 0; level < kFirstBackLevel; ++level) g_bNigrumDungeonClear[level].fill(true);
  });
  LaunchToTown();

  Buy(kEarthPenUID);
  PaintOpenTiles();
  // Read from the tables, because only Start pins the gate to kGatePlace.
  const TilePos gate{g_nDungeonPlaceX[0], g_nDungeonPlaceY[0]};
  EXPECT_THAT(TilesWith(kFirstGateUID), ElementsAre(gate));
  EXPECT_THAT(FindAll("lock_dunjeon1.png"), SizeIs(3));

  Buy(kGrass);
  for (int bought = 0; bought < 5; ++bought) {
    Buy(kResidence);
    Acknowledge(GAME_MSG_QUEST_DONE);
  }
  for (int bought = 0; bought < 3; ++bought) {
    Buy(kWell);
    Acknowledge(GAME_MSG_QUEST_DONE);
  }

  const TilePos grass = TilesWith(kGrass).at(0);
  // Picks whichever of two tiles is not the grass's own: grass at x = 8 goes to {12, 8}, and grass
  // anywhere else to {8, 8}. The tile must be empty, or the carry would not be a plain move.
  const TilePos meadow{grass.x == 8 ? 12 : 8, 8};
  ASSERT_EQ(Front(meadow).m_nUID, -1);
  Carry(grass, meadow);
  EXPECT_THAT(TilesWith(kGrass), ElementsAre(meadow));

  const auto residences = TilesWith(kResidence);
  ASSERT_THAT(residences, SizeIs(5));
  // Four carries raise the first stack from one to five, so the last one develops it. The position
  // is kept in residences[0] and looked up again after the relaunch.
  for (int next = 1; next < 5; ++next) Carry(residences[next], residences[0]);
  EXPECT_TRUE(SeesTextWith("building is successfully developed!"));
  EXPECT_TRUE(Acknowledge(GAME_MSG_QUEST_DONE));
  EXPECT_EQ(Front(residences[0]).m_nUID, kCottage);

  const auto wells = TilesWith(kWell);
  ASSERT_THAT(wells, SizeIs(3));
  Carry(wells[1], wells[0]);
  // This carry makes two wells and may complete a quest; its message has to be closed before the
  // next carry makes the exact three of the secret.
  Acknowledge(GAME_MSG_QUEST_DONE);
  Carry(wells[2], wells[0]);
  EXPECT_TRUE(Acknowledge(GAME_MSG_SECRET_DONE));

  // Read after the rewards of the combining are in, so that the difference is the sale alone, a
  // tenth of the price.
  const Resources beforeSale = Totals();
  LongPress(meadow);
  Tap("sell");
  TapOK();
  EXPECT_EQ(Totals() - beforeSale, PriceOfItem(kGrass) / 10);
  EXPECT_THAT(TilesWith(kGrass), SizeIs(0));

  OpenList(VIEW_STATE_QUEST);
  ScrollToRow(60);
  EXPECT_TRUE(Sees("scroll.png"));
  CloseList();

  Pinch({700, 540}, 100, 500);  // Over locked tiles, where no finger takes anything up.
  EXPECT_GT(Planet().Scale(), 2);
  const Vec2 empty{500, 250};
  Drag(empty, empty + Vec2{200, 100}, 500);
  EXPECT_GT(Planet().Position().x, 100);

  // One crown is bought for each level. The loop buys kFirstBackLevel - 1 of them and the purchase
  // after it one more, which gives the kFirstBackLevel crowns counted after the relaunch.
  for (int level = 1; level < kFirstBackLevel; ++level) {
    Buy(kCrown);
    Acknowledge(GAME_MSG_QUEST_DONE);
    GoShoppingAndBack();
    // The level is awaited before the stone's message is closed, since Acknowledge does not wait
    // for a message still to come.
    WaitUntil([&] { return g_nCurBoundaryLevel == level; });
    Acknowledge(GAME_MSG_MAGIC_STONE_REWARD);
  }
  Buy(kCrown);
  Acknowledge(GAME_MSG_QUEST_DONE);
  GoShoppingAndBack();
  WaitUntil([&] { return g_nCurBoundaryLevel == kFirstBackLevel; });
  Acknowledge(GAME_MSG_MAGIC_STONE_REWARD);
  EXPECT_TRUE(Sees("rizezi_RE_rock_cut005.png"));

  Flip();
  Buy(kOceanPenUID);
  PaintOpenTiles();
  Tap("down.png");  // Puts the pen away.
  const TilePos backGate{g_nDungeonPlaceX[kFirstBackLevel], g_nDungeonPlaceY[kFirstBackLevel]};
  LongPress(backGate);
  EXPECT_TRUE(Sees("DUNGEON LEVEL 6"));
  EXPECT_TRUE(Sees("stage-15"));
  Tap("ESC2.png");

  // Everything below has to come from the saves. The front side is checked first, and the ocean
  // ground and the back gate only after the flip.
  LaunchToTown();
  EXPECT_EQ(g_nCurBoundaryLevel, kFirstBackLevel);
  EXPECT_THAT(TilesWith(kFirstGateUID), ElementsAre(gate));
  EXPECT_EQ(Front(residences[0]).m_nUID, kCottage);
  EXPECT_EQ(Front(wells[0]).m_nCount, 3);
  EXPECT_THAT(TilesWith(kGrass), SizeIs(0));
  EXPECT_THAT(TilesWith(kCrown), SizeIs(kFirstBackLevel));
  EXPECT_THAT(FindAll("ground_earth.png"), SizeIs(25));
  EXPECT_TRUE(FindCatalogueRow(kCottage)->m_bUnlocked);
  const auto& secret = *std::ranges::find_if(g_pSecret, [](const KAcchievement& goal) {
    return goal.m_nTargetUID == kWell && goal.m_nKind == ACHIEVE_KIND_COMBINE;
  });
  // The three wells still stand together after loading, yet the secret must not count a second
  // time.
  EXPECT_EQ(secret.m_nDoneCount, 1);
  Flip();
  EXPECT_THAT(TilesWith(g_nNigrumDungeonID[kFirstBackLevel]), ElementsAre(backGate));
  EXPECT_THAT(FindAll("ground_ocean.png"), SizeIs(25));
}

}  // namespace
}  // namespace tavin
