/*
 * Looks up a hero's rating in fixed tables, one for each hero type, and puts a rank's letter into
 * a picture name.
 */
#include "core/ranks.h"

#include <array>

#include "engine/format.h"

namespace tavin {
namespace {

using enum Rank;

// By class number - 1.
using Ratings = std::array<Rating, 10>;
constexpr Ratings kWarriors{{{kS, "+"}, {kA}, {kA, "-"}, {kB}, {kB, "+"}, {kA}, {kB, "-"}, {kC}, {kC}, {kC}}};
constexpr Ratings kSnipers{{{kS}, {kA, "+"}, {kB}, {kA}, {kA, "-"}, {kB}, {kB, "-"}, {kB, "-"}, {kC}, {kC}}};
constexpr Ratings kSupports{{{kS}, {kC}, {kC}, {kS}, {kS, "+"}, {kC}, {kC}, {kC}, {kC}, {kC}}};
constexpr Ratings kMages{{{kC}, {kA, "+"}, {kS, "+"}, {kC}, {kC}, {kA, "+"}, {kA, "+"}, {kC}, {kC}, {kC}}};

}  // namespace

Rating HeroRating(HUMAN_TYPE type, int classNo) {
  const Ratings& ratings = type == HUMAN_TYPE_MELEE_HERO     ? kWarriors
                           : type == HUMAN_TYPE_RANGED_HERO  ? kSnipers
                           : type == HUMAN_TYPE_SUPPORT_HERO ? kSupports
                                                             : kMages;
  // classNo runs from 1 to 10: a melee hero of class 5 reads kWarriors[4], which is B+.
  return ratings[classNo - 1];
}

std::string RankFrame(std::string_view pattern, Rank rank) {
  // In the order of Rank, whose value is the index: kB is 2 and gives "b".
  constexpr std::array<std::string_view, 4> kLetters{"s", "a", "b", "c"};
  return engine::Format(pattern, kLetters[static_cast<int>(rank)]);
}

}  // namespace tavin
