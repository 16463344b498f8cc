// Ties each scene id to the function that builds its scene.
#pragma once

#include <memory>

#include "core/scenes.h"

namespace tavin {

std::unique_ptr<engine::Scene> BuildScene(SceneId id);

}  // namespace tavin
