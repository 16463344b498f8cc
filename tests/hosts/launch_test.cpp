// From launch to the end of the loading screen, and the lifecycle around it.
#include <gtest/gtest.h>

#include "core/flow.h"
#include "support/player.h"

namespace tavin {
namespace {

using namespace std::string_view_literals;

class LaunchTest : public testing::Test, public Player {};

TEST_F(LaunchTest, TheAgreementDecidesWhatFollowsThreeSecondsOfLogo) {
  struct Case {
    std::optional<std::string_view> agreement;
    std::string_view next;
  };
  // The case without a file must come first, as the later ones leave theirs in the save folder.
  // The sv suffix keeps the zero byte in the text.
  for (const auto& [agreement, next] :
       {Case{{}, "KPrologue"}, Case{"ok\0"sv, "KMainStage"}, Case{"no\0"sv, "KPrologue"}}) {
    if (agreement) WriteSave("TavinProvision.txt", *agreement);
    Launch();
    Wait(3000);
    EXPECT_TRUE(Sees("11p.png") && Sees("TAVIN") && Sees("Brenmoor games"));
    // One step beyond 3000 ms is what changes the scene.
    Game().Step();
    EXPECT_EQ(SceneName(), next);
  }
}

TEST_F(LaunchTest, TheThreeSecondsHoldAcrossTheClocksWrap) {
  // The low 32 bits start 1500 below the largest signed value, so a clock cut to 32 bits turns
  // negative halfway through the logo.
  Options().startTime = (std::int64_t{400} << 32) + std::numeric_limits<std::int32_t>::max() - 1500;
  Launch();
  Wait(3000);
  EXPECT_EQ(SceneName(), "LoadingLayer");
  Game().Step();
  EXPECT_EQ(SceneName(), "KPrologue");
}

TEST_F(LaunchTest, TheWidthIsFixedAndTheHeightFollowsTheScreen) {
  // The height is scaled like the width: 1080 * 1920 / 2400 = 864, and 1080 * 1920 / 1440 = 1440.
  for (const auto& [screen, layout] :
       {std::pair<Size, Size>{{2400, 1080}, {1920, 864}}, {{1440, 1080}, {1920, 1440}}}) {
    Options().size = screen;
    Launch();
    EXPECT_EQ(WinSize(), layout);
    EXPECT_EQ(g_fVisibleWidth, 1920);
    EXPECT_EQ(g_fWidthRate, 1);
  }
}

TEST_F(LaunchTest, TheBackgroundStopsFramesAndInputButNotTheClock) {
  Launch();
  Game().Background();
  Back();
  Wait(5000);
  EXPECT_FALSE(Game().HasEnded());
  EXPECT_EQ(SceneName(), "LoadingLayer");
  Game().Foreground();
  // The five seconds spent in the background count towards the logo's three, so the scene has
  // changed by the time Foreground returns.
  EXPECT_EQ(SceneName(), "KPrologue");
}

}  // namespace
}  // namespace tavin
