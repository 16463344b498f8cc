/*
 * Tests summoning at three levels: the draw alone with fixed dice, the altar alone with chosen
 * newcomers, and the whole way from the shop's buttons to life in the town. Loaded decides the
 * rolls, so a draw has one known result. Begin leaves a summon under way, while Summon waits until
 * it is over. The draw depends on the owned counts in g_pKHumanICON, so a row changed by a test
 * affects its later draws. Stones are taken when the newcomer appears and not at the OK, which is
 * why many tests check the stones together with the number of heroes or brownies.
 */
#include "screens/shop/summons.h"

#include <deque>
#include <map>

#include "core/catalogue.h"
#include "core/people.h"
#include "core/progress.h"
#include "screens/shop/speeches.h"
#include "screens/shop/summon_altar.h"
#include "shop_test.h"

namespace tavin {
namespace {

using enum Rank;
using testing::ElementsAre;

constexpr HUMAN_TYPE kAnu = HUMAN_TYPE_ANU_BROWNIE;
constexpr HUMAN_TYPE kQuark = HUMAN_TYPE_QUARK_BROWNIE;
constexpr HUMAN_TYPE kEther = HUMAN_TYPE_ETHER_BROWNIE;

// Gives these rolls, and then zeros.
Dice Loaded(std::deque<int> rolls) {
  // The queue is copied into the dice and used up there, so each Loaded call starts afresh. The
  // remainder keeps a roll within what is asked for: 10 with a limit of 3 gives 1.
  return [rolls](int limit) mutable {
    if (rolls.empty()) return 0;
    const int roll = rolls.front();
    rolls.pop_front();
    return roll % limit;
  };
}

// Returns a reference into the table, so that a test can set the owned count which the draw looks
// at.
Human& RowOf(BrownieKind kind) { return g_pKHumanICON.at(FindBrani(kind.type, BrownieGrade(kind.rank))); }

// Brings all three kinds of a rank to the count at which the draw passes them over: 200 for C and
// 150 for the higher ranks.
void Fill(Rank rank) {
  for (const HUMAN_TYPE type : {kAnu, kQuark, kEther})
    RowOf({type, rank}).m_nOwnedCount = rank == kC ? 200 : 150;
}

class Summons : public ShopTest {
 protected:
  static constexpr std::string_view kHeroButton = "button_summon_champ.png";
  static constexpr std::string_view kBrownieButton = "button_summon_brauni.png";

  // Opens the tab that holds the button, asks for the summon and agrees. It returns with the
  // summon still running and not yet paid for.
  void Begin(std::string_view button) {
    Tap(button == kHeroButton ? "tab_champ.png" : "tab_brauni.png");
    Tap(button);
    Tap(kOk);
  }

  void Summon(std::string_view button) {
    Begin(button);
    // Long enough for the newcomer to appear: a test below finds nothing paid after 800 and the
    // hero there after 1100.
    Wait(1200);
  }

  // Adds up ten changes of the three resources' sum. Waiting for the changes themselves, and not
  // for a span of time, keeps the result from depending on where in a second the measuring starts.
  std::int64_t IncomeOverTenSeconds() {
    const auto wealth = [] { return g_llTotalEther + g_llTotalANU + g_llTotalQuark; };
    std::int64_t income = 0;
    for (int second = 0; second < 10; ++second) {
      const std::int64_t before = wealth();
      WaitUntil([&] { return wealth() != before; });
      income += wealth() - before;
    }
    return income;
  }
};

TEST(HeroOdds, FiveGroupsShareTheHundredRolls) {
  std::map<std::pair<int, int>, int> rollsByFirstHero;
  for (int roll = 0; roll < 100; ++roll) {
    // After the first roll the dice give zeros, so each group is represented by its first hero,
    // and the map counts how many of the hundred rolls lead to each group.
    const HeroKind hero = DrawHero(Loaded({roll}));
    ++rollsByFirstHero[{hero.type, hero.classNo}];
  }
  // Type and class number of each group's first hero, then its share: 5 + 7 + 13 + 37 + 38 = 100.
  // Two groups begin with a hero of type 5, so the class number is needed to tell them apart.
  const decltype(rollsByFirstHero) expected{
      {{8, 3}, 5}, {{6, 4}, 7}, {{5, 3}, 13}, {{4, 10}, 37}, {{5, 5}, 38}};
  EXPECT_EQ(rollsByFirstHero, expected);
}

TEST_F(Summons, EveryoneCanBeDrawnAndHasASpeechThatFitsTheBubble) {
  EnterWith(0);
  std::map<std::string, std::string_view> speeches;
  for (int roll = 0; roll < 100; ++roll) {
    // Picks beyond the end of a shorter group wrap round and repeat a hero, which does no harm
    // because the map keeps one entry per frame.
    for (int pick = 0; pick < 11; ++pick) {
      const HeroKind hero = DrawHero(Loaded({roll, pick}));
      speeches[g_pKHumanICON.at(FindHeroArr(hero.type, hero.classNo)).m_strFrame] = HeroSpeech(hero);
      const BrownieKind brownie = DrawBrownie(Loaded({roll, pick})).value();
      speeches[RowOf(brownie).m_strFrame] = BrownieSpeech(brownie);
    }
  }
  // 30 heroes, and 12 brownies from three types in four ranks. A newcomer that no roll reached, or
  // two that shared a frame, would lower the number.
  EXPECT_EQ(speeches.size(), 30 + 12);

  // The bubble stands 3.5 half-widths right of the newcomer and half its height up, its text a fifth of the
  // bubble's height above its middle, wrapped 77 units inside its width.
  const Size talk = FrameSize("talk.png");
  // The bubble is drawn at 2.7 times its frame's size, and the text must stay 77 units narrower
  // than that.
  const float textWidth = 2.7f * talk.width - 77;
  float widestText = 0;
  SummonAltar altar(
      LayerOf<Layer>(), [] {}, [] {});
  altar.Open(SummonAltar::Calling::kHero);
  for (const auto& [frame, speech] : speeches) {
    SCOPED_TRACE(frame);
    ASSERT_FALSE(speech.empty());
    altar.Clear();
    altar.Present({frame, {}, speech}, SummonAltar::Calling::kHero);
    const Rect bubble = Find("talk.png");
    const Rect text = Find(speech);
    EXPECT_TRUE(bubble.Contains(text.origin) && bubble.Contains({text.Right(), text.Top() + 20}));
    const Vec2 figure = Find(frame).Center();
    EXPECT_LT(Distance(bubble.Center(), figure + Vec2{3.5 * talk.width / 2, FrameSize(frame).height / 2}),
              0.5);
    EXPECT_LT(Distance(text.Center(), bubble.Center() + Vec2{0, talk.height / 5}), 0.5);
    EXPECT_LE(text.size.width, textWidth);
    widestText = std::max(widestText, text.size.width);
  }
  // At least one speech comes within 40 units of the limit, so the width check above is a real
  // test and not passed just because all texts are short.
  EXPECT_GT(widestText, textWidth - 40);

  // What is painted of the bubble lies inside what is painted of the summon window.
  const Rect bubble = Painted("talk.png");
  const Rect window = Painted("summon_window.png");
  EXPECT_TRUE(window.Contains(bubble.origin) && window.Contains({bubble.Right(), bubble.Top()}));
}

// The badge is drawn over the sign, so the badge leaves the sign's place clear.
TEST_F(Summons, TheRankBadgeStandsOverItsSignAndLeavesItClear) {
  EnterWith(0);
  SummonAltar altar(
      LayerOf<Layer>(), [] {}, [] {});
  const std::string figure = g_pKHumanICON.at(FindHeroArr(HUMAN_TYPE_MELEE_HERO, 1)).m_strFrame;
  for (const Rank rank : {kS, kA, kB, kC}) {
    const std::string badge = RankFrame("rank_%s2.png", rank);
    SCOPED_TRACE(badge);
    altar.Clear();
    altar.Present({figure, {rank, "+"}, "Hello"}, SummonAltar::Calling::kHero);
    std::vector<std::string> order;
    for (const Sighting& seen : OnScreen()) {
      // A sighting is named by its frame if it has one, and by its text otherwise, so pictures and
      // texts can stand in one list.
      const std::string name = seen.frame.value_or(seen.text.value_or(""));
      if (name == "talk.png" || name == "Hello" || name == "+" || name == badge) order.push_back(name);
    }
    EXPECT_THAT(order, ElementsAre("talk.png", "Hello", "+", badge));

    const Rect drawn = Find(badge);
    const float scale = drawn.size.width / FrameSize(badge).width;
    for (const Piece& piece : GetFrame(badge).pieces) {
      // Piece areas are in the frame's own units, so they are scaled and moved to the badge's
      // place before their right edges are compared with the sign's left one.
      EXPECT_LT(drawn.Left() + scale * piece.area.Right(), Find("+").Left());
    }
  }
}

TEST_F(Summons, AFullBrownieKindPassesTheDrawOn) {
  EnterWith(10);
  // The 200th brownie of rank C may still be drawn, but not a 201st: at 199 the rolls give quark,
  // and at 200 the same rolls give ether.
  RowOf({kQuark, kC}).m_nOwnedCount = 199;
  EXPECT_EQ(DrawBrownie(Loaded({0, 0})), (BrownieKind{kQuark, kC}));
  RowOf({kQuark, kC}).m_nOwnedCount = 200;
  EXPECT_EQ(DrawBrownie(Loaded({0, 0})), (BrownieKind{kEther, kC}));

  RowOf({kAnu, kS}).m_nOwnedCount = 150;
  EXPECT_EQ(DrawBrownie(Loaded({5, 2, 1})), (BrownieKind{kEther, kA})) << "a rank down, with a new roll";

  Fill(kC);
  EXPECT_EQ(DrawBrownie(Loaded({9, 0})), (BrownieKind{kEther, kS})) << "from the top again";
  Fill(kS);
  EXPECT_EQ(DrawBrownie(Loaded({9, 0})), (BrownieKind{kQuark, kA}));

  // Now all four ranks are full, so there is nothing left to draw, and the summon must end without
  // taking stones or adding a brownie.
  Fill(kA);
  Fill(kB);
  Summon(kBrownieButton);
  EXPECT_EQ(SavedStones(), 10);
  EXPECT_EQ(g_nEngineerNum, 0);
}

TEST_F(Summons, AHeroAppearsAfterTheFireAndLivesInTheTown) {
  // 19 stones pay for one summon at 10 and leave 9, one short of a second.
  EnterWith(19);
  Tap("tab_champ.png");
  Tap(kHeroButton);
  Tap(kNo);
  TakeSounds();
  Begin(kHeroButton);
  // Both taps fall within the running summon and must do nothing; had they been taken, the list of
  // sounds below would hold more than the three taps of Begin.
  Tap("tab_magicstone.png");
  Tap(kHeroButton);
  Wait(800);
  EXPECT_TRUE(Sees("summon_window.png") && !Sees(kOk)) << "buttons wait for the summon";
  EXPECT_EQ(SavedStones(), 19);
  Wait(300);
  EXPECT_THAT(TakeSounds(),
              ElementsAre("button1.ogg", "button2.ogg", "button1.ogg", "Magic.ogg", "fire2.ogg"));
  EXPECT_FALSE(Game().IsAnEffectLooping());

  // A copy, because the launch below reads the heroes again and the test compares the saved hero
  // with this one.
  const Human hero = g_pKHERO[0];
  EXPECT_TRUE(Sees(hero.m_strFrame) && Sees(HeroSpeech({hero.m_nType, hero.m_nClassNo})) && Sees("9"));
  Tap(kHeroButton);
  EXPECT_TRUE(Sees(kShortOfStones) && !Sees("talk.png"));

  LaunchToTown();
  EXPECT_EQ(g_nMagicStone, 9);
  EXPECT_EQ(g_nHeroNum, 1);
  EXPECT_EQ(g_pKHERO[0].m_nUID, hero.m_nUID);
  EXPECT_GT(g_pKHERO[0].m_llHP, 0);
  EXPECT_EQ(g_pKHERO[0].m_nHeroMaxLevel, hero.m_nMaxLevel);
  for (const std::string_view button : {"inven.png", "tap_champ.png"}) {
    Tap(button);
    Wait(1000);
  }
  EXPECT_TRUE(Sees(HeroPortrait(hero)));
}

TEST_F(Summons, TheGuideOpensTheHeroTabAndTheSecondHeroArmsItsNextStep) {
  EnterWith(30, [] {
    // Both flags are saved as not yet done. The shop has to open on the hero tab by itself and to
    // save them as done, which the reading of the file afterwards confirms.
    g_bSummonHeroTutorial = g_bCALLSummonHeroTutorial = false;
    SaveTutorialFile();
  });
  EXPECT_TRUE(Sees(kHeroButton) && !Sees("1100won.png"));
  ReadTutorialFile();
  EXPECT_TRUE(g_bSummonHeroTutorial && g_bCALLSummonHeroTutorial);

  for (int heroes = 1; heroes <= 3; ++heroes) {
    // Set again before each summon, so a false afterwards can come from that summon alone; this
    // happens at the second hero, not at the first or third.
    g_bEquipHeroTutorial = true;
    SaveTutorialFile();
    Summon(kHeroButton);
    ReadTutorialFile();
    EXPECT_EQ(g_bEquipHeroTutorial, heroes != 2) << heroes;
  }
  EXPECT_EQ(SavedStones(), 0);
}

TEST_F(Summons, BrowniesWorkInTheTown) {
  Visit(SceneId::kFrontSide);
  // The income without the new brownies, measured before the stones for them are given, so that
  // the difference at the end is theirs alone.
  const std::int64_t before = IncomeOverTenSeconds();
  g_nMagicStone = 20;
  SaveMagic();
  Open(SceneId::kShop);
  Summon(kBrownieButton);
  Open(SceneId::kShop);
  Summon(kBrownieButton);
  const int production = g_pKBRAUNI[0].m_nProduce + g_pKBRAUNI[1].m_nProduce;
  // Makes sure that the two produce something worth measuring; with no production the last check
  // would hold even if they did no work.
  ASSERT_GE(production, 200);

  LaunchToTown();
  EXPECT_EQ(g_nMagicStone, 0);
  EXPECT_EQ(g_nSummonBrauinNum, 2);
  // Each of the ten changes must carry the full production once: two brownies with 200 together
  // add 2000.
  EXPECT_EQ(IncomeOverTenSeconds(), before + 10 * production);
}

TEST_F(Summons, AreRefusedAtTheLimits) {
  EnterWith(10);
  // Raised after the shop has opened, so the limits must be checked when the summon is asked for
  // and not just on entering.
  g_nHeroNum = kMaxHeroes;
  g_nEngineerNum = kMaxWorkers;
  Summon(kHeroButton);
  EXPECT_TRUE(SeesTextWith("hero's inventory is full."));
  Tap(kOk);
  Summon(kBrownieButton);
  EXPECT_TRUE(SeesTextWith("Your Brownies are 1950."));
  EXPECT_EQ(SavedStones(), 10);
}

TEST_F(Summons, OneThatTheTableLacksIsFree) {
  EnterWith(10);
  // With the table emptied, whatever is drawn has no row. Both summons must end without a newcomer
  // or a charge, and the button must be back for another try.
  g_pKHumanICON.fill({});
  Summon(kHeroButton);
  Summon(kBrownieButton);
  EXPECT_TRUE(Sees(kBrownieButton) && !Sees("talk.png"));
  EXPECT_EQ(g_nHeroNum + g_nEngineerNum, 0);
  EXPECT_EQ(g_nMagicStone, 10);
}

TEST_F(Summons, LeavingHalfwayCostsNothingAndEndsTheHum) {
  for (const std::string_view exit : {kHome, kHistory}) {
    EnterWith(10);
    Begin(kHeroButton);
    EXPECT_TRUE(Game().IsAnEffectLooping());
    Tap(exit);
    // Well past the time a summon takes, so a summon that went on after the player left would have
    // taken its stones and added its hero by now.
    Wait(2000);
    EXPECT_FALSE(Game().IsAnEffectLooping()) << exit;
    EXPECT_EQ(SavedStones(), 10);
    EXPECT_EQ(g_nHeroNum, 0);
  }
}

}  // namespace
}  // namespace tavin
