// The guided tutorial, played by a newcomer who taps what the cursor points at and does what the guide says.
#include "town/hud/hero_panel.h"
#include "town/lists/hiring.h"
#include "town/stage.h"
#include "town/town_test.h"

namespace tavin {
namespace {

constexpr std::array kStepFlags{&g_bPickTileTutorial, &g_bPickResourceTutorial, &g_bBaseWorkerTutorial,
                                &g_bPickOBJTutorial,  &g_bEnterDungeonTutorial, &g_bSynthesisTutorial,
                                &g_bPetTutorial,      &g_bSummonHeroTutorial,   &g_bEquipHeroTutorial};

bool IsOver() {
  return std::ranges::all_of(kStepFlags, [](const bool* flag) { return *flag; });
}

class TutorialTest : public TownTest {
 protected:
  // Does the next thing that the screen asks for; false when it asks for nothing.
  bool FollowTheGuide() {
    if (SceneName() == "KShop") return SummonAHero();
    if (SeesTextWith("Click 'enter'")) return Do([&] { Tap("enter"); });
    if (SeesTextWith("Just click stage-1")) return FightAndReturn();
    if (Shown() != GAME_MSG_NONE) return Do([&] { TapOK(); });
    if (SeesTextWith("moving the feather pan")) return Do([&] { PaintOpenTiles(); });
    // His words over a page stay when it closes, and then the way back to it is through the bar.
    if (SeesTextWith("click purchase button")) {
      return Do(
          [&] { Sees("buybutton.png") ? Tap(FindNth("buybutton.png", 0)) : TapBarButton("inven.png"); });
    }
    if (SeesTextWith("click Normal residence")) {
      return Do([&] { Planet().Lists().IsOpen() ? Tap(ScrollToRow(0)) : TapBarButton("list.png"); });
    }
    if (SeesTextWith("click it about 1 seconds")) return HoldAResidence();
    if (SeesTextWith("clicking pink buttom")) {
      return Do([&] { Sees("name_1.png") ? Tap(FindNth("name_1.png", 0)) : TapBarButton("list.png"); });
    }
    if (SeesTextWith("To combine two buildings")) return CombineResidences();
    if (SeesTextWith("add your heroes to your troops")) {
      return Planet().Lists().IsOpen() ? EquipAHero() : Do([&] { TapBarButton("inven.png"); });
    }
    return TapAtCursor();
  }

  enum class Visits {
    kWhenIdle,       // A step that is armed behind another shows with the next visit.
    kAfterEachStep,  // The game is closed and started again whenever a step ends.
    kNone,           // The guide alone leads from step to step, but for the leave he takes with the pet.
  };

  void FollowToTheEnd(Visits visits) {
    for (int moves = 0; moves < 100; ++moves) {
      const auto before = ReadSave("TavinTutorial.txt");
      const bool petWasArmed = !g_bPetTutorial;
      const bool asked = FollowTheGuide();
      if (!asked && IsOver()) return;
      if (petWasArmed && g_bPetTutorial) {
        EXPECT_FALSE(Sees("vornkaizer_bg.png")) << "he comes back at the next start of the front side";
        Revisit();
        continue;
      }
      if (!asked && visits == Visits::kNone) {
        FAIL() << "left with nothing to do at " << testing::PrintToString(Texts());
      }
      const bool stepEnded = ReadSave("TavinTutorial.txt") != before && SceneName() == "KMainStage";
      if (!asked || (visits == Visits::kAfterEachStep && stepEnded)) LaunchToTown();
    }
    FAIL() << "stuck at " << testing::PrintToString(Texts());
  }

  // Under none of his speech windows.
  void ExpectUncovered(Vec2 point) {
    for (const Rect& speech : FindAll("button_dig_back.png")) EXPECT_FALSE(speech.Contains(point));
  }

 private:
  static bool Do(const std::function<void()>& action) {
    action();
    return true;
  }

  // The cursor stands beside or on what it means, so that is the nearest thing to tap.
  bool TapAtCursor() {
    if (!Sees("mousecursor_a1.png") && !Sees("mousecursor_a2.png")) return false;
    const Vec2 cursor =
        Find(Sees("mousecursor_a1.png") ? "mousecursor_a1.png" : "mousecursor_a2.png").Center();
    std::vector<Rect> targets;
    for (const auto* name :
         {"up.png", "down.png", "list.png", "setting.png", "inven.png", "shop.png", "results.png",
          "ether7.png", "anu7.png", "quaq7.png", "button.png", "buy_button_archer.png"}) {
      std::ranges::copy(FindAll(name), std::back_inserter(targets));
    }
    const auto distance = [&](const Rect& box) {
      return Distance(cursor, {std::clamp(cursor.x, box.Left(), box.Right()),
                               std::clamp(cursor.y, box.Bottom(), box.Top())});
    };
    const Rect target = std::ranges::min(targets, {}, distance);
    // A cursor left where a closed page had put it points at nothing, and the bar's one button is the way on.
    if (distance(target) > 2 * FrameSize("mousecursor_a1.png").height) {
      if (!Sees("up.png")) return false;
      Tap("up.png");
      return true;
    }
    ExpectUncovered(target.Center());
    Tap(target.Center());
    Wait(900);
    return true;
  }

  bool HoldAResidence() {
    if (TilesWith(kResidence).empty()) return Do([&] { Buy(kResidence); });
    LongPress(TilesWith(kResidence)[0]);
    return true;
  }

  bool CombineResidences() {
    const auto tiles = TilesWith(kResidence);
    if (tiles.size() < 2) return Do([&] { Buy(kResidence); });
    Carry(tiles[0], tiles[1]);
    return true;
  }

  bool FightAndReturn() {
    ExpectUncovered(Find("stage-1").Center());
    Tap("stage-1");
    WaitForScene("KBossMobField");
    for (int seconds = 0; seconds < 600 && SceneName() != "KMainStage"; ++seconds) {
      Wait(1000);
      if (Sees("ESC2.png")) Tap("ESC2.png");
      if (Sees("button_ok2.png")) TapOK();
    }
    WaitForScene("KMainStage");
    return true;
  }

  bool SummonAHero() {
    if (g_nHeroNum < 2) {
      Tap("button_summon_champ.png");
      TapOK();
      WaitUntil([] { return g_nHeroNum == 2; });
    }
    Revisit();
    return true;
  }

  bool EquipAHero() {
    Tap(StageToScreen(HeroPanel::SlotPosition(0)));
    Tap(FindNth("opacity0_80x80.png", 0));
    CloseList();
    return true;
  }
};

class FirstRunTest : public TutorialTest, public testing::WithParamInterface<bool> {};

TEST_P(FirstRunTest, LeadsThroughEveryStep) {
  const Visits visits = GetParam() ? Visits::kAfterEachStep : Visits::kNone;
  Prepare(SaveProvisionAgree);
  LaunchToTown();
  FollowToTheEnd(visits);
  EXPECT_EQ(g_nHeroNum, 1);
  EXPECT_EQ(g_pKHERO[0].m_nHeroMaxLevel, g_pKHERO[0].m_nMaxLevel) << "the gift can gain levels";

  // The guide returns with the tenth stone, which takes a while to earn.
  g_nMagicStone = 10;
  SaveMagic();
  Revisit();
  FollowToTheEnd(visits);

  LaunchToTown();
  EXPECT_FALSE(Sees("vornkaizer_bg.png"));
  EXPECT_EQ(TroopCount(), 16);
  EXPECT_EQ(g_pKHumanICON[kFirstBrownieRow].m_nOwnedCount, 2);
  EXPECT_EQ(Front(TilesWith(kResidence).at(0)).m_nCount, 2);
  EXPECT_EQ(g_nCurrentSelectPetID, g_nPetFormID[kDragonLine][0]);
  EXPECT_EQ(g_nHeroNum, 2);
  EXPECT_EQ(g_nSlotHeroID[0], 0);
}
INSTANTIATE_TEST_SUITE_P(RelaunchedOrNot, FirstRunTest, testing::Bool());

TEST_F(TutorialTest, HisWindowHidesNoButtonThatHeMeansOnALowScreen) {
  Options().size = {2400, 1080};
  Prepare(SaveProvisionAgree);
  LaunchToTown();
  FollowToTheEnd(Visits::kWhenIdle);
}

TEST_F(TutorialTest, AnyTwoStepsArmedTogetherCanBeFinished) {
  for (std::size_t first = 0; first < kStepFlags.size(); ++first) {
    for (std::size_t second = 0; second < first; ++second) {
      SCOPED_TRACE(Format("steps %d and %d", first, second));
      Start([&] {
        *kStepFlags[first] = *kStepFlags[second] = false;
        g_pKHumanICON[kFirstBrownieRow].m_nOwnedCount = 1;
        if (!g_bPickTileTutorial) g_pKTile.fill({});
        for (g_nHeroNum = 0; g_nHeroNum < 2; ++g_nHeroNum) SetHero(g_nHeroNum, 1, Reader::kShop);
      });
      FollowToTheEnd(Visits::kWhenIdle);
    }
  }
}

TEST_F(TutorialTest, AnUnaffordablePenOnlyClosesTheListWhileThePaintStepIsArmed) {
  Start([] {
    g_bPickTileTutorial = false;
    g_pKTile.fill({});
    SetTotals(0);
  });
  Buy(kEarthPenUID);
  EXPECT_FALSE(Planet().Lists().IsOpen());
  EXPECT_FALSE(Planet().GetPen().IsOut());
  EXPECT_EQ(Shown(), GAME_MSG_NONE);
  EXPECT_EQ(Totals().ether, 0);
}

TEST_F(TutorialTest, WithNoBrownieWithinReachTheInventoryStillOpensTheWorkerList) {
  Start([] {
    g_bBaseWorkerTutorial = false;
    g_pKHumanICON[kFirstBrownieRow].m_nOwnedCount = 1;
    SetTotals(0);
  });
  TapBarButton("inven.png");
  EXPECT_EQ(Planet().Lists().CurrentView(), VIEW_STATE_WORK);
  EXPECT_TRUE(SeesTextWith("When you click purchase button"));
  Tap(FindNth("buybutton.png", 0));
  EXPECT_EQ(Shown(), GAME_MSG_LACK_RESOURCE_WORK);
  TapOK();

  SetTotals(1000);
  Tap(FindNth("buybutton.png", 0));
  EXPECT_EQ(Planet().Lists().CurrentView(), VIEW_STATE_SOLDIER);
  EXPECT_TRUE(SeesTextWith("recruit your troops"));
}

// With the army full the soldier page has no button to end the step, but the troop limit's message hands
// back the close button; the step waits until battles have thinned the ranks.
TEST_F(TutorialTest, AFullArmyLeavesTheBrownieStepOpenUntilBattlesThinIt) {
  Start([] {
    g_bBaseWorkerTutorial = false;
    g_pKHumanICON[kFirstBrownieRow].m_nOwnedCount = 1;
    SoldierRow(kWarrior).m_nOwnedCount = kMaxTroops;
  });
  TapBarButton("inven.png");
  Tap(FindNth("buybutton.png", 0));
  EXPECT_EQ(Planet().Lists().CurrentView(), VIEW_STATE_SOLDIER);
  EXPECT_EQ(Shown(), GAME_MSG_TROOP_LIMIT);
  TapOK();
  EXPECT_FALSE(Sees("buy_button_fighter.png"));
  CloseList();
  EXPECT_FALSE(Planet().Lists().IsOpen());
  EXPECT_TRUE(Sees("list.png")) << "the planet is open to the player";
  EXPECT_FALSE(g_bBaseWorkerTutorial);

  // As a battle's losses would.
  SoldierRow(kWarrior).m_nOwnedCount = kMaxTroops / 2;
  SaveHumanFile();
  Revisit();
  for (int moves = 0; moves < 20 && g_bPickOBJTutorial; ++moves) FollowTheGuide();
  EXPECT_TRUE(g_bBaseWorkerTutorial);
  EXPECT_TRUE(SeesTextWith("Let's construct buildings!"));
}

TEST_F(TutorialTest, TheGuideTakesHisLeaveWithThePetAndComesBackAtTheNextStart) {
  Start([] {
    g_bPetTutorial = g_bSynthesisTutorial = false;
    g_nMyPetID[kDragonLine] = g_nPetFormID[kDragonLine][0];
  });
  ASSERT_TRUE(SeesTextWith("you get your colleague"));
  TapBarButton("list.png");
  EXPECT_TRUE(SeesTextWith("clicking pink buttom"));
  EXPECT_FALSE(Sees("pet_Tutorial_01.png"));
  EXPECT_FALSE(Sees("pet_Tutorial_02.png"));
  EXPECT_TRUE(Sees("pet_Tutorial_03.png")) << "the card of the pink button stays with the page";
  EXPECT_FALSE(Sees("ESC.png"));
  Tap(FindNth("name_1.png", 0));
  EXPECT_EQ(g_nCurrentSelectPetID, g_nMyPetID[kDragonLine]);
  EXPECT_FALSE(Planet().Lists().IsOpen());
  EXPECT_FALSE(Sees("vornkaizer_bg.png"));
  EXPECT_FALSE(Sees("button_dig_back.png"));
  EXPECT_TRUE(Sees("up.png"));
  EXPECT_FALSE(Sees("list.png"));
  EXPECT_FALSE(g_bSynthesisTutorial);

  Revisit();
  EXPECT_TRUE(SeesTextWith("To combine two buildings"));
}

// Nothing brings back what he said on the planet: his words over a page, and its hints, stay when it closes.
TEST_F(TutorialTest, WhatHeSaysOverAListStaysWhenItCloses) {
  Start([] { g_bPickOBJTutorial = false; });
  TapBarButton("list.png");
  ASSERT_EQ(Planet().Lists().CurrentView(), VIEW_STATE_OBJECT);
  EXPECT_TRUE(SeesTextWith("click Normal residence"));
  EXPECT_FALSE(Sees("mousecursor_a1.png") || Sees("mousecursor_a2.png"));
  CloseList();
  EXPECT_TRUE(SeesTextWith("click Normal residence"));
  EXPECT_FALSE(SeesTextWith("Let's construct buildings!"));
  EXPECT_TRUE(Sees("break_1.png"));
  EXPECT_FALSE(Sees("mousecursor_a1.png") || Sees("mousecursor_a2.png")) << "the list button hid it";

  // Over a page that the step doesn't lead through he stands as he was.
  TapBarButton("results.png");
  EXPECT_TRUE(SeesTextWith("click Normal residence"));
  EXPECT_TRUE(Sees("vornkaizer_bg.png"));
}

// Where he stands, where his words are set and where their window is, in the stage's units.
struct Layout {
  std::string_view words;
  Vec2 guide;
  float guideScale;
  float textX, textRise, windowRise;
};

TEST_F(TutorialTest, EachStepSetsTheGuideHisWordsAndTheirWindowWhereTheyBelong) {
  Start();
  const auto [width, height] = kDesignSize;
  const Size guide = FrameSize("vornkaizer_bg.png");
  const float cursor = FrameSize("mousecursor_a1.png").height;
  const float onLeft = guide.width, onRight = width - guide.width, standing = height / 2 - height / 8;
  const std::array<std::pair<bool*, Layout>, 6> steps{{
      {&g_bPickResourceTutorial,
       {"Can you see the locks?", {onLeft, standing}, 2, width / 2 + width / 8, 3.7, 4}},
      {&g_bPickOBJTutorial,
       {"Let's construct buildings!", {onLeft, standing}, 2, width / 2 + width / 8, 2, 2}},
      {&g_bEnterDungeonTutorial,
       {"Ok~ Life finally begins!", {onRight, standing}, 2, width / 2 - width / 9, 2, 2}},
      {&g_bSynthesisTutorial,
       {"To combine two buildings", {0.85f * guide.width, standing}, 2, width / 2 + width / 9, 3.7, 4}},
      {&g_bSummonHeroTutorial,
       {"Oh~ You didn't give up!", {onLeft, standing}, 2, width / 2 + width / 9, 2.2, 2.2}},
      {&g_bPetTutorial,
       {"you get your colleague", {0.65f * guide.width, standing}, 2, width / 2 + width / 8, 2, 2}},
  }};
  const auto expectLayout = [&](const Layout& layout) {
    SCOPED_TRACE(layout.words);
    const std::vector<Sighting> sightings = OnScreen();
    const auto said = std::ranges::find_if(sightings, [&](const Sighting& sighting) {
      return sighting.text && sighting.text->find(layout.words) != std::string::npos;
    });
    ASSERT_NE(said, sightings.end());
    const Rect words = said->box;
    // Set left-aligned and centred upright in a box of W/2 + W/10 by H/2.
    EXPECT_NEAR(words.Left(), layout.textX - (width / 2 + width / 10) / 2, 1);
    EXPECT_NEAR(words.Center().y, layout.textRise * cursor, 1);
    const Rect window = Find("button_dig_back.png");
    EXPECT_NEAR(window.Center().x, width / 2, 1);
    EXPECT_NEAR(window.Center().y, layout.windowRise * cursor, 1);
    EXPECT_NEAR(window.size.width, 3 * FrameSize("button_dig_back.png").width, 1);
    // A full line reaches the right end of its box, and still stands clear of the window's rims.
    constexpr float kRim = 10;
    EXPECT_GT(words.Left() - window.Left(), kRim);
    EXPECT_GT(window.Right() - words.Right(), kRim);
    EXPECT_GT(window.Top() - words.Top(), kRim);
    EXPECT_GT(words.Bottom() - window.Bottom(), kRim);
    const Rect figure = Find("vornkaizer_bg.png");
    EXPECT_NEAR(figure.Center().x, layout.guide.x, 1);
    EXPECT_NEAR(figure.Center().y, layout.guide.y, 1);
    EXPECT_NEAR(figure.size.width, layout.guideScale * guide.width, 1);
  };
  for (const auto& [flag, layout] : steps) {
    Start([&] {
      *flag = false;
      g_nMyPetID[kDragonLine] = g_nPetFormID[kDragonLine][0];
    });
    expectLayout(layout);
  }

  // For the next resource the words come down with the window.
  Start([] { g_bPickResourceTutorial = false; });
  Tap("ether7.png");
  Wait(900);
  expectLayout({"Now click Anu!", {onLeft, standing}, 2, width / 2 + width / 8, 2, 2});

  // Over the worker list he stands half out of the screen, as large as he was.
  Start([] {
    g_bBaseWorkerTutorial = false;
    g_pKHumanICON[kFirstBrownieRow].m_nOwnedCount = 1;
  });
  TapBarButton("inven.png");
  const float quarter = height / 4 / cursor;
  expectLayout({"You can get Brownies",
                {width - guide.width / 2, height / 2 - guide.height / 2},
                2,
                width / 2 - width / 15,
                quarter,
                quarter});
}

// The box's window lies under the guide's window and words, and the stages that he speaks of lie over them.
TEST_F(TutorialTest, TheStagesOfAGateStandOverHisWordsAndHeStaysThroughTheEntry) {
  Start([] {
    g_bEnterDungeonTutorial = false;
    PutStack(kFirstGateUID, 1, kGatePlace);
  });
  LongPress(kGatePlace);
  ASSERT_TRUE(SeesTextWith("Just click stage-1"));
  const std::vector<Sighting> sightings = OnScreen();
  const auto drawn = [&](std::string_view name) {
    const auto found = std::ranges::find_if(sightings, [&](const Sighting& sighting) {
      return sighting.frame == name || sighting.text == name ||
             (sighting.text && sighting.text->starts_with(name) && name.size() > 20);
    });
    EXPECT_NE(found, sightings.end()) << name;
    return found - sightings.begin();
  };
  const auto speech = drawn("button_dig_back.png");
  const auto words = drawn("They became enemies under a curse");
  EXPECT_LT(drawn("window_messege.png"), speech);
  EXPECT_LT(speech, words);
  for (int stage = 1; stage <= kNigrumStages; ++stage) EXPECT_LT(words, drawn(Format("stage-%d", stage)));
  EXPECT_LT(words, drawn("DUNGEON LEVEL 1"));
  EXPECT_LT(words, drawn("ESC2.png"));

  Tap("stage-1");
  EXPECT_TRUE(g_bEnterDungeonTutorial);
  EXPECT_FALSE(g_bSynthesisTutorial);
  Wait(700);
  EXPECT_EQ(SceneName(), "KMainStage");
  EXPECT_TRUE(Sees("vornkaizer_bg.png"));
  EXPECT_TRUE(SeesTextWith("Just click stage-1"));
  EXPECT_TRUE(Sees("dd4.png"));
  WaitForScene("KDungeon");
}

// The summon step's cards lie on the planet, under the counters, and grow with it; the equip step's lie under
// the hero window's parts.
TEST_F(TutorialTest, TheSummonCardsLieOnThePlanetAndTheEquipCardsUnderTheHeroPanel) {
  Start([] { g_bSummonHeroTutorial = false; });
  const std::vector<Sighting> sightings = OnScreen();
  const auto drawnAt = [&](std::string_view frame) {
    return std::ranges::find(sightings, std::optional<std::string>(frame), &Sighting::frame) -
           sightings.begin();
  };
  EXPECT_LT(drawnAt("hero_Summons01.png"), drawnAt("icon_wakeup.png"));
  EXPECT_LT(drawnAt("brauni_Summons03.png"), drawnAt("magicstone2.png"));
  const Rect before = Find("hero_Summons03.png");
  Pinch({960, 540}, 100, 400);
  EXPECT_GT(Find("hero_Summons03.png").size.width, before.size.width * 1.2f);

  Start([] { g_bEquipHeroTutorial = false; });
  OpenList(VIEW_STATE_HERO);
  const std::vector<Sighting> panel = OnScreen();
  const auto first = [&](std::string_view frame) {
    return std::ranges::find(panel, std::optional<std::string>(frame), &Sighting::frame) - panel.begin();
  };
  EXPECT_LT(first("hero_Select01.png"), first("vornkaizer_bg.png"));
  EXPECT_GT(first("hero_Select01.png"), first("champequip_disablelayer.png"));
}

// Where a step puts the cursor it stays, until the up button moves it on to the button that the step needs.
TEST_F(TutorialTest, TheCursorStandsLeftOfTheButtonThatItMeans) {
  const auto cursorAt = [&] {
    return Find(Sees("mousecursor_a1.png") ? "mousecursor_a1.png" : "mousecursor_a2.png").Center();
  };
  const auto expectLeftOf = [&](std::string_view button) {
    SCOPED_TRACE(button);
    const Vec2 place = Find(button).Center() - Vec2{FrameSize("mousecursor_a1.png").width, 0};
    EXPECT_NEAR(cursorAt().x, place.x, 1);
    EXPECT_NEAR(cursorAt().y, place.y, 1);
  };
  struct Case {
    bool* flag;
    std::string_view unfolded;  // What the cursor moves to once the bar is open.
  };
  for (const auto& [flag, unfolded] :
       {Case{&g_bSummonHeroTutorial, "shop.png"}, Case{&g_bEquipHeroTutorial, "inven.png"},
        Case{&g_bPickOBJTutorial, "list.png"}}) {
    Start([flag] { *flag = false; });
    // The bar may open with the side; its down button lies where the up button does.
    expectLeftOf(Sees("up.png") ? "up.png" : "down.png");
    if (Sees("down.png")) Tap("down.png");
    Tap("up.png");
    expectLeftOf(unfolded);
    const Vec2 pointed = cursorAt();
    Tap("down.png");
    Wait(500);
    EXPECT_EQ(cursorAt(), pointed) << "it is not aimed again at the up button";
  }
}

TEST_F(TutorialTest, ALostTutorialFileDoesNotStrandThePlayerOnTheBackSide) {
  Start([] { SetBoundaryLevel(kFirstBackLevel); });
  std::filesystem::remove(SaveDir() / "TavinTutorial.txt");
  Flip();
  ASSERT_FALSE(g_bPickTileTutorial);
  Flip();
  EXPECT_EQ(SceneName(), "KMainStage");
}

TEST_F(TutorialTest, TheBackKeyInTheMiddleOfAStepLosesNothing) {
  Prepare(SaveProvisionAgree);
  LaunchToTown();
  for (int moves = 0; moves < 60 && g_bEnterDungeonTutorial; ++moves) {
    ASSERT_TRUE(FollowTheGuide()) << testing::PrintToString(Texts());
    if (moves % 4 != 1) continue;
    Back();
    // He stays, and the question's close button stays clear of his window.
    ExpectUncovered(Find("ESC2.png").Center());
    Tap("ESC2.png");
  }
  EXPECT_FALSE(g_bEnterDungeonTutorial);
}

}  // namespace
}  // namespace tavin
