// Ties each scene id to the function that builds its scene.
#pragma once

#include <memory>

#include "core/scenes.h"

namespace tavin {

std::unique_ptr<engine::Scene> BuildScene(SceneId id);
// The pictures that the scene loads as it is built; nothing for a scene that is never loaded ahead.
void LoadScenePictures(SceneId id);

}  // namespace tavin
