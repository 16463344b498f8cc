// What the rows of the eight lists show. Each function fills an empty cell, whose origin is its bottom left
// corner.
#pragma once

#include "core/engine.h"

namespace tavin {

class PlanetSide;

// What is in sight of a list; the pet and soldier pages are one cell of this size.
inline constexpr Size kPageSize{1586, 865};
inline constexpr int kHeroesInARow = 6;

void FillBuildingCell(Node& cell, int row, PlanetSide& side);
void FillNaturalCell(Node& cell, int row, PlanetSide& side);
void FillQuestCell(Node& cell, int row, PlanetSide& side);
void FillSecretCell(Node& cell, int row, PlanetSide& side);
void FillPetPage(Node& cell, int row, PlanetSide& side);
void FillWorkerCell(Node& cell, int row, PlanetSide& side);
void FillSoldierPage(Node& cell, int row, PlanetSide& side);
void FillHeroCell(Node& cell, int row, PlanetSide& side);

// Stands the pet that goes into battle beside the planet, or hides it when none is chosen.
void SetBindPet(Sprite& pet);

}  // namespace tavin
