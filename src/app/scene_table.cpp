#include "app/scene_table.h"

#include "screens/loading_layer.h"

namespace tavin {

std::unique_ptr<Scene> BuildScene(SceneId id) {
  switch (id) {
    case SceneId::kLoading: return LoadingLayer::scene();

    case SceneId::kPrologue:
    case SceneId::kTerms:
    case SceneId::kTutorialPages:
    case SceneId::kShop:
    case SceneId::kPurchaseHistory:
    case SceneId::kPictureBook:
    case SceneId::kSettings:
    case SceneId::kEnding: break;

    case SceneId::kFrontSide:
    case SceneId::kBackSide: break;

    case SceneId::kNigrumField:
    case SceneId::kBossField: break;
  }
  // A scene that has not been written yet is an empty layer.
  auto scene = std::make_unique<Scene>();
  scene->Add<Layer>({}, "Unwritten");
  return scene;
}

}  // namespace tavin
