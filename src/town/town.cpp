#include "town/town.h"

#include "core/scenes.h"
#include "town/hud/hud.h"
#include "town/planet/planet_side.h"
#include "town/planet/scenery.h"
#include "town/town_files.h"

namespace tavin {
namespace {

constexpr std::array kAtlases{"PLANET_ICON.plist",   "OBJ_LIST.plist", "FieldMob114.plist",
                              "BASIC_SOLDIER.plist", "LOCK.plist",     "DIALOG_UI.plist",
                              "OBJECT_UI.plist",     "Arian.plist"};

std::unique_ptr<Scene> TownScene(Side side) {
  g_bBackSide = side == kBackSide;
  g_bOnReplace = false;
  g_nCurrentMSG = GAME_MSG_NONE;
  g_nGameState = GAME_STATE_START;
  LoadTownPictures();
  // The bar opens the shop at any moment, and all of the shop's sheets but one are the town's or the
  // battle's: that one is loaded now, after the town's own, so that the shop's first frame needn't wait for
  // it to be decoded.
  LoadPicturesAhead(SceneId::kShop);
  LoadTown();

  auto scene = std::make_unique<Scene>();
  auto* planet = scene->Add<PlanetSide>({}, side);
  planet->SetHudLayer(*scene->Add<KHUD>({.z = 5}, *planet));
  return scene;
}

}  // namespace

void LoadTownPictures() {
  for (const char* atlas : kAtlases) LoadAtlas(atlas);
  Scenery::LoadPictures();
}

std::unique_ptr<Scene> KMainStage::scene() { return TownScene(kFrontSide); }
std::unique_ptr<Scene> KBackSide::scene() { return TownScene(kBackSide); }

}  // namespace tavin
