#include "app/scene_table.h"

#include "screens/book/picture_book.h"
#include "screens/ending/ending.h"
#include "screens/loading_layer.h"
#include "screens/prologue.h"
#include "screens/settings.h"
#include "screens/shop/purchase_history.h"
#include "screens/shop/shop.h"
#include "screens/terms.h"
#include "screens/tutorial_pages.h"
#include "town/town.h"

namespace tavin {

std::unique_ptr<Scene> BuildScene(SceneId id) {
  switch (id) {
    case SceneId::kLoading: return LoadingLayer::scene();
    case SceneId::kPrologue: return SceneOf<KPrologue>();
    case SceneId::kTerms: return SceneOf<StipulationLayer>();
    case SceneId::kTutorialPages: return SceneOf<KTutorial>();
    case SceneId::kShop: return SceneOf<KShop>();
    case SceneId::kPurchaseHistory: return SceneOf<PurchaseList>();
    case SceneId::kPictureBook: return SceneOf<KDiction>();
    case SceneId::kSettings: return SceneOf<KSetting>();
    case SceneId::kEnding: return SceneOf<Ending>();

    case SceneId::kFrontSide: return KMainStage::scene();
    case SceneId::kBackSide: return KBackSide::scene();

    case SceneId::kNigrumField:
    case SceneId::kBossField: break;
  }
  // A scene that has not been written yet is an empty layer.
  auto scene = std::make_unique<Scene>();
  scene->Add<Layer>({}, "Unwritten");
  return scene;
}

}  // namespace tavin
