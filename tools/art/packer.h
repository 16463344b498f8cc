// Arranges rectangles in as small a sheet as it can find.
#pragma once

#include <vector>

namespace tavin::bake {

struct Box {
  int x = 0, y = 0, width = 0, height = 0;

  int Right() const { return x + width; }
  int Bottom() const { return y + height; }
};

struct Packing {
  int width = 0;
  int height = 0;
  std::vector<Box> boxes;  // In the order given.
};

// Gives each box a position; none is turned. Fails if they do not fit a square of `maxSide`.
Packing Pack(const std::vector<Box>& boxes, int maxSide);

}  // namespace tavin::bake
