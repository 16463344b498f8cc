// Paints a flattened drawing with librsvg.
#pragma once

#include "art/flatten.h"
#include "art/image.h"

namespace tavin::bake {

// The drawing fills a whole number of pixels exactly, so a tile has no half-covered edge.
Image Rasterize(const FlatDrawing& drawing);

}  // namespace tavin::bake
