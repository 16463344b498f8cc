// The list window: buying from a row, scrolling, the unlock limit, and hiring.
#include "town/lists/hiring.h"
#include "town/town_test.h"

namespace tavin {
namespace {

using testing::SizeIs;

using ListsTest = TownTest;

TEST_F(ListsTest, OnlyAShortTapOnARowBuys) {
  Start();
  const Resources before = Totals();
  OpenList(VIEW_STATE_OBJECT);
  const Vec2 row = ScrollToRow(0);
  // 220 ms is already too long for a tap, while the 150 ms further down still buys. The limit lies
  // between the two.
  Hold(row, 220);
  Tap({1800, 500});
  Tap(ScrollToRow(1));  // Not developed yet.
  Drag(row, row + Vec2{0, 60}, 50);
  OpenList(VIEW_STATE_QUEST);
  Tap(ScrollToRow(0));
  // One comparison covers all the attempts above, since a purchase by any of them would have
  // lowered the totals.
  EXPECT_EQ(Totals(), before);

  OpenList(VIEW_STATE_OBJECT);
  // The position found at the start still holds, because the list is opened anew and row 0 is back
  // in its place.
  Hold(row, 150);
  EXPECT_THAT(TilesWith(kResidence), SizeIs(1));
}

TEST_F(ListsTest, AMessageShieldsTheListAndHandsItBack) {
  for (const auto* dismiss : {"button_ok2.png", "ESC2.png"}) {
    // 3000 of each resource is too little for the well, so the purchase ends in the message that
    // the taps below are aimed past.
    Start([] { SetTotals(3000); });
    Buy(kWell);
    ASSERT_EQ(Shown(), GAME_MSG_LACK_RESOURCE);
    // A row and a tab behind the message are both pressed. The unchanged ether shows that the row
    // did nothing, and the view checked after the dismissal shows that the tab did nothing.
    Tap(ScrollToRow(0));
    Tap("tap_nature.png");
    EXPECT_EQ(Totals().ether, 3000);
    Tap(dismiss);
    EXPECT_EQ(Planet().Lists().CurrentView(), VIEW_STATE_OBJECT);
    CloseList();
    EXPECT_FALSE(Sees("base.png"));
  }
}

TEST_F(ListsTest, ARefusedPenLeavesThePlanetPlayable) {
  Start([] {
    SetTotals(0);
    PutStack(kResidence, 1, {9, 9});
  });
  // The refusal must not leave the planet waiting for a pen to paint with. Carrying a stack works
  // only in plain play, so the move below proves that play has resumed.
  Buy(kOceanPenUID);
  EXPECT_FALSE(Sees("petherpen.png"));
  Carry({9, 9}, {10, 10});
  EXPECT_EQ(Front({10, 10}).m_nUID, kResidence);
}

TEST_F(ListsTest, ARowComesFromBehindItsLockWhenItIsFirstAffordableAndStays) {
  Start([] {
    const Resources price = PriceOfItem(kResidence);
    // Ten short of the price, which is exactly what one tap on the ether button pays. The row
    // therefore becomes affordable by that tap and by nothing else.
    g_llTotalEther = price.ether - 10;
    g_llTotalANU = price.anu;
    g_llTotalQuark = price.quark;
  });
  const KICon& residence = *FindCatalogueRow(kResidence);
  OpenList(VIEW_STATE_OBJECT);
  EXPECT_FALSE(Sees(residence.m_strFrame));
  Tap("ether7.png");
  WaitFor(residence.m_strFrame, 1100);
  // The purchase uses up the ether, so after the relaunch the row is too dear again. It must still
  // be out from behind its lock, now with the dark button.
  Buy(kResidence);

  LaunchToTown();
  OpenList(VIEW_STATE_OBJECT);
  EXPECT_TRUE(Sees(residence.m_strEtherText));
  EXPECT_THAT(FindAll("button_a.png"), SizeIs(1)) << "darkened while it is too dear";
}

TEST_F(ListsTest, EveryListScrollsToItsEndOnBothSidesWithItsBarInSight) {
  Start([] {
    SetBoundaryLevel(kFirstBackLevel);
    SetTotals(1'000'000'000);
    // With every row unlocked the catalogues have their full length, and the scroll to the end has
    // something to cross.
    for (KICon& row : g_pKICON) row.m_bUnlocked = true;
  });
  for (int visit = 0; visit < 2; ++visit) {
    // Zooming in first makes the check on the scale meaningful: opening a list has to bring the
    // planet back to 1.
    Pinch({960, 540}, 100, 400);
    for (const VIEW_STATE view : {VIEW_STATE_NATURAL, VIEW_STATE_OBJECT, VIEW_STATE_QUEST, VIEW_STATE_SECRET,
                                  VIEW_STATE_WORK, VIEW_STATE_HERO}) {
      OpenList(view);
      ASSERT_EQ(Planet().Scale(), 1);
      const Rect table = Planet().Lists().CurrentTable()->BoundingBox();
      // Row 1000 and row -1 lie beyond the two ends, so the scroll stops at the end itself. There
      // the bar's edge has to meet the table's edge, neither short of it nor past it.
      ScrollToRow(1000);
      EXPECT_NEAR(Find("scroll.png").Bottom(), table.Bottom(), 0.1) << view;
      ScrollToRow(-1);
      EXPECT_NEAR(Find("scroll.png").Top(), table.Top(), 0.1) << view;
    }
    CloseList();
    Flip();
  }
}

TEST_F(ListsTest, AScrollBarShrinksAwayUntilItsListIsScrolled) {
  Start();
  // A bar that isn't drawn counts as one without thickness, so the checks needn't care which of
  // the two a shrunken bar is.
  const auto thickness = [&] { return Sees("scroll.png") ? Find("scroll.png").size.width : 0; };
  OpenList(VIEW_STATE_QUEST);
  Wait(1200);
  EXPECT_EQ(thickness(), 0);
  ScrollToRow(20);
  // Long after the 1200 ms in which an untouched bar vanishes, a bar that has been scrolled still
  // has its full 17.
  Wait(3000);
  EXPECT_NEAR(thickness(), 17, 0.01);
}

TEST_F(ListsTest, AHorizontalScrollBarLiesAlongTheBottom) {
  Start();
  auto* view = Planet().Add<ScrollView>({}, Size{400, 100});
  view->Content().SetContentSize({1600, 100});
  // The view shows 400 of 1600, a quarter of its content, so the bar takes a quarter of the view's
  // width: 400 * 400 / 1600 = 100.
  const KScrollBar* bar = KScrollBar::create(*view, KScrollBar::Type::kHorizontal);
  EXPECT_EQ(bar->BoundingBox().origin, Vec2{});
  EXPECT_EQ(bar->BoundingBox().size, (Size{100, 17}));
  Wait(1200);
  // A lying bar loses its height and keeps its length, so just the second factor drops to 0. The
  // box has to be measured before the wait, while it still has a height.
  EXPECT_EQ(bar->ScaleXY(), (Vec2{1, 0}));
}

TEST_F(ListsTest, SoldiersGetDearerUpToTheTroopLimit) {
  // The town starts with 5 soldiers of each kind. 88 warriors, 5 archers and 5 wizards make 98, so
  // the second wizard bought is the hundredth soldier and brings up the limit.
  Start([] { SoldierRow(kWarrior).m_nOwnedCount = 88; });
  OpenList(VIEW_STATE_SOLDIER);
  const Resources before = Totals();
  const std::int64_t base = SoldierRow(kWizard).m_llBaseEther;
  Tap("buy_button_mage.png");
  Tap("buy_button_mage.png");
  EXPECT_EQ(Shown(), GAME_MSG_TROOP_LIMIT);
  TapOK();
  for (const std::string_view button :
       {"buy_button_fighter.png", "buy_button_archer.png", "buy_button_mage.png"}) {
    EXPECT_FALSE(Sees(button)) << "no button at the limit";
  }

  LaunchToTown();
  EXPECT_EQ(SoldierRow(kWizard).m_nOwnedCount, 7);
  // A soldier costs a fiftieth of the base price more for each one of its kind already owned. With
  // a base of 1000 the sixth wizard costs 1100 and the seventh 1120. The product is taken before
  // the division, as the order decides what the integer division drops.
  EXPECT_EQ((before - Totals()).ether, base + base * 5 / 50 + base + base * 6 / 50);
}

TEST_F(ListsTest, TheTabsOfEachGroupStandWhereTheGroupReckonsThem) {
  Start();
  // The window is centred, so its left edge is half of what it leaves free. The centre of the
  // third tab then lies two and a half tab widths further on.
  const float left = (kDesignSize.width - FrameSize("base.png").width) / 2;
  const float tab = FrameSize("tap_nature.png").width;
  const float third = left + 2.5f * FrameSize("tap_animals.png").width;
  OpenList(VIEW_STATE_PET);
  EXPECT_FLOAT_EQ(Find("tap_animals.png").Center().x, third);
  OpenList(VIEW_STATE_HERO);
  EXPECT_FLOAT_EQ(Find("tap_champ.png").Center().x, third);
  // The second tab is reckoned with the width of the nature tab's picture and then moved 10 to the
  // left, so its place doesn't follow from its own picture.
  EXPECT_FLOAT_EQ(Find("tap_soldier.png").Center().x, left + 1.5f * tab - 10);
}

// Seven ranks of the hired kind, each a third of a brownie above the last and each brownie a twelfth of one
// along from the one before.
TEST_F(ListsTest, AFullCrowdOfHiredBrowniesStandsOnItsOwnRow) {
  Human& brownie = g_pKHumanICON[kFirstBrownieRow];
  Start([&] { brownie.m_nOwnedCount = kMaxBrowniesOfAKind; });
  OpenList(VIEW_STATE_WORK);
  std::vector<Rect> crowd = FindAll(brownie.m_strFrame);
  ASSERT_THAT(crowd, SizeIs(1 + kMaxBrowniesOfAKind));
  const Rect portrait = crowd.front();  // Drawn first, behind the ranks.
  const auto [width, height] = FrameSize(brownie.m_strFrame);
  // The portrait's centre lies at (140, 160) from the row's corner and the first brownie's at
  // (300, 135). Going back to the corner and out again gives the first figure's centre, from which
  // the steps are counted.
  const Vec2 first = portrait.Center() - Vec2{140, 160} + Vec2{300, 135};
  for (const Rect& figure : std::span(crowd).subspan(1)) {
    const float along = (figure.Center().x - first.x) / (width / 12);
    const float up = (figure.Center().y - first.y) / (height / 3);
    EXPECT_NEAR(along, std::round(along), 0.01);
    EXPECT_NEAR(up, std::round(up), 0.01);
    // The figure nine steps along stands on rank 9 % 7 = 2, and the one seven steps along is back
    // on rank 0. Rounding comes first because the steps are only nearly whole.
    EXPECT_EQ(static_cast<int>(std::round(along)) % 7, static_cast<int>(std::round(up)));
    // The row is 288 high and its corner lies 160 below the portrait's centre.
    EXPECT_LT(figure.Top(), portrait.Center().y - 160 + 288) << "under the top of its row";
  }
}

TEST_F(ListsTest, BrowniesGetATenthDearerAndStopAtTwoHundred) {
  Human& brownie = g_pKHumanICON[kFirstBrownieRow];
  Start([&] {
    // One below the limit: the first tap below hires the last brownie and the second finds no
    // place left, so 50 Anu are paid once.
    brownie.m_nOwnedCount = kMaxBrowniesOfAKind - 1;
    SetPrice(brownie, {105, 50, 9});
  });
  OpenList(VIEW_STATE_WORK);
  const Resources before = Totals();
  Tap("buybutton.png");
  Tap("buybutton.png");
  EXPECT_EQ((before - Totals()).anu, 50);

  LaunchToTown();
  EXPECT_EQ(brownie.m_nOwnedCount, kMaxBrowniesOfAKind);
  // The price has gone up a single time, with the fraction dropped: 115.5 becomes 115, 50 becomes
  // 55, and 9.9 stays at 9.
  EXPECT_EQ(PriceOf(brownie), (Resources{115, 55, 9}));
}

// A number keeps the size of its kind however long it grows: the plates behind are drawn for the longest.
TEST_F(ListsTest, LongPricesAndPetValuesKeepTheirSize) {
  Human& brownie = g_pKHumanICON[kFirstBrownieRow];
  Start([&] {
    brownie.m_nOwnedCount = kMaxBrowniesOfAKind;
    SetPrice(brownie, {10'529'736'717, 4'912'199'892, 4'912'199'892});  // What two hundred hirings make.
    for (const PetLine line : {kCatLine, kDragonLine}) {
      g_nMyPetID[line] = g_nPetFormID[line][kPetForms - 1];
      g_pPET[line].m_nLevel = 200;
      g_pPET[line].m_nExp = 790'400'000;
    }
  });
  const auto heightOf = [this](std::string_view text) { return Find(text).size.height; };
  OpenList(VIEW_STATE_WORK);
  // The count is a short number of the same kind, so its height is the measure for the long
  // prices.
  const float countHeight = heightOf("200");
  EXPECT_FLOAT_EQ(heightOf("10,529,736,717"), countHeight);
  EXPECT_FLOAT_EQ(heightOf("4,912,199,892"), countHeight);

  OpenList(VIEW_STATE_PET);
  const float levelHeight = heightOf("200");
  int values = 0;
  for (const std::string& text : Texts()) {
    if (text.find('/') == std::string::npos) continue;
    EXPECT_FLOAT_EQ(heightOf(text), levelHeight) << text;
    ++values;
  }
  // Without this count the loop would also pass on a page that shows no value at all. There is one
  // for each of the two pets set up above.
  EXPECT_EQ(values, 2);
}

TEST_F(ListsTest, NobodyIsHiredWithoutTheMeans) {
  Start([] {
    // One missing resource is enough for a refusal; the other two are left as the town starts with
    // them.
    g_llTotalQuark = 0;
    g_pKHumanICON[kFirstBrownieRow].m_nOwnedCount = 1;
  });
  OpenList(VIEW_STATE_WORK);
  Tap("buybutton.png");
  EXPECT_EQ(Shown(), GAME_MSG_LACK_RESOURCE_WORK);
  TapOK();
  OpenList(VIEW_STATE_SOLDIER);
  Tap("buy_button_archer.png");
  EXPECT_EQ(Shown(), GAME_MSG_LACK_RESOURCE_SOLDIER);
  EXPECT_EQ(TroopCount(), 15);
  EXPECT_EQ(g_pKHumanICON[kFirstBrownieRow].m_nOwnedCount, 1);
}

TEST_F(ListsTest, APetIsTakenAlongOrLeftAtHome) {
  Start([] { g_nMyPetID[kDragonLine] = g_nPetFormID[kDragonLine][1]; });
  const Human& dragon = *FindHumanRow(g_nMyPetID[kDragonLine]);
  OpenList(VIEW_STATE_PET);
  Tap(dragon.m_strName);
  // One picture is the portrait in the list, the other the chosen pet. Letting the pet go leaves
  // the portrait and sets the choice to 0, which stands for no pet.
  EXPECT_THAT(FindAll(dragon.m_strFrame), SizeIs(2));
  LaunchToTown();
  EXPECT_EQ(g_nCurrentSelectPetID, dragon.m_nUID);

  OpenList(VIEW_STATE_PET);
  Tap("pet_clear.png");
  EXPECT_THAT(FindAll(dragon.m_strFrame), SizeIs(1));
  EXPECT_EQ(g_nCurrentSelectPetID, 0);
}

// The window's parts lie among the planet's pictures at depths of their own: a stack's count over the base
// and under the page, and the new building's marker over everything.
TEST_F(ListsTest, TheWindowsPartsLieAmongThePlanetsPictures) {
  Start([] {
    SetBoundaryLevel(4);
    OpenBoundary(kFrontSide);
    SetTotals(1'000'000'000);
    PutStack(kWell, 777, {10, 19});
  });
  Buy(kGrass);
  OpenList(VIEW_STATE_OBJECT);
  // The sightings come in drawing order, so a higher index means nearer to the viewer.
  const std::vector<Sighting> seen = OnScreen();
  const auto order = [&](std::string_view name) {
    // A name may be the beginning of a picture's name or of a text, and the first match counts.
    // That's how the stack's count is found by its digits and not by a picture.
    const auto found = std::ranges::find_if(
        seen, [&](const Sighting& s) { return s.frame.value_or(s.text.value_or("")).starts_with(name); });
    EXPECT_NE(found, seen.end()) << name;
    return found - seen.begin();
  };
  EXPECT_LT(order("base.png"), order("777"));
  EXPECT_LT(order("777"), order("tapandpage3.png"));
  EXPECT_LT(order("button.png"), order("dd"));
}

// The pet going into battle stands on the HUD, over everything of the planet side, and leaves when any
// message closes.
TEST_F(ListsTest, TheChosenPetStandsOnTheHudUntilAMessageCloses) {
  Start([] {
    g_nMyPetID[kDragonLine] = g_nCurrentSelectPetID = g_nPetFormID[kDragonLine][1];
    // With eight locks open and the stages of the current dungeon cleared, the ninth opens by
    // itself after the revisit. Its reward then arrives while the pet page is up, without a tap
    // that could disturb the page.
    for (const Lock lock : kAllLocks) StateOf(lock) = LOCK_STATE_OPEN;
    StateOf({kDungeonLock, 2}) = LOCK_STATE_LOCKED;
    g_bNigrumDungeonClear[0].fill(true);
  });
  const std::string dragon = FindHumanRow(g_nCurrentSelectPetID)->m_strFrame;
  Revisit();  // The last lock starts to open.
  OpenList(VIEW_STATE_PET);
  const std::vector<Sighting> seen = OnScreen();
  // Searches from the front backwards, so the topmost picture of that name counts. The result runs
  // from 1 for the lowest sighting to the size of the list for the highest, and would be 0 for a
  // name that isn't there.
  const auto last = [&](std::string_view name) {
    const auto found =
        std::ranges::find_if(seen.rbegin(), seen.rend(), [&](const Sighting& s) { return s.frame == name; });
    EXPECT_NE(found, seen.rend()) << name;
    return seen.rend() - found;
  };
  ASSERT_THAT(FindAll(dragon), SizeIs(2));
  EXPECT_GT(last(dragon), last("ESC.png")) << "the window's close button is the side's highest part";

  WaitUntil([] { return Shown() == GAME_MSG_MAGIC_STONE_REWARD; });
  TapOK();
  EXPECT_THAT(FindAll(dragon), SizeIs(1)) << "only the portrait on the page";
}

// Each page's table has its own depth in the window: the catalogues lie over the covers of the tabs behind,
// the others under the tab in front, and the worker and hero tables level with it.
TEST_F(ListsTest, EachTableLiesAtItsOwnDepthAmongTheTabs) {
  Start([] {
    SetTotals(1'000'000'000);
    g_pKHumanICON[kFirstBrownieRow].m_nOwnedCount = 1;
  });
  // The row's picture tells the depth of its whole table. The two flags say whether it is drawn
  // after the active tab and after the covers of the tabs behind.
  struct Page {
    VIEW_STATE view;
    std::string_view row, activeTab;
    bool overActiveTab, overCovers;
  };
  for (const Page& page : {
           Page{VIEW_STATE_OBJECT, "button.png", "tap_build.png", true, true},
           Page{VIEW_STATE_NATURAL, "button.png", "tap_nature.png", true, true},
           Page{VIEW_STATE_PET, "PetBase.png", "tap_animals.png", false, false},
           Page{VIEW_STATE_QUEST, "resultbase.png", "tap_exclamation.png", false, false},
           Page{VIEW_STATE_SECRET, "resultbase.png", "tap_question.png", false, false},
           Page{VIEW_STATE_WORK, "brownie_setting_window.png", "tap_braunie.png", true, false},
           Page{VIEW_STATE_SOLDIER, "button_back.png", "tap_soldier.png", false, false},
           Page{VIEW_STATE_HERO, "list_window_basic.png", "tap_champ.png", true, false},
       }) {
    SCOPED_TRACE(page.row);
    OpenList(page.view);
    const std::vector<Sighting> sightings = OnScreen();
    // Gives the drawing position of the first picture with this name, or the number of sightings
    // if there is none. Texts have no frame and compare as an empty name.
    const auto first = [&](std::string_view frame) {
      const auto found = std::ranges::find(
          sightings, frame, [](const Sighting& sighting) { return sighting.frame.value_or(""); });
      return found - sightings.begin();
    };
    // A row that isn't drawn would get the highest position and seem to lie over everything, so
    // the comparisons make sense only after this check.
    ASSERT_LT(first(page.row), std::ssize(sightings));
    EXPECT_EQ(first(page.row) > first(page.activeTab), page.overActiveTab);
    EXPECT_EQ(first(page.row) > first("tap_ect_a.png"), page.overCovers);
    EXPECT_GT(first(page.row), first("tapandpage3.png")) << "over the frame";
  }
}

}  // namespace
}  // namespace tavin
