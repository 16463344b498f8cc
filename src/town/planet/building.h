// Buying from the two catalogues: a pen is put in the player's hand, anything else on a free tile.
#pragma once

namespace tavin {

class PlanetSide;

// Buys the item with that id, or says why it can't be had.
void StartEdit(PlanetSide& side, int uid);

}  // namespace tavin
