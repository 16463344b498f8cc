/*
 * Trims an image to what can be seen and splits it into bordered tiles. CutIntoTiles takes each
 * cell through Window, which reads every pixel through BledPixel, so edges are repeated and clear
 * pixels coloured before tiles are compared. No state is kept between calls.
 */
#include "art/cutting.h"

#include <algorithm>

namespace tavin::bake {
namespace {

// A trimmed frame keeps a clear rim this wide, for filtering to fade its edge into.
constexpr int kRim = 2;

// Smaller tiles repeat more often, but spend more on borders and cost the game more quads.
constexpr int kTileSide = 32 - 2 * kTileBorder;

// Clear pixels beside a shape take its colour, or filtering would give the shape a dark fringe.
Pixel BledPixel(const Image& image, int x, int y) {
  if (image.At(x, y).a > 0) return image.At(x, y);
  // Starts as all zeros, so a clear pixel with no visible neighbour loses any leftover colour,
  // which could otherwise make two like cells unequal.
  Pixel strongest;
  for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, image.height - 1); ++nearY) {
    for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, image.width - 1); ++nearX) {
      if (image.At(nearX, nearY).a > strongest.a) strongest = image.At(nearX, nearY);
    }
  }
  strongest.a = 0;
  return strongest;
}

bool IsClear(const Image& image) {
  return std::ranges::all_of(image.pixels, [](Pixel pixel) { return pixel.a == 0; });
}

bool EachRowIsOneColour(const Image& image) {
  for (int y = 0; y < image.height; ++y) {
    const Pixel* row = &image.At(0, y);
    if (std::count(row, row + image.width, *row) != image.width) return false;
  }
  return true;
}

}  // namespace

Box VisibleBox(const Image& image) {
  int left = image.width, top = image.height, right = 0, bottom = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.At(x, y).a == 0) continue;
      left = std::min(left, x - kRim);
      top = std::min(top, y - kRim);
      right = std::max(right, x + 1 + kRim);
      bottom = std::max(bottom, y + 1 + kRim);
    }
  }
  // A visible pixel makes right at least 0 + 1 + 2 = 3, so zero means that none was found.
  if (right == 0) return {0, 0, 1, 1};
  left = std::max(left, 0);
  top = std::max(top, 0);
  return {left, top, std::min(right, image.width) - left, std::min(bottom, image.height) - top};
}

Image Window(const Image& image, const Box& box) {
  Image window{box.width, box.height};
  for (int y = 0; y < box.height; ++y) {
    for (int x = 0; x < box.width; ++x) {
      window.At(x, y) = BledPixel(image, std::clamp(box.x + x, 0, image.width - 1),
                                  std::clamp(box.y + y, 0, image.height - 1));
    }
  }
  return window;
}

std::vector<Tile> CutIntoTiles(const Image& image) {
  std::vector<Tile> tiles;
  for (int y = 0; y < image.height; y += kTileSide) {
    for (int x = 0; x < image.width; x += kTileSide) {
      const Box place{x, y, std::min(kTileSide, image.width - x), std::min(kTileSide, image.height - y)};
      Image cell = Window(image, {x - kTileBorder, y - kTileBorder, place.width + 2 * kTileBorder,
                                  place.height + 2 * kTileBorder});
      // The border counts too: a tile that is clear itself stays if a neighbour's visible edge
      // reaches into its border.
      if (IsClear(cell)) continue;
      const bool followsTwin = !tiles.empty() && tiles.back().place.y == y &&
                               tiles.back().place.Right() == x && tiles.back().cell == cell;
      // Three equal tiles of 30 pixels become one place 90 wide. Rows of one colour are required
      // because stretching would distort a pattern. A narrower last tile stays separate, as its
      // cell differs in size.
      if (followsTwin && EachRowIsOneColour(cell)) {
        tiles.back().place.width += place.width;
      } else {
        tiles.push_back({std::move(cell), place});
      }
    }
  }
  return tiles;
}

}  // namespace tavin::bake
