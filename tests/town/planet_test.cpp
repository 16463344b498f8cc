// Painting, buying, carrying and selling on the planet, and the camera.
#include "town/town_test.h"

namespace tavin {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

using PlanetTest = TownTest;

TEST_F(PlanetTest, ANewPlanetIsPaintedBuiltOnAndFoundAgainAfterARelaunch) {
  PrepareTown();
  LaunchToTown();
  EXPECT_THAT(FindAll("k40.jpg"), SizeIs(332));
  // The locks stay away until the open tiles are painted.
  EXPECT_FALSE(Sees("lock_dunjeon1.png"));

  Buy(kEarthPenUID);
  Paint({{7, 10}, {10, 13}});
  EXPECT_THAT(FindAll("k40.jpg"), SizeIs(332)) << "those lie outside the open square";
  PaintOpenTiles();
  // The open square is 5 by 5, so 25 of the 332 bare tiles change. Painting the last of them also
  // brings the locks and the first gate.
  EXPECT_THAT(FindAll("k40.jpg"), SizeIs(332 - 25));
  EXPECT_THAT(FindAll("lock_dunjeon1.png"), SizeIs(3));
  const TilePos gate{g_nDungeonPlaceX[0], g_nDungeonPlaceY[0]};
  EXPECT_THAT(TilesWith(kFirstGateUID), ElementsAre(gate));

  Buy(kResidence);
  Buy(kGrass);
  // The town picks the places itself, so they are noted here and compared after the relaunch.
  const auto residences = TilesWith(kResidence);
  const auto grass = TilesWith(kGrass);
  ASSERT_THAT(residences, SizeIs(1));
  ASSERT_THAT(grass, SizeIs(1));

  LaunchToTown();
  EXPECT_THAT(FindAll("ground_earth.png"), SizeIs(25));
  EXPECT_THAT(TilesWith(kFirstGateUID), ElementsAre(gate));
  EXPECT_EQ(TilesWith(kResidence), residences);
  EXPECT_EQ(TilesWith(kGrass), grass);
  EXPECT_TRUE(Sees(FindCatalogueRow(kGrass)->m_strFrame));
}

TEST_F(PlanetTest, APurchaseIsPaidForAndAwakensThePlanet) {
  Start([] { g_llTOTALAWAKEPOINT = 199; });
  const Resources before = Totals();
  const Resources price = PriceOfItem(kResidence);
  Buy(kResidence);
  EXPECT_EQ(before - Totals(), price);
  // Each resource is divided by 1000 on its own and the rest dropped. A price of 1500 ether and
  // 700 Anu would add 1 point, not 2.
  EXPECT_EQ(g_llTOTALAWAKEPOINT, 199 + price.ether / 1000 + price.anu / 1000 + price.quark / 1000);
  EXPECT_EQ(g_llTotalPopulation, 2);
  EXPECT_EQ(FindCatalogueRow(kResidence)->m_nPlacedCount, 1);
  EXPECT_TRUE(Sees(WithCommas(g_llTotalEther)));
}

TEST_F(PlanetTest, ASecondFingerCarriesThePenWithoutPainting) {
  Start();
  Buy(kOceanPenUID);
  const Vec2 feather = Find("petherpen.png").Center();
  Game().Down(0, feather);
  Game().Down(1, feather + Vec2{200, 0});
  // Both fingers move in a single event by the same (70, -70). The pen has to follow by that much,
  // while one finger alone would have painted.
  Game().Move(std::array{Touch{0, feather + Vec2{70, -70}}, Touch{1, feather + Vec2{270, -70}}});
  Game().Up(std::array{0, 1});
  EXPECT_NEAR(Find("petherpen.png").Center().x, feather.x + 70, 0.1);
  EXPECT_EQ(std::ranges::count(g_pKTile, kOceanPenUID, &KTile::m_nPaintUID), 0);
}

TEST_F(PlanetTest, TheLastFreeTileIsFoundWhereverTheSearchStarts) {
  constexpr TilePos kFree{12, 8};
  Start([&] {
    ForEachOnDisc([&](TilePos at) {
      if (at != kFree) PutStack(kWell, 1, at);
    });
  });
  // The tap sets where the search for a free tile begins.
  Tap(PlaceOf({10, 10}));  // Both passes from here miss the corner below and to the right.
  Buy(kResidence);
  EXPECT_THAT(TilesWith(kResidence), ElementsAre(kFree));
  // The purchase may finish a quest, whose message would catch the taps that follow.
  if (Shown() == GAME_MSG_QUEST_DONE) TapOK();

  const Resources before = Totals();
  Buy(kResidence);
  EXPECT_EQ(Shown(), GAME_MSG_NO_ROOM);
  // The room is checked before anything is paid: a refused building costs nothing.
  EXPECT_EQ(Totals(), before);
  TapOK();
  Buy(kEarthPenUID);
  EXPECT_TRUE(Sees("petherpen.png")) << "the list still works";
}

TEST_F(PlanetTest, AStackMovesOnlyToATileThatSuitsIt) {
  Start([] {
    PutStack(kResidence, 2, {8, 8});
    PutStack(kGrass, 1, {8, 10});
    TileAt(10, 8, kFrontSide).m_nPaintUID = kOceanPenUID;
    TileAt(10, 10, kFrontSide).m_nPaintUID = -1;
  });
  // In turn: the wrong ground, no ground at all, a tile taken by another kind, one outside the
  // open square, and the place kept for the gate.
  const std::array<TilePos, 5> unfit{{{10, 8}, {10, 10}, {8, 10}, {7, 8}, kGatePlace}};
  for (const TilePos to : unfit) {
    Carry({8, 8}, to);
    EXPECT_THAT(TilesWith(kResidence), ElementsAre(TilePos{8, 8})) << to.x << ',' << to.y;
  }
  // After a refused drop the stack still belongs to {8, 8}, but its picture stays over the last
  // target, so the finger has to pick it up there.
  Drag(PlaceOf(kGatePlace), PlaceOf({11, 11}));  // It hovers where it was dropped last.
  Carry({8, 10}, {10, 8});

  LaunchToTown();
  EXPECT_THAT(TilesWith(kResidence), ElementsAre(TilePos{11, 11}));
  EXPECT_EQ(Front({11, 11}).m_nCount, 2);
  EXPECT_THAT(TilesWith(kGrass), ElementsAre(TilePos{10, 8})) << "nature takes any ground";
}

TEST_F(PlanetTest, AGateStaysPutAndOpensItsStagesWhenHeld) {
  Start([] {
    PutStack(kFirstGateUID, 1, kGatePlace);
    g_bNigrumDungeonClear[0][1] = true;
  });
  Carry(kGatePlace, {9, 9});
  EXPECT_THAT(TilesWith(kFirstGateUID), ElementsAre(kGatePlace));

  // 400 ms is not yet a long press, so no message comes up.
  Hold(PlaceOf(kGatePlace), 400);
  EXPECT_EQ(Shown(), GAME_MSG_NONE);
  LongPress(kGatePlace);
  // Stages are stored from 0 and shown from 1: the cleared entry [1] appears as s-2.
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"DUNGEON LEVEL 1", "stage-1", "clear s-2", "stage-15"}));
  Tap("stage-3");
  WaitUntil([&] { return SceneName() != "KMainStage"; });
  EXPECT_EQ(g_nDungeonType, DUNGEON_TYPE_NIGRUM);
  EXPECT_EQ(g_nStageLevel, 1);
  EXPECT_EQ(g_nStageNum, 3);
}

TEST_F(PlanetTest, AFieldDungeonHandsItsRowToTheBattleUnlessTheEntryIsCalledOff) {
  Start([] { PutStack(kOak, 1, {9, 9}); });
  const auto chooseStage = [&] {
    LongPress({9, 9});
    Tap("enter");
    Tap("stage-2");
  };
  chooseStage();
  // The stage is already chosen here, and closing the message has to call the entry off. The wait
  // gives an entry that went on regardless the time to change the scene.
  Tap("ESC2.png");
  Wait(2000);
  EXPECT_EQ(SceneName(), "KMainStage");

  chooseStage();
  WaitUntil([&] { return SceneName() != "KMainStage"; });
  const KICon& oak = *FindCatalogueRow(kOak);
  EXPECT_EQ(g_nDungeonType, DUNGEON_TYPE_FIELD);
  // The battle gets its dungeon through globals, so these have to match the catalogue row of the
  // oak that was held.
  EXPECT_EQ(g_nCurrentDungeonID, kOak);
  EXPECT_EQ(g_nStageNum, 2);
  EXPECT_EQ(g_nBOSS3UID, oak.m_nBoss3UID);
  EXPECT_EQ(g_StrDungeonName, oak.m_strName);
}

TEST_F(PlanetTest, WithoutTroopsADungeonSendsThePlayerRecruiting) {
  Start([] {
    PutStack(kFirstGateUID, 1, kGatePlace);
    for (int kind = 0; kind < kSoldierKinds; ++kind) SoldierRow(kind).m_nOwnedCount = 0;
  });
  LongPress(kGatePlace);
  EXPECT_FALSE(Sees("stage-1"));
  // OK on this message leads to the page where soldiers are hired, not back to the planet.
  TapOK();
  EXPECT_EQ(Planet().Lists().CurrentView(), VIEW_STATE_SOLDIER);
}

TEST_F(PlanetTest, AHeldStackIsSoldForATenthOrBoughtAgain) {
  Start([] { PutStack(kGrass, 3, {9, 9}); });
  LongPress({9, 9});
  EXPECT_FALSE(Sees("enter"));
  Tap("sell");
  Tap("button_no2.png");
  EXPECT_EQ(Front({9, 9}).m_nCount, 3);

  const Resources before = Totals();
  // The tenth is taken first and then multiplied by the count, so the fraction is lost per piece.
  // A price of 125 refunds 12 * 3 = 36, not 37.
  const Resources refund = PriceOfItem(kGrass) / 10 * 3;
  LongPress({9, 9});
  // The new piece goes to a tile of its own. The held stack stays at three, which is why three are
  // refunded and one piece remains placed at the end.
  Tap("buy");
  TapOK();
  LongPress({9, 9});
  Tap("sell");
  EXPECT_TRUE(Sees(WithCommas(refund.quark)));
  TapOK();

  LaunchToTown();
  EXPECT_EQ(before - Totals(), PriceOfItem(kGrass) - refund);
  EXPECT_EQ(Front({9, 9}).m_nUID, -1);
  EXPECT_EQ(FindCatalogueRow(kGrass)->m_nPlacedCount, 1);
}

TEST_F(PlanetTest, LandmarksBelongOnTheBackAndOpenAtTheLastLevel) {
  for (const int level : {8, 9}) {
    Start([&] {
      SetBoundaryLevel(level);
      PaintWholeSide(kBackSide);
      SetTotals(1'000'000'000);
    });
    // On the front the purchase is refused with a message. The same purchase after the flip goes
    // through.
    Buy(kDidozazoUID);
    EXPECT_EQ(Shown(), GAME_MSG_LANDMARK_BACK_ONLY);
    TapOK();
    CloseList();
    Flip();
    Buy(kDidozazoUID);
    if (Shown() == GAME_MSG_QUEST_DONE) TapOK();
    LongPress(TilesWith(kDidozazoUID).at(0));
    Tap("enter");
    EXPECT_TRUE(SeesTextWith("landmark2 Didozazo"));
    // Level 8 shows the landmark's text without stages to choose; level 9 offers its two stages.
    EXPECT_EQ(Sees("stage-2"), level == 9);
    EXPECT_FALSE(Sees("stage-3"));
  }
}

TEST_F(PlanetTest, TheCameraZoomsAndPansWithinItsLimits) {
  Start([] { PutStack(kResidence, 1, {9, 9}); });
  const Vec2 empty{600, 300};
  Drag(empty, empty + Vec2{100, 0});
  // At a zoom of 1 the planet fills the screen exactly and there is nowhere to pan to.
  EXPECT_EQ(Planet().Position(), Vec2{});

  // The zoom grows by 0.0035 for each unit of gap. Nine of the ten steps count, so the gap is
  // widened by 1 / 0.0035 / 0.9, about 317, and the 286 that take effect add 1 to the scale.
  Pinch({960, 540}, 100, 100 + 1 / 0.0035f / 0.9f);  // The first of its ten steps only measures.
  EXPECT_NEAR(Planet().Scale(), 2, 0.01);
  // The drag asks for 1200 but the layer stops between 750 and 800, where its edge would otherwise
  // come into sight.
  Drag(empty, empty + Vec2{1200, 0}, 1000);
  EXPECT_THAT(Planet().Position().x, testing::AllOf(testing::Gt(750), testing::Lt(800)));
  Drag(empty, empty - Vec2{500, 0});
  // Carrying has to hit the right tiles although the layer is both zoomed and moved.
  Carry({9, 9}, {10, 11});
  EXPECT_THAT(TilesWith(kResidence), ElementsAre(TilePos{10, 11}));

  Pinch({960, 540}, 100, 1500);
  EXPECT_FLOAT_EQ(Planet().Scale(), 3.7f);
  // Zooming out ends at 1 and also takes back the pan, which has no room left at that scale.
  Pinch({960, 540}, 1500, 100);
  EXPECT_EQ(Planet().Scale(), 1);
  EXPECT_EQ(Planet().Position(), Vec2{});
}

TEST_F(PlanetTest, EveryPinchKeepsThePointBetweenTheFingersStill) {
  Start();
  // The first leaves the zoom low enough for the layer to be recentred on its way out.
  for (const auto& [middle, gap] : {std::pair{Vec2{700, 300}, 130}, {{1300, 800}, 300}, {{500, 700}, 300}}) {
    // The planet's point under the middle of the fingers is noted before the pinch and has to be
    // drawn at the same spot after it. Each round goes on from the zoom and position the last one
    // left.
    const Vec2 held = Planet().FromScreen(middle);
    const float zoom = Planet().Scale();
    Pinch(middle, 100, gap);
    EXPECT_GT(Planet().Scale(), zoom);
    EXPECT_LT(Distance(Planet().ToScreen().Apply(held), middle), 0.1);
  }
}

// A list takes the planet from the fingers, and each way back to play gives it back: on the back side, where
// plain play doesn't by itself, and on the front, where painting and placing aren't plain play. The fingers
// land beyond the screen, where they press nothing.
TEST_F(PlanetTest, EveryWayBackFromAListLetsThePlanetBeZoomedAgain) {
  // Widening by 300 takes the zoom to about 1.95 if the planet listens. Closing by 1300 then runs
  // into the lower limit, so the next call starts from 1 again.
  const auto zooms = [&] {
    Pinch({960, 540}, 8000, 8300);
    const bool zoomed = Planet().Scale() > 1;
    Pinch({960, 540}, 8300, 7000);
    return zoomed;
  };
  struct WayBack {
    std::string_view name;
    std::function<void()> take;
  };
  const std::array<WayBack, 5> ways{{
      {"the list's close button",
       [&] {
         OpenList(VIEW_STATE_WORK);
         EXPECT_FALSE(zooms()) << SceneName() << " with a list open";
         CloseList();
       }},
      {"the quit question declined",
       [&] {
         OpenList(VIEW_STATE_WORK);
         Back();
         Tap("ESC2.png");
       }},
      {"a message over the heroes closed",
       [&] {
         OpenList(VIEW_STATE_HERO);
         Tap("button_sell.png");
         Tap("ESC2.png");
       }},
      {"a pen bought",
       [&] {
         OpenList(VIEW_STATE_OBJECT);
         Buy(kEarthPenUID);
       }},
      {"a building placed",
       [&] {
         OpenList(VIEW_STATE_OBJECT);
         Buy(kWell);
       }},
  }};
  Start([] {
    SetBoundaryLevel(kFirstBackLevel);
    PaintWholeSide(kBackSide);
    SetTotals(1'000'000'000);
  });
  for (int visit = 0; visit < 2; ++visit) {
    if (visit == 1) Flip();
    EXPECT_TRUE(zooms()) << SceneName() << " as play begins";
    for (const WayBack& way : ways) {
      way.take();
      // A list or message still open would also stop the zoom, so both are ruled out before the
      // fingers are tried.
      ASSERT_FALSE(Planet().Lists().IsOpen()) << way.name;
      ASSERT_EQ(Shown(), GAME_MSG_NONE) << way.name;
      EXPECT_TRUE(zooms()) << SceneName() << " after " << way.name;
    }
  }
}

TEST_F(PlanetTest, AGatePlaceWhereNoGateCouldAppearIsChosenAnew) {
  // Three saved places for the second gate, none of which can take it at level 1. The town has to
  // drop each one and arrives at the same new place.
  for (const TilePos place : {TilePos{0, 0}, TilePos{3, 10}, kGatePlace}) {
    Start([&] {
      SetBoundaryLevel(1);
      g_nDungeonPlaceX[1] = place.x;
      g_nDungeonPlaceY[1] = place.y;
      // The tiles are blanked so that painting them again is what makes the gate appear.
      g_pKTile.fill({});
      PutStack(kResidence, 4, {19, 19});
    });
    Buy(kEarthPenUID);
    PaintOpenTiles();
    EXPECT_THAT(TilesWith(kFirstGateUID + 1), ElementsAre(TilePos{7, 13}));
  }
}

}  // namespace
}  // namespace tavin
