// Which Nigrum a stage of a gate's dungeon holds.
#pragma once

#include <vector>

#include "core/human.h"

namespace tavin::battle {

struct NigrumSquad {
  NIGRUM_KIND kind;
  int count;
  bool operator==(const NigrumSquad&) const = default;
};

// Three squads, in the order of the bottom panel's rows; none for a level that doesn't exist.
std::vector<NigrumSquad> NigrumRoster(int level, int stage);

}  // namespace tavin::battle
