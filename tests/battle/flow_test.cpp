// A battle's course, from the gate to the town, and what it leaves in the save files.
#include "battle_fixture.h"
#include "core/design_size.h"
#include "core/economy.h"
#include "core/progress.h"
#include "core/saves.h"
#include "support/town_player.h"

namespace tavin::battle {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSubsetOf;

// Plays battles from the way in to the way out and checks the panels, the rewards, the losses and
// the saves. Some tests launch to the town and go through the gate by touch, others enlist an army
// and enter directly. Most then fight, or slay one side, until FightToResult tells whether it was
// a win, and GoHome leaves the panel. Launching once more afterwards shows what was really saved,
// as the game then starts from its files.
constexpr std::string_view kOK = "button_ok2.png";
constexpr std::string_view kDungeonLock = "lock_dunjeon1.png";

// The first level's locks are shut and its gate stands.
void OpenTheFirstLevel() {
  constexpr TilePos kGate{11, 11};
  SetBoundaryLevel(0);
  PaintWholeSide(kFrontSide);
  PutStack(kFirstGateUID, 1, kGate);
  // The gate's tile is kept here as well as in the stack put on the map, and the two must agree.
  g_nDungeonPlaceX[0] = kGate.x;
  g_nDungeonPlaceY[0] = kGate.y;
  // The launch that follows reads files, so the locks, the tiles and the objects must all be
  // written first.
  for (const auto save : {SaveLock, SaveTileFile, SaveTileOBJFile}) save();
}

class FlowTest : public BattleTest {
 protected:
  // From the town, as a player goes there: holding the gate and choosing the stage.
  void EnterFirstGateByTouch(int stage) {
    Hold(Find("gate_nigrum_burrow.png").Center(), 700);
    Tap(Format("stage-%d", stage));
    WaitForScene("KDungeon");
  }
};

TEST_F(FlowTest, TheStartingTroopsWinTheFirstStageEnteredByTouch) {
  PrepareReturningPlayer([] {
    OpenTheFirstLevel();
    // The rest of the stages that open the first lock are behind the player.
    std::fill_n(g_bNigrumDungeonClear[0].begin() + 1, 4, true);
    SaveNigrumDungeonClear();
  });
  LaunchToTown();
  const std::size_t locks = FindAll(kDungeonLock).size();
  ASSERT_GT(locks, 0u);
  EnterFirstGateByTouch(1);
  EXPECT_TRUE(Sees("LV 1 KOGRY"));
  EXPECT_TRUE(Sees("icon_nigrum11.png"));

  const std::int64_t ether = g_llTotalEther;
  ASSERT_TRUE(FightToResult());
  // Counted on the field before going home, to be compared with the troops owned after the next
  // launch.
  const int warriors = Allies().SoldiersLeft(kWarrior);
  EXPECT_TRUE(Sees("clear.png"));
  EXPECT_TRUE(SeesTextWith("Ragon joined you"));
  EXPECT_FALSE(Sees("exit.png"));
  const std::int64_t reward = g_llTotalEther - ether;
  // How much is paid depends on the course of the fight, so only its being a positive multiple of
  // 300 is checked.
  EXPECT_TRUE(reward > 0 && reward % 300 == 0) << reward;
  EXPECT_TRUE(Sees(std::to_string(reward)));
  GoHome();
  Wait(5000);
  // Stages 2 to 5 were marked as cleared beforehand, so winning stage 1 completes the set and
  // opens just one lock.
  EXPECT_EQ(FindAll(kDungeonLock).size(), locks - 1);
  EXPECT_TRUE(SeesTextWith("You earned the magic stone"));
  // The message has to be closed before the gate can be held again.
  Tap(kOK);
  Hold(Find("gate_nigrum_burrow.png").Center(), 700);
  EXPECT_TRUE(Sees("clear s-1"));

  LaunchToTown();
  EXPECT_GE(g_llTotalEther, ether + reward);
  EXPECT_EQ(SoldierRow(kWarrior).m_nOwnedCount, warriors);
  EXPECT_TRUE(SoldierRow(kWarrior).m_nExp > 0 || SoldierRow(kWarrior).m_nLevel > 1);
  EXPECT_EQ(g_nMyPetID[kCatLine], kRagon);
  EXPECT_FALSE(g_bPetTutorial);
  EXPECT_TRUE(g_bNigrumDungeonClear[0][0]);
  EXPECT_EQ(g_nDungeonLockState[0], LOCK_STATE_OPEN);
  EXPECT_EQ(FindAll(kDungeonLock).size(), locks - 1);
}

// The loading screen loads the pictures of the planet and of every field, so that neither waits for one in
// its first frame.
TEST_F(FlowTest, FindsThePicturesOfThePlanetAndTheFieldLoadedByTheLoadingScreen) {
  PrepareReturningPlayer(OpenTheFirstLevel);
  Launch();
  // Copied before the town appears, so a picture loaded later cannot slip into the set that the
  // drawn ones are compared with.
  const std::set<std::string> loaded = LoadedPictures();
  WaitForScene("KMainStage");
  EXPECT_THAT(DrawnPictures(), IsSubsetOf(loaded));
  Wait(100);
  Tap(kOK);
  EnterFirstGateByTouch(1);
  EXPECT_THAT(DrawnPictures(), IsSubsetOf(loaded));
  WaitForFight();
  EXPECT_THAT(DrawnPictures(), IsSubsetOf(loaded));
}

TEST_F(FlowTest, ALossEnteredByTouchPaysALittleAndTakesTheFallen) {
  PrepareReturningPlayer([] {
    OpenTheFirstLevel();
    // Two warriors against stage 15 are sure to lose, which the test needs.
    Equip({.soldiers = {2, 0, 0}});
  });
  LaunchToTown();
  const Resources before{g_llTotalEther, g_llTotalANU, g_llTotalQuark};
  EnterFirstGateByTouch(15);
  ASSERT_FALSE(FightToResult());
  EXPECT_TRUE(Sees("fail.png"));
  EXPECT_TRUE(Sees("1600"));
  GoHome();

  LaunchToTown();
  // The loss pays 1600 ether and half as much of each of the other two, and the totals are read
  // after a new launch, so they were saved.
  EXPECT_EQ(g_llTotalEther, before.ether + 1600);
  EXPECT_EQ(g_llTotalANU, before.anu + 800);
  EXPECT_EQ(g_llTotalQuark, before.quark + 800);
  EXPECT_EQ(SoldierRow(kWarrior).m_nOwnedCount, 0);
  EXPECT_EQ(SoldierRow(kWarrior).m_nLevel, 1);
  EXPECT_EQ(SoldierRow(kWarrior).m_nExp, 0);
  EXPECT_EQ(g_nMyPetID[kCatLine], 0);
  EXPECT_FALSE(g_bNigrumDungeonClear[0][14]);
}

TEST_F(FlowTest, NobodyMovesBeforeTheStartSignHasPlayed) {
  Enlist({.soldiers = {5, 0, 0}});
  EnterGate(1, 1);
  const Vec2 place = SoldierAt(kWarrior).Position();
  // The sign is absent at 2480 and there at 2530. At 3130 the fight has still not begun, at 3230
  // it has and the warrior has moved.
  Wait(2480);
  EXPECT_FALSE(Sees("START1.png"));
  Wait(50);
  EXPECT_TRUE(Sees("START1.png"));
  EXPECT_THAT(TakeSounds(), Contains("start.ogg"));
  Wait(600);
  EXPECT_FALSE(Hud().IsFighting());
  EXPECT_EQ(SoldierAt(kWarrior).Position(), place);
  Wait(100);
  EXPECT_TRUE(Hud().IsFighting());
  EXPECT_NE(SoldierAt(kWarrior).Position(), place);
}

TEST_F(FlowTest, ALossCostsTheSoldiersOnTheFieldAndPaysALittle) {
  Enlist({.soldiers = {103, 2, 0}, .heroes = {{kKajar}}});
  EnterGate(10, 4);
  const std::int64_t quark = g_llTotalQuark;
  // Of 103 warriors only 100 take the field, so the loss of all who fought leaves 3 at home.
  EXPECT_EQ(Allies().Soldiers()[kWarrior].size(), 100u);
  ASSERT_FALSE(FightToResult());
  EXPECT_TRUE(Sees("fail.png"));
  EXPECT_EQ(g_llTotalQuark, quark + 700);
  GoHome();
  EXPECT_EQ(SoldierRow(kWarrior).m_nOwnedCount, 3);
  EXPECT_EQ(SoldierRow(kSniper).m_nOwnedCount, 0);
  EXPECT_EQ(g_pKHERO[0].m_nExp, 0);
  // The table counts from 0, so this is level 10, stage 4.
  EXPECT_FALSE(g_bNigrumDungeonClear[9][3]);
}

TEST_F(FlowTest, ARetreatKeepsTheLossesAndNothingElse) {
  PrepareReturningPlayer([] {
    OpenTheFirstLevel();
    Equip({.soldiers = {5, 5, 5}});
  });
  LaunchToTown();
  EnterFirstGateByTouch(1);
  WaitForFight();
  Slay(SoldierAt(kSniper));
  // Read before the retreat, to show afterwards that leaving changed nothing in the file.
  const auto resources = ReadSave("Resource.txt");

  Tap("exit.png");
  // NO must close the question and leave the battle running, since the exit is tapped again right
  // after.
  Tap("button_no2.png");
  EXPECT_FALSE(Sees(kOK));
  Tap("exit.png");
  Tap(kOK);
  EXPECT_EQ(ReadSave("Resource.txt"), resources);
  WaitForScene("KMainStage");
  // Fifteen soldiers went in and the slain sniper is the one loss.
  EXPECT_EQ(TroopCount(), 14);

  LaunchToTown();
  EXPECT_EQ(SoldierRow(kSniper).m_nOwnedCount, 4);
  EXPECT_EQ(SoldierRow(kWarrior).m_nExp, 0);
  EXPECT_EQ(g_nMyPetID[kCatLine], 0);
  EXPECT_FALSE(g_bNigrumDungeonClear[0][0]);
}

// The question stays open while the panel comes in, and the battle's end leaves it to the player; but once
// the rewards are paid, its NO would hide the panel's OK, the only way out left, so the question is closed
// then.
TEST_F(FlowTest, TheRetreatQuestionOutlastsTheResultUntilTheRewardsArePaid) {
  Enlist({.soldiers = {5, 5, 5}});
  Fight(FieldKind::kNigrum);
  Tap("exit.png");
  SlayArmy();
  // The state changes with the last death, while the question is still open.
  ASSERT_EQ(Hud().BattleState(), BATTLE_STATE_LOSE);
  EXPECT_TRUE(Sees("button_no2.png"));
  EXPECT_TRUE(SeesTextWith("retreat from the battle"));
  ASSERT_FALSE(FightToResult());
  EXPECT_FALSE(Sees("button_no2.png"));
  EXPECT_FALSE(SeesTextWith("retreat from the battle"));
  // With the question gone, this OK is the panel's own.
  EXPECT_TRUE(Sees(kOK));
  GoHome();
}

// On a taller screen the panels keep their scales and the signs their places by its height, the backdrop
// still covers it, and the stage's name stays over every panel.
TEST_F(FlowTest, TheResultPanelsKeepTheirScalesOnATallerScreen) {
  Options().size = {kDesignSize.width, 1440};
  Enlist({.soldiers = {5, 0, 0}});
  for (const bool win : {true, false}) {
    Fight(FieldKind::kNigrum);
    win ? SlayEnemies() : SlayArmy();
    EXPECT_EQ(FightToResult(), win);
    const Size screen = WinSize();
    const Rect backdrop = Find("background1.png");
    EXPECT_FLOAT_EQ(backdrop.size.width, 12 * FrameSize("background1.png").width);
    EXPECT_FLOAT_EQ(Find("background2.png").size.width, 10 * FrameSize("background2.png").width);
    EXPECT_TRUE(backdrop.Contains({0, 0}) && backdrop.Contains({screen.width, screen.height}));
    const Rect sign = Find(win ? "clear.png" : "fail.png");
    // The sign of a win touches the top edge, so its centre is half its height below it. That of a
    // loss stands at the height divided by 1.22, about 1180 on a screen of 1440.
    EXPECT_NEAR(sign.Center().y, win ? screen.height - sign.size.height / 2 : screen.height / 1.22f, 0.5);

    const std::vector<Sighting> seen = OnScreen();
    // Gives a picture's or a text's place in the order of drawing, where a later one lies over an
    // earlier one. For something not on the screen it gives the size of the list.
    const auto drawn = [&](std::string_view name) {
      return std::ranges::find_if(
                 seen,
                 [&](const Sighting& sighting) { return sighting.frame == name || sighting.text == name; }) -
             seen.begin();
    };
    const auto stageLabel = drawn(Format("%s %s%d", g_StrDungeonName, " stage ", g_nStageNum));
    // A missing label would have the greatest index and pass the next check, so its presence is
    // made sure of first. A missing panel fails that check by itself.
    ASSERT_LT(stageLabel, std::ssize(seen));
    EXPECT_GT(stageLabel, drawn(win ? "background3.png" : "background3_fail.png"));
  }
}

// The roster's rows are spaced by the soldiers' icon; without soldiers every row lies on the panel's bottom
// edge.
TEST_F(FlowTest, WithoutSoldiersTheEnemyRowsLieOnThePanelsEdge) {
  Enlist({.heroes = {{kExceed, 5}}});
  Fight(FieldKind::kNigrum);
  const Enemy& enemy = *Enemies().front();
  EXPECT_NEAR(Find(Format("LV %d %s", enemy.m_nLevel, enemy.m_strName)).Center().y, 0, 0.5);
}

// The news of a new pet stands its doubled picture by the picture's own height, and the text under it.
TEST_F(FlowTest, APetsNewsKeepsItsTextUnderItsPicture) {
  Enlist({.soldiers = {5, 0, 0}});
  Fight(FieldKind::kBoss);
  SlayEnemies();
  ASSERT_TRUE(FightToResult());
  const std::string& frame = FindHumanRow(kDraco)->m_strFrame;
  const float middle = WinSize().height / 2;
  const float height = FrameSize(frame).height;
  // For a picture 100 high, doubled to 200, the centre is 50 above the middle and the lower edge
  // 50 below it. The text's centre is 100 below the middle, clear of the picture.
  EXPECT_NEAR(Find(frame).Center().y, middle + height / 2, 0.5);
  EXPECT_NEAR(Find("Draco joined you as colleague to help you from now on!").Center().y, middle - height,
              0.5);
}

TEST_F(FlowTest, TheLastResultCountsUntilThePanelStarts) {
  Enlist({.soldiers = {1, 0, 0}});
  Fight(FieldKind::kNigrum);
  SlayEnemies();
  // In this state the win is known but its panel has not started, so the army's death still turns
  // it into a loss.
  WaitUntil([&] { return Hud().BattleState() == BATTLE_STATE_WIN; });
  SlayArmy();
  EXPECT_FALSE(FightToResult());
}

TEST_F(FlowTest, ALateDeathNeitherUndoesAWinNorPaysAgain) {
  Enlist({.soldiers = {1, 0, 0}});
  Fight(FieldKind::kNigrum);
  const std::int64_t ether = g_llTotalEther;
  SlayEnemies();
  // One state later than in the test above: the panel has started, and the same deaths change
  // nothing.
  WaitUntil([&] { return Hud().BattleState() == BATTLE_STATE_WIN_SHOW; });
  SlayArmy();
  EXPECT_TRUE(FightToResult());
  Wait(3000);
  EXPECT_FALSE(Sees("fail.png"));
  EXPECT_TRUE(Sees("rank_c2.png"));
  // An exact sum, so a second payment during the 3 seconds of waiting would show.
  EXPECT_EQ(g_llTotalEther, ether + 900);
}

TEST_F(FlowTest, ClearingAGateRaisesThePowerOfThatGate) {
  Enlist({.soldiers = {1, 0, 0}}, [] {
    g_bNigrumDungeonClear[3].fill(true);
    // Level 4, stage 7, counted from 0. It is the one stage not yet cleared, and the battle below
    // wins it.
    g_bNigrumDungeonClear[3][6] = false;
    SaveNigrumDungeonClear();
  });
  Game().SignIn();
  g_nCurrentDungeonID = kFirstGateUID + 9;  // Left over from another visit.
  EnterGate(4, 7);
  WinAtOnce();
  // The file holds the power as four bytes, lowest first: 0x31 is 49, the number also sent to the
  // leaderboard. The length is given because the text would otherwise end at the first zero byte.
  EXPECT_EQ(ReadSave("DungeonPower.txt"), std::string("\x31\0\0\0", 4));
  EXPECT_THAT(TakeCalls(), Contains("UpdateDungeonPowerLeaderboard(49)"));
}

TEST_F(FlowTest, ClearedStagesOpenADungeonLock) {
  Enlist({.soldiers = {1, 0, 0}}, OpenTheFirstLevel);
  for (int stage = 1; stage <= 5; ++stage) {
    // Checked before each of the five battles, so the lock may not open before the fifth is won.
    ASSERT_EQ(g_nDungeonLockState[0], LOCK_STATE_LOCKED) << stage;
    EnterGate(1, stage);
    WinAtOnce();
    GoHome();
    Wait(5000);
  }
  EXPECT_EQ(g_nDungeonLockState[0], LOCK_STATE_OPEN);
}

// The dragon joins first and the stones come after it, each in the one box, so the stones' message is the one
// left to read.
TEST_F(FlowTest, AFieldDungeonPaysItsStonesOnceAndALaterMessageReplacesTheOpenOne) {
  Enlist({.soldiers = {1, 0, 0}}, [] {
    // Four of the five stages are cleared, and the battle below wins the last one.
    g_bFieldDungeonClear[kCottage] = {true, true, true, true, false};
    SaveFieldDungeonStage();
  });
  const int stones = g_nMagicStone;
  EnterDungeon(kCottage, 5);
  // Entering the dungeon sets the reward, so it is read here, before the win pays it.
  const int reward = g_nRewardMagicStone;
  ASSERT_GT(reward, 0);
  WinAtOnce();
  EXPECT_TRUE(Sees(Format("X %d piece", reward)));
  EXPECT_FALSE(SeesTextWith("Draco joined you"));
  Tap("ESC2.png");
  EXPECT_FALSE(Sees("ESC2.png"));
  EXPECT_FALSE(Sees(Format("X %d piece", reward)));
  // Closing the message leaves the panel's OK, which GoHome needs.
  EXPECT_TRUE(Sees(kOK));
  GoHome();
  EXPECT_EQ(g_nMagicStone, stones + reward);
  EXPECT_EQ(g_nMyPetID[kDragonLine], kDraco);
  EXPECT_EQ(g_nDungeonPower, kCottage);

  EnterDungeon(kCottage, 5);
  WinAtOnce();
  EXPECT_FALSE(Sees("ESC2.png"));
  // The stage is cleared by now, so winning it again adds no stones.
  EXPECT_EQ(g_nMagicStone, stones + reward);
}

TEST_F(FlowTest, ALandmarkGivesItsKeyForAllItsStages) {
  Enlist({.soldiers = {1, 0, 0}});
  // The stages are won in reverse order, so the key must come from having both and not from
  // winning the highest.
  EnterDungeon(kDidozazoUID, 2);
  WinAtOnce();
  EXPECT_THAT(g_bLandmarkKey, ElementsAre(false, false, false, false));
  EnterDungeon(kDidozazoUID, 1);
  WinAtOnce();
  EXPECT_THAT(g_bLandmarkKey, ElementsAre(false, true, false, false));
  EXPECT_EQ(g_nDungeonPower, kDidozazoUID);
}

TEST_F(FlowTest, LevelsRiseUpToTheirLimitsAndAPetEvolves) {
  Enlist(
      {.soldiers = {1, 1, 0}, .soldierLevel = 49, .heroes = {{kKajar, 4}, {kVora, 9}}, .pet = {kRagon, 49}},
      [] {
        // The second hero already stands at this limit of 9, so it gets the notice and no level.
        g_pKHERO[1].m_nHeroMaxLevel = 9;
        for (Human* record : {&g_pKHERO[0], &SoldierRow(kWarrior), FindHumanRow(kRagon)}) {
          // Far more than one level needs, yet a battle raises each by one level at most: the hero
          // from 4 to 5, the warriors from 49 to 50.
          record->m_nExp = 1'000'000'000;
        }
        SaveHeroFile();
        SaveHumanFile();
      });
  Game().SignIn();
  EnterGate(1, 1);
  WinAtOnce();
  Wait(600);
  // One sign for the first hero and one for the warriors; the pet has its own message instead.
  EXPECT_EQ(FindAll("levelup.png").size(), 2u);
  EXPECT_TRUE(SeesTextWith("LV9 Your hero is Maximum level."));
  EXPECT_TRUE(Sees("Ragon evolve into Racon!"));
  EXPECT_THAT(TakeCalls(), Contains(testing::HasSubstr("warrior_level_50")));
  EXPECT_EQ(g_nAchievementState[0], LEVEL_ACHIEVEMENT_STATE_REACHED);

  LaunchToTown();
  EXPECT_EQ(g_pKHERO[0].m_nLevel, 5);
  EXPECT_EQ(g_pKHERO[1].m_nLevel, 9);
  EXPECT_EQ(SoldierRow(kWarrior).m_nLevel, 50);
  // The snipers fought and earned 16, while no wizard was on the field and so none learned
  // anything.
  EXPECT_EQ(SoldierRow(kSniper).m_nExp, 16);
  EXPECT_EQ(SoldierRow(kWizard).m_nExp, 0);
  EXPECT_EQ(g_nCurrentSelectPetID, kRacon);
  EXPECT_EQ(g_nMyPetID[kCatLine], kRacon);

  EnterGate(1, 1);
  // The next battle must already show the new looks, the hero's and the warriors' alike.
  EXPECT_TRUE(Sees("champ_kogro_r2.png"));
  EXPECT_TRUE(Sees("champ_peki_r.png"));
}

TEST_F(FlowTest, SoundsAreSpacedUnlessForced) {
  Enlist({.soldiers = {1, 0, 0}});
  EnterGate(1, 1);
  Wait(200);
  // Throws away what the battle's opening played, so that the list below holds only this test's
  // sounds.
  TakeSounds();
  Hud().PlayEffectSound("death.ogg");
  Wait(100);
  // This comes 100 after the last sound and is dropped, while the forced one at the same moment
  // plays. The arrow follows 150 later and is far enough from both to be heard.
  Hud().PlayEffectSound("shout.ogg");
  Hud().PlayEffectSound("Fire.ogg", true);
  Wait(150);
  Hud().PlayEffectSound("arrow.ogg");
  EXPECT_THAT(TakeSounds(), ElementsAre("death.ogg", "Fire.ogg", "arrow.ogg"));
}

}  // namespace
}  // namespace tavin::battle
