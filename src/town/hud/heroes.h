// The rules of the hero inventory: the top slots, sale, synthesis and the tutorial's gift.
// Heroes are named by their index in g_pKHERO, and slots count from 0.
#pragma once

#include <vector>

#include "core/economy.h"
#include "core/people.h"

namespace tavin {

// -1 empties the slot.
void Equip(int slot, int hero);

// Closes up the gaps in the inventory; the slots keep their heroes.
void ReSortHero();

inline constexpr Resources kHeroSalePrice{100000, 100000, 10000};
// False, with nothing sold, when it can't be saved.
bool SellHero(int hero);

// The first few spare heroes of the same type and class.
inline constexpr int kMaxCandidates = 5;
std::vector<int> SynthesisCandidates(int hero);
// Uses up the candidate to raise the hero's level limit. A raise that would pass the cap stops there and
// costs nothing; one that can't be saved changes nothing.
enum class Synthesis { kDone, kAtCap, kUnsaved };
Synthesis Synthesize(int hero, int candidate);

// For a player who has none.
void GiveFirstHero();

}  // namespace tavin
