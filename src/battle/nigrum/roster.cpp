/*
 * Works out a stage's squads from two numbers alone: the level picks the three kinds, and the
 * stage sets how many there are of each. A level outside 1 to 10 gives an empty list, for which
 * KDungeon::SetEnemy fills no row and enlists nobody.
 */
#include "battle/nigrum/roster.h"

namespace tavin::battle {

std::vector<NigrumSquad> NigrumRoster(int level, int stage) {
  const int two = 2 * stage;
  const int three = 3 * stage;
  // Five dragons up to stage 5, eight from 6 to 10, then as many as the stage: 11 at stage 11.
  const int dragons = stage <= 5 ? 5 : stage <= 10 ? 8 : stage;
  switch (level) {
    case 1: return {{NIGRUM_KIND_NIGRUM, three}, {NIGRUM_KIND_SCOUTER, three}, {NIGRUM_KIND_SISTER, two}};
    case 2: return {{NIGRUM_KIND_HEAVY, three}, {NIGRUM_KIND_SCOUTER, three}, {NIGRUM_KIND_SISTER, two}};
    case 3: return {{NIGRUM_KIND_HEAVY, three}, {NIGRUM_KIND_SCOUTER, three}, {NIGRUM_KIND_MAGE, two}};
    case 4: return {{NIGRUM_KIND_GENERAL, three}, {NIGRUM_KIND_SCOUTER, three}, {NIGRUM_KIND_MAGE, two}};
    case 5: return {{NIGRUM_KIND_GENERAL, three}, {NIGRUM_KIND_ASSASSIN, two}, {NIGRUM_KIND_HEAVY, two}};
    case 6: return {{NIGRUM_KIND_GENERAL, two}, {NIGRUM_KIND_KING, two}, {NIGRUM_KIND_ASSASSIN, two}};
    // At stage 4 this makes 13 giants, 13 kings and 8 assassins.
    case 7: return {{NIGRUM_KIND_GIANT, two + 5}, {NIGRUM_KIND_KING, two + 5}, {NIGRUM_KIND_ASSASSIN, two}};
    case 8:
      return {{NIGRUM_KIND_GIANT, two + 5}, {NIGRUM_KIND_GARGOYLE, two + 3}, {NIGRUM_KIND_ASSASSIN, two}};
    case 9:
      return {{NIGRUM_KIND_GIANT, two + 5}, {NIGRUM_KIND_GARGOYLE, two + 5}, {NIGRUM_KIND_SUCCUBUS, two + 3}};
    case 10: return {{NIGRUM_KIND_DRAGON, dragons}, {NIGRUM_KIND_GARGOYLE, two}, {NIGRUM_KIND_SUCCUBUS, two}};
    default: return {};
  }
}

}  // namespace tavin::battle
