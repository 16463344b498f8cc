// The town policy: what to build next, for the locks, for profit and for new dungeons.
//
// Everything but the landmarks goes on the front side, which has room for one stack of each kind.
#pragma once

#include <optional>
#include <vector>

#include "playthrough/hands.h"
#include "playthrough/income.h"

namespace tavin::bot {

// Buying copies of one object and stacking them, mostly until a quest or a secret pays.
struct Project {
  const KICon* row;
  int copies = 1;
  const KAcchievement* goal = nullptr;

  Resources Outlay() const { return PriceOf(*row) * copies; }
  // Negative where it makes a profit.
  Resources NetCost() const;
};

// What the locks of the current level still ask for.
std::int64_t AwakePointsMissing();

// The quickest way to the awake points or the landmarks that the level needs; it may have to be saved for.
std::optional<Project> ProjectForLocks(const Income& income);
// One that can be afforded now, and pays more than it costs in resources or magic stones.
std::optional<Project> ProjectForProfit();
// The cheapest that brings a dungeon to the planet which has never stood there.
std::optional<Project> ProjectForNewDungeon();

void Build(Hands& hands, const Project& project);

}  // namespace tavin::bot
