#include "full_planet.h"

#include "core/economy.h"
#include "core/progress.h"

namespace tavin {

void LaunchToFullPlanet(TownPlayer& player) {
  player.PrepareTown([] {
    SetBoundaryLevel(kFirstBackLevel);
    PaintWholeSide(kFrontSide);
    g_llTotalEther = g_llTotalANU = g_llTotalQuark = 1'000'000'000;
    for (KICon& row : g_pKICON) row.m_bUnlocked = true;
    int placed = 0;
    ForEachOnDisc([&](TilePos at) { PutStack(g_pKICON[placed++ % g_nHouseNum].m_nUID, 2, at); });
  });
  player.LaunchToTown();
}

}  // namespace tavin
