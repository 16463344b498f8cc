/*
 * Draws random starting places, scaled to the window, for columns of soldiers and for heroes.
 */
#include "battle/formation.h"

#include "core/random.h"

namespace tavin::battle {

int DrawScatter() {
  // Gives -18 to 18, with 0 twice as likely as any other step.
  const bool forward = RandomBelow(2) == 1;
  const int steps = RandomBelow(19);
  return forward ? steps : -steps;
}

Vec2 PlaceInColumn(double x, int stride, int index, int scatter) {
  constexpr int kColumnDepth = 11;
  constexpr int kRankGap = 45;
  const double front = WinSize().height / 4.2 + 60;
  // Index 12 stands in rank 1, 45 above the front; a scatter of 5 with stride 2 shifts it by (10,
  // -5).
  return {x + scatter * stride, front + index % kColumnDepth * kRankGap - scatter};
}

Vec2 DrawChampionPlace(HUMAN_TYPE heroType) {
  const auto [w, h] = WinSize();
  const int side = RandomBelow(2);
  const int rank = RandomBelow(19) / 2;
  const double y = h / 3.5 + (side + rank) * 45;
  if (heroType == HUMAN_TYPE_MELEE_HERO) return {w / 2.5 + rank * 10, y};
  if (heroType == HUMAN_TYPE_RANGED_HERO) return {w / 3.8 + rank * 10, y};
  return {200 + side * 10, y};
}

}  // namespace tavin::battle
