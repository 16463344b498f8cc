// Cuts a frame's image down to the pixels that an atlas has to hold.
#pragma once

#include <vector>

#include "art/image.h"
#include "art/packer.h"

namespace tavin::bake {

// A tile carries a border of its neighbours' pixels, so that filtering hides the seams.
inline constexpr int kTileBorder = 1;

struct Tile {
  Image cell;  // With its border.
  Box place;   // In the image. Wider than the tile itself where that is stretched over a plain run.
};

// The smallest box that holds all that can be seen, with a clear rim. Of a clear image one pixel is kept.
Box VisibleBox(const Image& image);

// The pixels of `box`. Where it reaches past the image, the image's edges are repeated.
Image Window(const Image& image, const Box& box);

// Square tiles that cover all that can be seen.
std::vector<Tile> CutIntoTiles(const Image& image);

}  // namespace tavin::bake
