/*
 * Buys magic stones and resource packages by tapping through the shop, gives the store's answers
 * by hand, and checks the outcome on the screen and in the save files. A purchase of stones goes
 * from the price button to a question, from its OK to a call to the Java side, and from there to
 * an answer that credits the stones. Resources are paid for in stones and need no answer. Order
 * covers the steps up to the OK and Answer the rest, so a test can put taps, waits or stray
 * answers in between.
 */
#include "core/clock.h"
#include "core/java_part.h"
#include "screens/shop/goods.h"
#include "shop_test.h"

namespace tavin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kFailed = "You failed in purchasing Magic Stone!";
constexpr int kHistoryFields = 7;

class Purchases : public ShopTest {
 protected:
  // Taps the price and agrees to the question. For a pack of stones the purchase then stays open
  // until Answer is called.
  void Order(std::string_view price) {
    Tap(price);
    Tap(kOk);
  }

  // The extra step gives the shop a frame in which to act on the answer; without it the checks
  // that follow would look at the screen as it was before.
  void Answer(bool paid) {
    Game().AnswerPurchase(paid);
    Game().Step();
  }

  // Takes each text on the screen for a line of the history, which works because the history
  // screen draws no other text: with no purchases the result is empty.
  std::vector<Rect> HistoryLines() {
    std::vector<Rect> lines;
    for (const Sighting& sighting : Game().Look()) {
      if (sighting.text) lines.push_back(sighting.box);
    }
    return lines;
  }
};

TEST_F(Purchases, EveryPackIsCreditedExactlyOnce) {
  const std::pair<int, int> packs[]{{1100, 10},   {5500, 50},   {11000, 110},
                                    {33000, 360}, {55000, 650}, {99000, 1260}};
  EnterWith(0);
  // Along the foot and the head of the screen, in 50-point letters.
  const Rect purchases = Find("purchase magicstone : 0 [Last purchase 0-0-0 0:0:0 ]");
  const auto texts = Texts();
  const auto start =
      std::ranges::find_if(texts, [](const std::string& text) { return text.starts_with("[start"); });
  ASSERT_NE(start, texts.end());
  for (const auto& [line, center] :
       {std::pair(purchases, Vec2{960, 50}), std::pair(Find(*start), Vec2{960, 1030})}) {
    EXPECT_LT(Distance(line.Center(), center), 0.5);
    EXPECT_GT(line.size.height, 50);
  }
  int total = 0;
  int count = 0;
  for (const auto& [won, stones] : packs) {
    SCOPED_TRACE(won);
    Tap(Format("%dwon.png", won));
    // Seen twice because the question repeats the picture that already stands in the pack's row.
    EXPECT_EQ(FindAll(Format("magicstone%d.png", stones)).size(), 2) << "in its row and in the question";
    Tap(kOk);
    EXPECT_THAT(TakeCalls(), ElementsAre(Format("BuyMagicStone%d()", won)));
    Wait(2000);
    // Time alone credits nothing: the total is still that of the packs before this one.
    EXPECT_EQ(SavedStones(), total);

    // One answer that counts and three that must not: a repeated success, a late failure, and
    // another success after the message is closed. Each would change the total or the message if
    // the shop did not close the purchase at the first answer.
    Answer(true);
    const DateTimeFileRecord now = Common::LocalTime();
    Answer(true);
    Answer(false);
    EXPECT_TRUE(Sees(Format("You purchased %d Magic Stones!", stones)));
    Tap(kOk);
    Answer(true);

    total += stones;
    EXPECT_EQ(SavedStones(), total);
    EXPECT_TRUE(Sees(WithCommas(total)));
    EXPECT_TRUE(SeesTextWith(StonesAndTime(" : %d [last purchase %d-%d-%d %d:%d:%d ]", total, now)));
    EXPECT_EQ(Saved("LastPurchaseTime.txt").at(5), now.m_nSecond);
    // Here count is still the number of earlier purchases, and so the index of this one's record;
    // the next line raises it. For the second pack, count is 1, so the stones are at index 7, and
    // Purchase.txt then holds 60 and 2.
    EXPECT_EQ(Saved("MagicHistory.txt").at(count * kHistoryFields), stones);
    EXPECT_THAT(Saved("Purchase.txt"), ElementsAre(total, ++count));
  }
  Tap(kHome);
  WaitForScene("KMainStage");
  // The sum of the six packs: 10 + 50 + 110 + 360 + 650 + 1260.
  EXPECT_EQ(g_nMagicStone, 2440);
}

TEST_F(Purchases, FailedAndStrayAnswersCreditNothing) {
  EnterWith(3);
  Order("5500won.png");
  // Calls the success handler directly, with a pack other than the one on order. The order must
  // stay open, so that the failure that follows still reaches it.
  OnPurchaseSuccess(0);
  Wait(100);
  EXPECT_FALSE(Sees(kOk)) << "that answer was for another pack";
  Answer(false);
  EXPECT_TRUE(Sees(kFailed));
  Answer(true);
  Tap(kOk);

  // The same pack again, answered before the player has agreed to buy it.
  TakeCalls();
  // Here the question is open but not yet agreed to, so neither answer may close it, and after No
  // nothing is left for a success to credit.
  Tap("5500won.png");
  Answer(true);
  Answer(false);
  EXPECT_TRUE(Sees("Do you want to purchase a magic stone?"));
  Tap(kNo);
  Answer(true);

  EXPECT_THAT(TakeCalls(), IsEmpty());
  EXPECT_TRUE(Sees(kHome) && Sees("5500won.png") && !Sees(kOk));
  EXPECT_EQ(SavedStones(), 3);
  EXPECT_THAT(Saved("Purchase.txt"), ElementsAre(0, 0));
}

// While an order is open, Home, the history and the tabs must not react. The taps go to places
// noted beforehand, so the test does not need the buttons to be found during the wait.
TEST_F(Purchases, ThePlayerCannotLeaveBeforeDelivery) {
  EnterWith(0);
  const Vec2 home = Find(kHome).Center();
  const Vec2 history = Find(kHistory).Center();
  Order("1100won.png");
  Tap(home);
  Tap(history);
  Tap("tab_champ.png");
  EXPECT_FALSE(Sees("summon_window.png"));

  // Not even when the finger lifts between the store's answer and the shop's next frame.
  Game().Down(0, history);
  // The answer arrives between the press and the release, with no step of the test's own in
  // between. The release must not open the history, yet the stones are already saved.
  Game().AnswerPurchase(true);
  Game().Up(0);
  ASSERT_EQ(SceneName(), "KShop");
  EXPECT_EQ(SavedStones(), 10);

  Tap(history);
  WaitForScene("PurchaseList");
  EXPECT_TRUE(SeesTextWith("magicstone : 10 [ 2023-11-1"));
}

// A purchase whose call fails must end like one that the store refused. Otherwise the player would
// wait for an answer that never comes, with Home and the history locked.
TEST_F(Purchases, OneThatCannotStartFailsAndFreesThePlayer) {
  EnterWith(0);
  Game().BreakJava();
  Order("1100won.png");
  EXPECT_TRUE(Sees(kFailed));
  Tap(kOk);
  EXPECT_TRUE(Sees(kHome));
  Tap(kHistory);
  WaitForScene("PurchaseList");
}

TEST_F(Purchases, PastTheThousandthTheyAreCountedButNotListed) {
  EnterWith(0, [] {
    // With 999 purchases counted, the next one takes the record at index 999, the last of a
    // thousand. The one after it raises the count to 1001 and the stones to 60 but leaves the
    // history file as it was.
    g_nPurchaseCount = 999;
    SavePurchase();
  });
  Order("1100won.png");
  Answer(true);
  Tap(kOk);
  const std::vector<std::int32_t> full = Saved("MagicHistory.txt");
  EXPECT_EQ(full.at(999 * kHistoryFields), 10);

  Order("5500won.png");
  Answer(true);
  EXPECT_EQ(SavedStones(), 60);
  EXPECT_THAT(Saved("Purchase.txt"), ElementsAre(60, 1001));
  EXPECT_EQ(Saved("MagicHistory.txt"), full);
}

TEST_F(Purchases, TheHistoryListsTheFirstFiftyInTwoColumnsWithoutGaps) {
  Visit(SceneId::kPurchaseHistory);
  EXPECT_THAT(HistoryLines(), IsEmpty());

  // Fills just the even places from 2 to 120, leaving empty records between them. The list has to
  // skip those, and to stop after 50 of the 60 purchases.
  for (int purchase = 1; purchase <= 60; ++purchase)
    g_pMagicStoneData[2 * purchase] = {{2024, 3, 5, 9, 7, 2}, purchase};
  SavePurchasehistory(0);
  Open(SceneId::kPurchaseHistory);
  EXPECT_EQ(HistoryLines().size(), 50);
  // The ends of both columns: 25 lines run from 900 down to 180, 30 units apart, and the 26th
  // starts again at the top of the right column.
  const std::pair<int, Vec2> places[]{
      {1, {604.7, 900}}, {25, {604.7, 180}}, {26, {1280, 900}}, {50, {1280, 180}}};
  for (const auto& [purchase, place] : places) {
    EXPECT_LT(Distance(Find(Format("magicstone : %d [ 2024-3-5 9:7:2 ]", purchase)).Center(), place), 0.1)
        << purchase;
  }
  Tap("shop.png");
  EXPECT_EQ(SceneName(), "KShop");
}

TEST_F(Purchases, ResourcePackagesNeedTheirFullPrice) {
  const std::pair<int, std::int64_t> packages[]{
      {1, 100'000}, {50, 5'000'000}, {100, 11'000'000}, {150, 18'000'000}, {200, 26'000'000}};
  for (const auto& [stones, amount] : packages) {
    SCOPED_TRACE(stones);
    const std::string button = Format("button_buy_magicstone%d.png", stones);
    // Enough for one package and one stone short of a second: for the 50-stone package the player
    // enters with 99, pays 50 and is refused with 49.
    EnterWith(2 * stones - 1);
    Tap("tab_resources.png");
    std::vector<std::int64_t> expected = Saved<std::int64_t>("Resource.txt");
    for (int resource = 0; resource < 3; ++resource) expected[resource] += amount;

    Tap(button);
    EXPECT_FALSE(Sees(button) || Sees(kHome));
    // Declining comes first, so that the totals checked below also show that No neither took
    // stones nor gave resources.
    Tap(kNo);
    Order(button);
    EXPECT_TRUE(Sees("You purchased resources.") && Sees(WithCommas(expected[0])));
    EXPECT_EQ(FindAll(Format("resources%d.png", amount)).size(), 2);
    Tap(kOk);

    Tap(button);
    EXPECT_TRUE(Sees(kShortOfStones));
    Tap(kOk);
    EXPECT_EQ(SavedStones(), stones - 1);
    EXPECT_EQ(Saved<std::int64_t>("Resource.txt"), expected);
  }

  // The exact price is enough: 200 stones buy the package for 200 and leave none.
  EnterWith(200);
  Tap("tab_resources.png");
  Order("button_buy_magicstone200.png");
  EXPECT_EQ(SavedStones(), 0);
}

// The screen is dimmed over everything but the stones that the shop takes, and their counter.
TEST_F(Purchases, TheDimmerLiesOverAllTheCountersButTheStones) {
  // Each counter gets a different value so that its text can be found by itself; the stones appear
  // with a comma, as "1,234".
  EnterWith(1234, [] {
    g_llTotalEther = 5;
    g_llTotalANU = 6;
    g_llTotalQuark = 7;
    SaveResourcefile();
  });
  const std::vector<Sighting> seen = OnScreen();
  const auto depth = [&](std::string_view name) {
    const auto found = std::ranges::find_if(
        seen, [&](const Sighting& sighting) { return sighting.frame == name || sighting.text == name; });
    EXPECT_NE(found, seen.end()) << name;
    return found - seen.begin();
  };
  const auto dimmer = depth("back_opacity50.png");
  for (const std::string_view under :
       {"5", "6", "7", "magicstone2.png", "ether7.png", "anu7.png", "quaq7.png"}) {
    EXPECT_LT(depth(under), dimmer) << under;
  }
  EXPECT_GT(depth("1,234"), dimmer);
}

}  // namespace
}  // namespace tavin
