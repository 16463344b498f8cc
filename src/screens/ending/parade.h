// Everybody and every building of the catalogues, passing over a meadow from right to left.
#pragma once

#include "core/engine.h"

namespace tavin {

// Adds the ground and the marchers to `layer` and sets them going. Their atlases must be loaded.
void StartParade(Node& layer);

}  // namespace tavin
