// The rules of the two summons: the odds, the limits, and what a summon grants and costs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/human.h"
#include "core/ranks.h"

namespace tavin {

inline constexpr int kSummonCost = 10;

// One draw below the limit given.
using Dice = std::function<int(int limit)>;

struct HeroKind {
  HUMAN_TYPE type;
  int classNo;
  bool operator==(const HeroKind&) const = default;
};

struct BrownieKind {
  HUMAN_TYPE type;
  Rank rank;
  bool operator==(const BrownieKind&) const = default;
};

// The grade that the people table gives the brownies of a rank.
int BrownieGrade(Rank rank);

HeroKind DrawHero(const Dice& dice);
// Passes over the kinds of which the player can own no more; nothing when that is all of them.
std::optional<BrownieKind> DrawBrownie(const Dice& dice);

// The newcomer, as the shop presents it.
struct Summoned {
  std::string frame;
  Rating rating;
  std::string_view speech;
};

// Each draws, grants, charges and saves. A draw that the people table has no row for is free and gives
// nothing, and so is one that can't be saved (a full disk). SummonHero needs room in the inventory,
// SummonEngineer among the workers.
std::optional<Summoned> SummonHero(const Dice& dice);
std::optional<Summoned> SummonEngineer(const Dice& dice);

}  // namespace tavin
