/*
 * Lays out the settings screen and ties its controls to the stored volumes and to scene changes.
 * The volumes are read first, then each row puts its marker at the step that matches its volume. A
 * tap on a step writes straight through to the volume, moves the marker and saves, so there is
 * nothing to confirm on leaving.
 */
#include "screens/settings.h"

#include <algorithm>
#include <cmath>

#include "core/flow.h"
#include "core/progress.h"
#include "core/saves.h"
#include "core/scenes.h"
#include "core/sounds.h"

namespace tavin {
namespace {

constexpr int kLoudestStep = 4;
constexpr float kVolumePerStep = 0.25f;

// The panel's picture shows the steps; their buttons are clear areas laid over it, which its middle lies
// halfway between.
constexpr float kPanelAboveCenter = 152.5f;
// The x of step 0; with the spacing below, step 4 lies at 703 + 4 * 245 = 1683.
constexpr int kFirstStepX = 703;
constexpr int kStepSpacing = 245;

constexpr float kStoryButtonY = 130;
constexpr float kStoryButtonFromCenter = 250;

}  // namespace

int VolumeStep(float volume) {
  // A volume of 0.3 gives 1.2, which rounds up to step 2. The clamp keeps a volume above 1 or
  // below 0 on the panel.
  return std::clamp(static_cast<int>(std::ceil(volume / kVolumePerStep)), 0, kLoudestStep);
}

KSetting::KSetting() : Layer("KSetting") {
  g_bOnReplace = g_bReplaceSceneClick = false;
  LoadAtlas("SettingUI.plist");
  LoadAtlas("PLANET_ICON.plist");
  // Comes before the rows are built, because their markers are placed by the volumes.
  ReadSoundfile(MissingVolumes::kKeep);

  const auto [width, height] = WinSize();
  Add<Sprite>({.at = WinSize().Center(), .z = 1, .scale = 1000}, "setting_back.png");
  Add<Sprite>({.at = {width / 2, 0}, .z = 2, .anchor = Vec2{0.5, 0}}, "newsettingbottom.png");
  const float middle = height / 2;
  const auto* panel =
      Add<Sprite>({.at = {width / 2, middle + kPanelAboveCenter}, .z = 2}, "setting_sound.png");
  Add<Sprite>({.at = {width / 2, height}, .z = 2, .anchor = Vec2{0.5, 1}}, "setting_top_bar.png");
  InitButtons();

  const float rowBase = middle + FrameSize("setting_button_prologue.png").height;
  // Both rows share a base, so this one lies half the panel's height plus 45 above the other.
  InitVolumeRow(rowBase + panel->Height() / 2 - 15, g_fBGMVolume);
  InitVolumeRow(rowBase - 60, g_fSoundVolume);
}

void KSetting::InitButtons() {
  const auto [width, height] = WinSize();
  const Size home = FrameSize("home_main50.png");
  Add<Menu>({.at = {width - home.width, height - home.height / 2 - 4}, .z = 7}, "home_main50.png",
            "home_main.png", [this] { HomeClick(); });
  const float y = kStoryButtonY;
  Add<Menu>({.at = {width / 2 - kStoryButtonFromCenter, y}, .z = 7}, "setting_button_prologue.png",
            [this] { PrologueClick(); });

  const Placement ending{.at = {width / 2 + kStoryButtonFromCenter, y}, .z = 10};
  if (g_nCurBoundaryLevel >= kEndingLevel) {
    Add<Menu>(ending, "setting_button_ending_enable.png", [this] { EndingClick(); });
  } else {
    // A plain sprite in the same place, with no callback to start the ending.
    Add<Sprite>(ending, "setting_button_ending_disable.png");
  }
}

// A new music volume is only stored: it is heard when the planet next starts its theme.
void KSetting::InitVolumeRow(float y, float& volume) {
  const auto placeOf = [y](int step) { return Vec2{kFirstStepX + kStepSpacing * step, y}; };
  // A volume between two steps is only shown rounded up: 0.3 is marked at step 2 but stays 0.3
  // until a step is tapped.
  auto* marker = Add<Sprite>({.at = placeOf(VolumeStep(volume)), .z = 10}, "setting_greenlite.png");
  for (int step = 0; step <= kLoudestStep; ++step) {
    const Vec2 place = placeOf(step);
    // `volume` is held by reference and must outlive the buttons, which the globals passed in do.
    // The place and step are copied, as they change with each turn of the loop.
    Add<Menu>({.at = place, .z = 7}, "opacity0_66x66.png", [&volume, marker, place, step] {
      CallBigBtn();
      volume = static_cast<float>(step) * kVolumePerStep;
      marker->SetPosition(place);
      SaveSoundfile();
    });
  }
}

void KSetting::HomeClick() {
  StopSound();
  CallSmallBtn();
  ReplaceScene(HomeSide());
}

void KSetting::PrologueClick() {
  CallBigBtn();
  ReplaceScene(SceneId::kPrologue);
}

void KSetting::EndingClick() {
  CallBigBtn();
  ReplaceScene(SceneId::kEnding, kCrossFade);
}

}  // namespace tavin
