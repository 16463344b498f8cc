// What the bot reads off the planet: its stacks, its free tiles and the ground still to be painted.
#pragma once

#include <optional>
#include <vector>

#include "town/planet/grid.h"

namespace tavin::bot {

struct Place {
  Side side;
  TilePos tile;

  const KObject& Stack() const { return ObjectAt(tile, side); }
};

// Everything that stands on that side, gates included.
std::vector<Place> StacksOn(Side side);
// On either side.
std::vector<Place> StacksOf(int uid);
std::optional<Place> FindStack(int uid);

int FreeTiles(Side side);
int UnpaintedTiles(Side side);

}  // namespace tavin::bot
