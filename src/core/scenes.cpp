#include "core/scenes.h"

#include "core/flow.h"

namespace tavin {
namespace {

SceneFactory g_sceneFactory;

}  // namespace

void SetSceneFactory(SceneFactory factory) { g_sceneFactory = std::move(factory); }

void ReplaceScene(SceneId id, engine::Transition transition) {
  engine::Director::Get().ReplaceScene(g_sceneFactory(id), transition);
}

SceneId HomeSide() { return g_bBackSide ? SceneId::kBackSide : SceneId::kFrontSide; }

}  // namespace tavin
