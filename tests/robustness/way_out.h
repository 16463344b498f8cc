// Proves that the player isn't trapped.
#pragma once

#include "support/player.h"

namespace tavin {

// From wherever the game is, with no finger down, gets to a planet that takes touches and whose buttons open
// a list. It only touches what is on show, and goes through any tutorial step that bars the way. Throws when
// it can't.
void FindWayToMap(Player& player);

bool IsInTown(Player& player);
bool IsInBattle(Player& player);

}  // namespace tavin
