#include "screens/prologue.h"

#include <algorithm>
#include <array>

#include "core/flow.h"
#include "core/saves.h"
#include "core/scenes.h"
#include "core/sounds.h"
#include "screens/fitting.h"

namespace tavin {
namespace {

constexpr float kTextScale = 1.3f;
constexpr float kTextRiseSeconds = 5;
constexpr std::array kPagePictures{"prologue.jpg", "prologue2.jpg"};

}  // namespace

KPrologue::KPrologue() : Layer("KPrologue") {
  g_bReplaceSceneClick = false;
  ReadSoundfile(MissingVolumes::kFull);
  InitPrologue();
}

const Atlas& KPrologue::LoadAtlas() { return engine::LoadAtlas("Prologue.plist"); }

void KPrologue::LoadPictures() {
  LoadAtlas();
  for (const char* page : kPagePictures) LoadPicture(page);
}

void KPrologue::InitPrologue() {
  LoadAtlas();
  m_pPage = Add<Node>({.z = 1});
  ShowPage(kPagePictures[0], "prologue_text1.png");

  const auto [width, height] = WinSize();
  const Size button = FrameSize("Left_a.png");
  const float x = width - button.width;
  Add<Menu>({.at = {x, height - 1.5 * button.height}, .z = 7}, "Left_a.png", "Left_b.png",
            [this] { SkipTapped(); });
  Add<Label>({.at = {x, height - button.height / 2}, .z = 20}, "NEXT", TextStyle{.size = 50});
}

void KPrologue::ShowPage(std::string_view picture, std::string_view text) {
  const Vec2 center = WinSize().Center();
  m_pPage->RemoveAllChildren();
  // On a tall screen the picture keeps its sides and stands on the bottom edge.
  const Frame& frame = LoadPicture(picture);
  const float scale = frame.texture ? WinSize().width / frame.size.width : 1;
  const float height = scale * frame.size.height;
  m_pPage->Add<Sprite>({.at = {center.x, std::min(center.y, height / 2)}, .scale = scale}, frame);
  AddStarsBehind(*m_pPage, height);
  m_pPage->Add<Sprite>({.at = {center.x, 0}, .scale = kTextScale}, text)
      ->Run(MoveTo(kTextRiseSeconds, center));
}

void KPrologue::SkipTapped() {
  if (m_bSecondPage) {
    CallBigBtn();
    ReplaceScene(g_bFirstSettingUser ? SceneId::kTerms : SceneId::kFrontSide);
    return;
  }
  m_bSecondPage = true;
  ShowPage(kPagePictures[1], "prologue_text2.png");
  CallSmallBtn();
}

}  // namespace tavin
