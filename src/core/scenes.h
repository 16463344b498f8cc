// The scene switch. Screens don't know each other: they ask for the next one by id.
#pragma once

#include <functional>
#include <memory>

#include "engine/director.h"

namespace tavin {

enum class SceneId {
  kLoading,
  kPrologue,
  kTerms,
  kTutorialPages,
  kFrontSide,
  kBackSide,
  kNigrumField,
  kBossField,
  kShop,
  kPurchaseHistory,
  kPictureBook,
  kSettings,
  kEnding,
};

inline constexpr engine::Transition kCrossFade{engine::Transition::Kind::kCrossFade, 1.0f};
inline constexpr engine::Transition kFade{engine::Transition::Kind::kFade, 1.5f};

using SceneFactory = std::function<std::unique_ptr<engine::Scene>(SceneId)>;
using PictureLoader = std::function<void(SceneId)>;
// The application ties each id to its scene function, and to the pictures that the scene loads as it is
// built.
void SetSceneFactory(SceneFactory factory, PictureLoader pictures);

// Builds the scene at once, while the old one still exists.
void ReplaceScene(SceneId id, engine::Transition transition = {});

// Loads the pictures of a scene that is sure to come, so that they are decoded and uploaded while an earlier
// scene shows and its first frame waits for none. They are those that the scene would load.
void LoadPicturesAhead(SceneId id);

// The planet side that the player came from.
SceneId HomeSide();

// The scene of a screen that is one layer.
template <typename LayerType>
std::unique_ptr<engine::Scene> SceneOf() {
  auto scene = std::make_unique<engine::Scene>();
  scene->Add<LayerType>({});
  return scene;
}

}  // namespace tavin
