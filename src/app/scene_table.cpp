/*
 * Turns a scene id into a built scene, or loads its pictures ahead of time. Application hands both
 * functions to the scene factory when it is constructed, so the rest of the game can ask for a
 * scene by id without including its class.
 */
#include "app/scene_table.h"

#include <stdexcept>

#include "battle/boss/boss_field.h"
#include "battle/nigrum/dungeon.h"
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

// There is no default case, so a compiler that checks switches over enums can point out an id that
// was forgotten. A value outside the enum falls through to the throw.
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

    case SceneId::kNigrumField: return battle::KDungeon::scene();
    case SceneId::kBossField: return battle::KBossMobField::scene();
  }
  throw std::invalid_argument("no such scene");
}

// Unlike BuildScene, it accepts an id it doesn't list and does nothing, so a new scene needs an
// entry here only if it is to be loaded ahead.
void LoadScenePictures(SceneId id) {
  switch (id) {
    case SceneId::kPrologue: KPrologue::LoadPictures(); return;
    case SceneId::kFrontSide: LoadTownPictures(); return;
    case SceneId::kNigrumField: battle::BattleField::LoadPictures(); return;
    case SceneId::kShop: KShop::LoadPictures(); return;
    default: return;
  }
}

}  // namespace tavin
