/*
 * Shows the terms, waits for the OK button, records the consent and moves on to the tutorial
 * pages. The constructor loads the volumes, builds the screen and starts the updates. A tap
 * doesn't change the scene by itself: it stores its time in m_agreedAt, and Update leaves once the
 * tick has been in view for a moment.
 */
#include "screens/terms.h"

#include "core/clock.h"
#include "core/flow.h"
#include "core/saves.h"
#include "core/scenes.h"
#include "core/sounds.h"

namespace tavin {
namespace {

constexpr std::string_view kTerms =
    "1.The company provides service when users agree to use this service. Some of specific service provided "
    "can be charged. 2.The company run a classified ad to maintain it's service, and users agree with it. 3: "
    "If users change their devices or delete the game, contents, which users purchase, will be deleted, so "
    "do not delete the game or change your devices. If users lose every contents they purchase in "
    "consequence of deleting the game, the company hold no liability for that.";

// Just long enough to see the tick appear.
constexpr int kLeaveDelayMs = 100;

}  // namespace

StipulationLayer::StipulationLayer() : Layer("StipulationLayer") {
  ReadSoundfile(MissingVolumes::kFull);
  InitProvision();
  ScheduleUpdate();
}

void StipulationLayer::InitProvision() {
  LoadAtlas("SettingUI.plist");
  const auto [width, height] = WinSize();
  Add<Sprite>({.at = WinSize().Center(), .z = 1, .scale = 1000}, "setting_back.png");
  Add<Sprite>({.at = {width / 2, height}, .z = 2, .anchor = Vec2{0.5, 1}}, "terms_top_bar.png");
  Add<Sprite>({.at = {width / 2, 0}, .z = 2, .anchor = Vec2{0.5, 0}}, "terms_bottom_bar.png");

  const Size button = FrameSize("terms_button_o.png");
  Add<Menu>({.at = {width - button.width, button.height / 2}, .z = 7}, "terms_button_o.png",
            [this] { OKClick(); });
  // Half a picture's height plus 40 stands both ticks on the same line, whatever their sizes.
  const auto addCheck = [this](std::string_view frame, int z, bool visible) {
    return Add<Sprite>({.at = {140, FrameSize(frame).height / 2 + 40}, .z = z, .visible = visible}, frame);
  };
  m_pCheckEnabled = addCheck("terms_check_enable.png", 110, false);
  m_pCheckDisabled = addCheck("terms_check_disable.png", 20, true);

  // The box is 40 narrower than the screen and its middle is moved 20 to the right, so the margin
  // of 40 lies on the left.
  Add<Label>({.at = {width / 2 + 20, height / 2}, .z = 10}, kTerms,
             TextStyle{.size = 45, .box = {width - 40, height - 200}, .align = TextAlign::kLeft});
  SaveStartTime();
}

void StipulationLayer::OKClick() {
  // Only the first tap counts. A later one would start the delay again and repeat the save.
  if (m_agreedAt) return;
  m_agreedAt = Common::GetCurrentTime();
  m_pCheckEnabled->Show();
  m_pCheckDisabled->Hide();
  CallSmallBtn();
  SaveProvisionAgree();
  g_nStageLevel = 1;
}

void StipulationLayer::Update() {
  // Empty means not agreed yet. A tap at 5000 leaves on the first update that reads 5101 or later.
  if (m_agreedAt && Common::Since(*m_agreedAt) > kLeaveDelayMs) ReplaceScene(SceneId::kTutorialPages);
}

}  // namespace tavin
