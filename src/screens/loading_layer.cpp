#include "screens/loading_layer.h"

#include "core/clock.h"
#include "core/flow.h"
#include "core/progress.h"
#include "core/saves.h"
#include "core/scenes.h"

namespace tavin {
namespace {

constexpr int kShowMilliseconds = 3000;

}  // namespace

std::unique_ptr<Scene> LoadingLayer::scene() { return SceneOf<LoadingLayer>(); }

LoadingLayer::LoadingLayer() : FittedLayer("LoadingLayer"), m_nStartTime(Common::GetCurrentTime()) {
  g_bReplaceSceneClick = false;
  const auto [width, height] = LayoutSize();

  auto* icons = Add<BatchNode>({.z = 5}, "PLANET_ICON.plist");
  icons->Add<Sprite>({.at = {width / 2, height / 2 - height / 10}, .z = 5, .scale = 4.5f},
                     icons->Frames().Get("11p.png"));
  Add<Label>({.at = {width - width / 8, height / 2.5f}, .z = 300}, "TAVIN", TextStyle{.size = 70});
  Add<Label>({.at = {width - width / 8, height / 8}, .z = 50}, "Brenmoor games", TextStyle{.size = 40});

  ReadProvisionFile();
  ScheduleUpdate();
}

void LoadingLayer::BackKeyPressed() { Director::Get().End(); }

void LoadingLayer::Update() {
  if (Common::Since(m_nStartTime) <= kShowMilliseconds) return;
  if (g_bFirstSettingUser) g_bPickTileTutorial = false;
  g_bReplaceSceneClick = true;
  ReplaceScene(g_bFirstSettingUser ? SceneId::kPrologue : SceneId::kFrontSide);
}

}  // namespace tavin
