// The busiest town: the front side painted whole, with a stack on each of its 332 tiles, its five gates among
// them.
#pragma once

#include "support/town_player.h"

namespace tavin {

// Launches the game on it and waits in the town.
void LaunchToFullPlanet(TownPlayer& player);

// In a town being prepared: the gate of `level` (counted from 0) stands at `at`, which becomes the level's
// dungeon place.
void PlaceGate(int level, TilePos at);

}  // namespace tavin
