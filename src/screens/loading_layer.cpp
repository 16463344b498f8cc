#include "screens/loading_layer.h"

#include <array>
#include <span>

#include "core/clock.h"
#include "core/flow.h"
#include "core/progress.h"
#include "core/saves.h"
#include "core/scenes.h"
#include "core/sounds.h"

namespace tavin {
namespace {

constexpr int kShowMilliseconds = 3000;

// The scenes that follow, whose pictures are decoded and uploaded while the logo shows: the story, the planet
// that every run comes to, and the field that every battle is fought on.
constexpr std::array kFirstRunScenes{SceneId::kPrologue, SceneId::kFrontSide, SceneId::kNigrumField};
constexpr std::array kReturningScenes{SceneId::kFrontSide, SceneId::kNigrumField};

}  // namespace

std::unique_ptr<Scene> LoadingLayer::scene() { return SceneOf<LoadingLayer>(); }

LoadingLayer::LoadingLayer() : Layer("LoadingLayer"), m_nStartTime(Common::GetCurrentTime()) {
  g_bReplaceSceneClick = false;
  const auto [width, height] = WinSize();

  auto* icons = Add<BatchNode>({.z = 5}, "PLANET_ICON.plist");
  icons->Add<Sprite>({.at = {width / 2, height / 2 - height / 10}, .z = 5, .scale = 4.5f},
                     icons->Frames().Get("11p.png"));
  Add<Label>({.at = {width - width / 8, height / 2.5f}, .z = 300}, "TAVIN", TextStyle{.size = 70});
  Add<Label>({.at = {width - width / 8, height / 8}, .z = 50}, "Brenmoor games", TextStyle{.size = 40});

  ReadProvisionFile();
  for (const SceneId next :
       g_bFirstSettingUser ? std::span<const SceneId>(kFirstRunScenes) : kReturningScenes) {
    LoadPicturesAhead(next);
  }
  LoadEffectsAhead();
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
