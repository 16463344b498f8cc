// The policy for people: hiring, recruiting, summoning, and who goes into battle.
#pragma once

#include <string>

#include "playthrough/hands.h"

namespace tavin::bot {

// While one more pays for itself soon enough.
void HireBrownies(Hands& hands);
// Fills the ranks as far as the funds allow.
void RecruitTroops(Hands& hands);
// On heroes until three with a skill stand in the slots, and from then on mostly on brownies. `summons`
// counts those made so far.
void SpendStones(Hands& hands, int& summons);
// The best go into the slots, their doubles raise their level limits, and the rest are sold.
void ArrangeHeroes(Hands& hands);

// One figure for the fighting strength of soldiers, heroes and pet, good for telling that it has grown.
double ArmyMight();
// The levels of the warriors and of the heroes in the slots.
std::string DescribeArmy();

}  // namespace tavin::bot
