/*
 * Shows one picture at a time in a single sprite and swaps its frame as the player turns the
 * pages. The state behind it is m_nPage: TurnPage changes it, and PageFrame makes a frame name of
 * it, such as 1p.png, to look up in the prologue's atlas.
 */
#include "screens/tutorial_pages.h"

#include <algorithm>

#include "core/flow.h"
#include "core/saves.h"
#include "core/scenes.h"
#include "core/sounds.h"
#include "screens/fitting.h"
#include "screens/prologue.h"

namespace tavin {
namespace {

constexpr int kPageCount = 11;
constexpr float kPageScale = 2.7f;

}  // namespace

KTutorial::KTutorial() : Layer("KTutorial"), m_atlas(KPrologue::LoadAtlas()) {
  g_bReplaceSceneClick = false;
  ReadSoundfile(MissingVolumes::kFull);
  InitTutorial();
}

void KTutorial::InitTutorial() {
  const auto [width, height] = WinSize();
  m_pPage = Add<Sprite>({.at = WinSize().Center(), .z = 1, .scale = kPageScale}, PageFrame());
  // The page must exist by now, since its height as drawn, scale included, is passed on.
  AddStarsBehind(*this, m_pPage->BoundingBox().size.height);

  const Size start = FrameSize("Start_half.png");
  Add<Menu>({.at = {width - start.width, height - 1.5 * start.height}, .z = 7}, "Start_half.png",
            "Start_one.png", [this] { SkipTapped(); });
  Add<Menu>({.at = {FrameSize("left_one.png").width, height / 2}, .z = 7}, "left_one.png", "left_half.png",
            [this] { TurnPage(-1); });
  Add<Menu>({.at = {width - FrameSize("right_half.png").width, height / 2}, .z = 7}, "right_half.png",
            "right_one.png", [this] { TurnPage(1); });
}

// Asked of this atlas alone: the last page shares its name with the logo.
const Frame& KTutorial::PageFrame() const { return m_atlas.Get(Format("%d%s", m_nPage, "p.png")); }

void KTutorial::TurnPage(int by) {
  // On page 11 a step of 1 gives 12, which is cut back to 11. The same picture is then set again,
  // and the button still clicks.
  m_nPage = std::clamp(m_nPage + by, 1, kPageCount);
  // The result of SetFrame decides whether the page is seen.
  m_pPage->SetVisible(m_pPage->SetFrame(PageFrame()));
  CallSmallBtn();
}

void KTutorial::SkipTapped() {
  CallSmallBtn();
  ReplaceScene(SceneId::kFrontSide, kCrossFade);
}

}  // namespace tavin
