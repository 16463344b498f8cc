#include "core/clock.h"
#include "core/engine.h"
#include "screen_test.h"
#include "support/town_player.h"

namespace tavin {
namespace {

using testing::ElementsAre;
using testing::IsSubsetOf;
using FirstRun = ScreenTest;

TEST_F(FirstRun, LeadsThroughStoryTermsAndPagesOnlyOnce) {
  Launch();
  WaitForScene("KPrologue");
  EXPECT_THAT(Saved<float>("Sound.txt"), ElementsAre(1, 1));
  EXPECT_LT(Find("prologue_text1.png").Center().y, 20);
  Wait(5000);
  EXPECT_NEAR(Find("prologue_text1.png").Center().y, 540, 0.1);
  Tap("Left_a.png");
  EXPECT_TRUE(Sees("prologue2.jpg") && Sees("prologue_text2.png") && !Sees("prologue_text1.png"));
  Tap("Left_a.png");

  ASSERT_EQ(SceneName(), "StipulationLayer");
  const DateTimeFileRecord now = Common::LocalTime();
  EXPECT_THAT(Saved("StartGameTime.txt"),
              ElementsAre(now.m_nYear, now.m_nMonth, now.m_nDay, now.m_nHour, now.m_nMinute, now.m_nSecond));
  EXPECT_FALSE(ReadSave("TavinProvision.txt"));
  // The terms wrap in a box from 40 units in to the right edge, and keep to its left side.
  const Rect terms = Find(Texts().at(0));
  EXPECT_NEAR(terms.Left(), 40, 0.5);
  EXPECT_LE(terms.Right(), 1920);
  Tap("terms_button_o.png");
  EXPECT_TRUE(Sees("terms_check_enable.png") && !Sees("terms_check_disable.png"));
  Tap("terms_button_o.png");
  EXPECT_THAT(TakeSounds(), ElementsAre("button1.ogg", "button2.ogg", "button1.ogg"));
  EXPECT_EQ(ReadSave("TavinProvision.txt"), std::string("ok", 3));

  WaitForScene("KTutorial", 200);
  Tap("Start_half.png");
  WaitForScene("KMainStage");

  Launch();
  WaitForScene("KMainStage", 3200);
}

// The loading screen loads the pictures of the scenes that are sure to follow, so that their first frames
// wait for none.
TEST_F(FirstRun, FindsThePicturesOfTheStoryAndThePlanetLoadedByTheLoadingScreen) {
  Launch();
  const std::set<std::string> loaded = LoadedPictures();
  WaitForScene("KPrologue");
  EXPECT_THAT(DrawnPictures(), IsSubsetOf(loaded));
  Tap("Left_a.png");
  EXPECT_THAT(DrawnPictures(), IsSubsetOf(loaded));
  Tap("Left_a.png");
  Tap("terms_button_o.png");
  Tap("terms_button_o.png");
  WaitForScene("KTutorial", 200);
  EXPECT_THAT(DrawnPictures(), IsSubsetOf(loaded));
  Tap("Start_half.png");
  WaitForScene("KMainStage");
  EXPECT_THAT(DrawnPictures(), IsSubsetOf(loaded));
}

class ReturningPlayer : public testing::Test, public TownPlayer {};

// The town loads the shop's one sheet of its own, so that the bar's shop button opens a shop whose first
// frame waits for no picture.
TEST_F(ReturningPlayer, FindsTheShopsPicturesLoadedByTheTown) {
  PrepareReturningPlayer();
  LaunchToTown();
  const std::set<std::string> loaded = LoadedPictures();
  TapBarButton("shop.png");
  WaitForScene("KShop");
  EXPECT_THAT(DrawnPictures(), IsSubsetOf(loaded));
}

TEST_F(FirstRun, StartsOverWhenTheTermsWereNotAgreed) {
  Launch();
  WaitForScene("KPrologue");
  Tap("Left_a.png");
  Tap("Left_a.png");
  Wait(5000);
  EXPECT_EQ(SceneName(), "StipulationLayer");

  Launch();
  WaitForScene("KPrologue");
}

TEST_F(FirstRun, PagesStopAtBothEndsAndTheLastIsNotTheLogo) {
  Visit(SceneId::kTutorialPages);
  Tap("left_one.png");
  const Rect firstPage = Find("1p.png");
  for (int page = 2; page <= 11; ++page) {
    Tap("right_half.png");
    EXPECT_EQ(Find(Format("%dp.png", page)), firstPage) << page;
  }
  Tap("right_half.png");
  EXPECT_TRUE(Sees("11p.png"));
  Tap("left_one.png");
  EXPECT_TRUE(Sees("10p.png") && !Sees("11p.png"));
  EXPECT_EQ(TakeSounds().size(), 13);
}

}  // namespace
}  // namespace tavin
