// Sees one battle through, and measures it.
#pragma once

#include "playthrough/campaign.h"
#include "support/battle_player.h"

namespace tavin::bot {

// From the battle's scene appearing to its result panel, or to the retreat question. OK leads home from
// either.
Outcome Fight(BattlePlayer& player, bool firingSkills = true);

}  // namespace tavin::bot
