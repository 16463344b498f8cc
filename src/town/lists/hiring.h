// Recruiting soldiers and hiring brownies with resources. Every purchase makes the next one dearer.
#pragma once

#include "core/human.h"

namespace tavin {

class KHUD;

inline constexpr int kMaxTroops = 100;
inline constexpr int kMaxBrowniesOfAKind = 200;

// The worker list's rows in the people table.
inline constexpr int kFirstBrownieRow = 192;
inline constexpr int kBrownieRows = 15;

// Whether there is room for another soldier; when there isn't, the player is told.
bool CheckCurSoldierNum(KHUD& hud);
void BuySoldier(KHUD& hud, SoldierKind kind);

void BuyWorker(KHUD& hud, Human& row);

}  // namespace tavin
