/*
 * Keeps the two functions that the application hands over and calls them by scene id.
 * SetSceneFactory has to come first, as calling an empty std::function throws.
 */
#include "core/scenes.h"

#include "core/flow.h"

namespace tavin {
namespace {

SceneFactory g_sceneFactory;
PictureLoader g_pictureLoader;

}  // namespace

void SetSceneFactory(SceneFactory factory, PictureLoader pictures) {
  g_sceneFactory = std::move(factory);
  g_pictureLoader = std::move(pictures);
}

void LoadPicturesAhead(SceneId id) { g_pictureLoader(id); }

void ReplaceScene(SceneId id, engine::Transition transition) {
  engine::Director::Get().ReplaceScene(g_sceneFactory(id), transition);
}

SceneId HomeSide() { return g_bBackSide ? SceneId::kBackSide : SceneId::kFrontSide; }

}  // namespace tavin
