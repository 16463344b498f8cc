/*
 * Sets the volumes by tapping the steps of the two rows, and follows the buttons that lead from
 * the settings to the town, the prologue and the ending. MusicStep and EffectStep give both the
 * place to tap and the place where the marker must then stand. Sound.txt holds the effects' volume
 * first and the music's second, and is written at the tap, while the tap itself is still heard at
 * the old volume.
 */
#include "screens/settings.h"

#include "core/flow.h"
#include "core/progress.h"
#include "screen_test.h"

namespace tavin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Settings = ScreenTest;

// Above the window's middle by the panel's and the prologue button's heights, on any window.
float PrologueHeight() { return FrameSize("setting_button_prologue.png").height; }
// Steps run from 0 to 4, a quarter of the volume each: step 2 lies at x = 703 + 490 = 1193 and
// means 0.5. The height is reckoned from the window's middle, x from its left edge.
Vec2 MusicStep(int step) {
  return {703 + 245 * step,
          WinSize().height / 2 + FrameSize("setting_sound.png").height / 2 + PrologueHeight() - 15};
}
Vec2 EffectStep(int step) { return {703 + 245 * step, WinSize().height / 2 + PrologueHeight() - 60}; }

// A volume between two steps takes the higher one, so 0.01 is not shown as off; an exact quarter
// keeps its own step, and a negative volume counts as 0.
TEST(VolumeStep, RoundsUpToTheNextQuarter) {
  const std::pair<float, int> cases[]{{-1, 0},   {0, 0},     {0.01f, 1}, {0.25f, 1},
                                      {0.3f, 2}, {0.75f, 3}, {0.8f, 4}};
  for (const auto& [volume, step] : cases) EXPECT_EQ(VolumeStep(volume), step) << volume;
}

TEST_F(Settings, VolumesAreSavedMarkedAndHeard) {
  Visit(SceneId::kSettings);
  Tap(MusicStep(2));
  EXPECT_THAT(Saved<float>("Sound.txt"), ElementsAre(1, 0.5));
  Tap(EffectStep(1));
  EXPECT_EQ(Game().EffectsVolume(), 1) << "the tap itself still sounds at the old volume";
  const std::vector<Rect> markers = FindAll("setting_greenlite.png");
  ASSERT_EQ(markers.size(), 2);
  EXPECT_EQ(markers[0].Center(), MusicStep(2));
  EXPECT_EQ(markers[1].Center(), EffectStep(1));

  Tap("home_main50.png");
  WaitForScene("KMainStage");
  Wait(100);
  EXPECT_EQ(Game().EffectsVolume(), 0.25);
  EXPECT_EQ(Game().MusicVolume(), 0.5);

  // A new launch has to take the volumes from the file, so equal markers show that they were saved
  // and not just remembered.
  LaunchToTown();
  Tap("setting.png");
  WaitForScene("KSetting");
  EXPECT_EQ(FindAll("setting_greenlite.png"), markers);
}

// On a flat window the rows stand where they do on any other, and the top bar is drawn thin enough to leave
// the music row's sockets and marker clear.
TEST_F(Settings, OnAFlatWindowTheRowsKeepTheirPlacesClearOfTheTopBar) {
  Options().size = {2400, 1080};
  Visit(SceneId::kSettings);
  Tap(MusicStep(4));
  Tap(EffectStep(0));
  const std::vector<Rect> markers = FindAll("setting_greenlite.png");
  ASSERT_EQ(markers.size(), 2);
  EXPECT_EQ(markers[0].Center(), MusicStep(4));
  EXPECT_EQ(markers[1].Center(), EffectStep(0));
  EXPECT_THAT(Saved<float>("Sound.txt"), ElementsAre(0, 1));
  // The marker's upper edge against the bar's lower one, as heights grow upwards.
  EXPECT_LE(markers[0].Top(), Find("setting_top_bar.png").origin.y);
}

TEST_F(Settings, OffMeansSilence) {
  Visit(SceneId::kSettings);
  Tap(EffectStep(0));
  // Switching the effects off is the last thing heard: the taps on the music row and Home that
  // follow add no sound.
  EXPECT_THAT(TakeSounds(), ElementsAre("button2.ogg"));
  Tap(MusicStep(0));
  Tap("home_main50.png");
  WaitForScene("KMainStage");
  Wait(1000);
  EXPECT_THAT(TakeSounds(), IsEmpty());
}

TEST_F(Settings, TheEndingMustBeEarned) {
  // Being at kLastLevel is not enough: the button shows its disabled picture and a tap on it leads
  // nowhere. At kEndingLevel it opens the ending.
  Visit(SceneId::kSettings, [] { g_nCurBoundaryLevel = kLastLevel; });
  Tap("setting_button_ending_disable.png");
  EXPECT_EQ(SceneName(), "KSetting");

  Visit(SceneId::kSettings, [] { g_nCurBoundaryLevel = kEndingLevel; });
  Tap("setting_button_ending_enable.png");
  WaitForScene("Ending");
}

TEST_F(Settings, HomeLeadsToThePlayersSideButThePrologueAlwaysToTheFront) {
  const auto fromTheBack = [] { g_bBackSide = true; };
  Visit(SceneId::kSettings, fromTheBack);
  Tap("home_main50.png");
  EXPECT_EQ(SceneName(), "KBackSide");

  Visit(SceneId::kSettings, fromTheBack);
  // A returning player passes the prologue's two pages and lands in the front town, although
  // g_bBackSide was set on entering.
  Tap("setting_button_prologue.png");
  Tap("Left_a.png");
  Tap("Left_a.png");
  EXPECT_EQ(SceneName(), "KMainStage");
}

}  // namespace
}  // namespace tavin
