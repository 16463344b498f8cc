// The economy, leaving the town, and what the message box does to everything behind it.
#include "town/town_test.h"

namespace tavin {
namespace {

using HudTest = TownTest;

// The ten brownies of the base grade yield 1 Anu apiece and the three in slot 0 yield m_nProduce
// apiece, which is where a tick of 10 and 3 * m_nProduce comes from. The slot's count is set after
// the assignment, because the assignment overwrites the whole slot.
void HireBrownies() {
  g_pKHumanICON[FindBrani(HUMAN_TYPE_ANU_BROWNIE, kBaseGrade)].m_nOwnedCount = 10;
  g_pKBRAUNI[0] = g_pKHumanICON[FindBrani(HUMAN_TYPE_QUARK_BROWNIE, 5)];
  g_pKBRAUNI[0].m_nOwnedCount = 3;
  g_nEngineerNum = 1;
}

TEST_F(HudTest, BrowniesWorkOnceASecondButNotWhileTheGameIsAway) {
  Start(HireBrownies);
  // m_nProduce can be read here because Start has already filled the slot.
  const Resources tick{0, 10, 3 * g_pKBRAUNI[0].m_nProduce};
  Resources before = Totals();
  // Three whole seconds and 50 ms of slack, well short of a fourth tick.
  Wait(3050);
  EXPECT_EQ(Totals() - before, tick * 3);

  before = Totals();
  Game().Background();
  Wait(60'000);
  Game().Foreground();
  // A minute away brings one tick, not sixty.
  EXPECT_EQ(Totals() - before, tick);
  EXPECT_TRUE(Sees(WithCommas(g_llTotalQuark)));
}

TEST_F(HudTest, AResourceButtonPaysOncePerSparkle) {
  Start();
  const Resources before = Totals();
  // The second ether tap lands during the first one's sparkle and pays nothing. The tap after the
  // wait pays again, so ether gains 2 * 10 and quark 10.
  for (const auto* button : {"ether7.png", "ether7.png", "quaq7.png"}) Tap(button);
  Wait(800);
  Tap("ether7.png");
  LaunchToTown();
  EXPECT_EQ(Totals() - before, (Resources{20, 0, 10}));
}

TEST_F(HudTest, QuittingKeepsWhatWasProduced) {
  const std::array<std::function<void()>, 2> waysOut{
      [&] {
        Back();
        TapOK();
        EXPECT_TRUE(Game().HasEnded());
      },
      [] { Director::Get().GetNotifications().Post(kWindowClosing); },
  };
  for (const auto& quit : waysOut) {
    Start(HireBrownies);
    Wait(5000);
    quit();
    // Read after the exit, so whatever was produced up to the last moment has to be in the save.
    const Resources produced = Totals();
    LaunchToTown();
    EXPECT_EQ(Totals(), produced);
  }
}

TEST_F(HudTest, TheQuitQuestionWaitsForTheStartNoticeAndCanBeDeclined) {
  Start([] { PutStack(kResidence, 1, {9, 9}); });
  Launch();
  WaitFor("button_ok2.png");
  // The notice is still up here, and neither Back nor the shop button may get past it.
  Back();
  Tap("shop.png");
  EXPECT_EQ(Shown(), GAME_MSG_START_NOTICE);
  TapOK();

  OpenList(VIEW_STATE_HERO);
  Back();
  EXPECT_FALSE(Sees("base.png"));
  Tap("ESC2.png");
  Carry({9, 9}, {10, 10});
  EXPECT_EQ(Front({10, 10}).m_nUID, kResidence);
}

TEST_F(HudTest, LevelAchievementsArePaidOneAVisit) {
  Start([] { g_nAchievementState[2] = g_nAchievementState[13] = LEVEL_ACHIEVEMENT_STATE_REACHED; });
  const int stones = g_nMagicStone;
  // These are totals since the start: the first visit pays 1, the second 9 more, and the third has
  // nothing left to pay, hence the check for a message before OK.
  for (const int paid : {1, 10, 10}) {
    Revisit();
    if (Shown() != GAME_MSG_NONE) TapOK();
    LaunchToTown();
    EXPECT_EQ(g_nMagicStone, stones + paid);
  }
}

TEST_F(HudTest, ALocksRewardMayInterruptAnotherMessage) {
  Start([] {
    PutStack(kFirstGateUID, 1, kGatePlace);
    g_bNigrumDungeonClear[0].fill(true);
  });
  Revisit();
  LongPress(kGatePlace);
  // With its stages cleared the dungeon lock opens after the revisit, so the reward arrives while
  // the gate's stage list is up and takes its place.
  WaitFor("You earned the magic stone!");
  EXPECT_FALSE(Sees("clear s-1"));
  TapOK();
  LongPress(kGatePlace);
  EXPECT_TRUE(Sees("clear s-1"));
}

TEST_F(HudTest, TheButtonsLeadToTheOtherScreens) {
  Start();
  for (const auto& [button, scene] :
       {std::pair{"shop.png", "KShop"}, std::pair{"setting.png", "KSetting"},
        std::pair{"tutorial_half.png", "KTutorial"}, std::pair{"dictionary_half.png", "KDiction"}}) {
    Tap("down.png");
    EXPECT_FALSE(Sees(button));
    TapBarButton(button);
    WaitForScene(scene);
    Revisit();
  }
}

TEST_F(HudTest, GameServicesAppearWithTheVisitAfterASignIn) {
  Start();
  Game().SignIn();
  EXPECT_FALSE(Sees("gem_half.png"));
  Revisit();
  for (const auto* button : {"tavin_half.png", "gem_half.png", "puela_half.png", "dungeon_half.png"})
    Tap(button);
  Buy(kResidence);
  // The order counts: the Tavin power is reported first, the loads follow in the order of the
  // taps, and the purchase reports the awake points last.
  EXPECT_THAT(TakeCalls(),
              testing::ElementsAre(Format("UpdateTavinPowerLeaderboard(%d)", g_nTAVINPOWER),
                                   "LoadTavinPowerLeaderBoards()", "LoadAchievements()",
                                   "LoadRizeziPowerLeaderBoards()", "LoadDungeonPowerLeaderBoards()",
                                   Format("UpdateRizeziPowerLeaderboard(%d)", g_llTOTALAWAKEPOINT)));
}

TEST_F(HudTest, TheWholeBarFitsAVeryWideScreen) {
  Options().size = {2400, 1080};
  Start();
  EXPECT_GE(Find("down.png").Bottom(), 0);
}

// Both files keep the counts of what is placed; the tile objects' copy is read last and is the one that
// holds.
TEST_F(HudTest, ThePlacedCountsSavedWithTheTilesOutweighTheHouseFile) {
  Start([] { PutStack(kWell, 2, {8, 8}); });
  const auto row = std::ranges::find(g_pKICON, kWell, &KICon::m_nUID) - g_pKICON.begin();
  std::string house = ReadSave("House.txt").value();
  // A record takes 5 bytes and begins with the count, lowest byte first, so row 3 would start at
  // byte 15. The length is passed because the string would otherwise end at the first zero.
  house.replace(row * 5, 4, std::string("\x09\0\0\0", 4));
  WriteSave("House.txt", house);
  LaunchToTown();
  EXPECT_EQ(FindCatalogueRow(kWell)->m_nPlacedCount, 2);
}

}  // namespace
}  // namespace tavin
