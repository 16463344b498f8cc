#include "full_planet.h"

#include "core/catalogue.h"
#include "core/economy.h"
#include "core/progress.h"

namespace tavin {
namespace {

// Where the front side's gates stand, one for each of its levels, all within the first open square.
constexpr std::array<TilePos, kFirstBackLevel> kGatePlaces{{{8, 8}, {11, 8}, {8, 11}, {11, 11}, {10, 9}}};

}  // namespace

void LaunchToFullPlanet(TownPlayer& player) {
  player.PrepareTown([] {
    SetBoundaryLevel(kFirstBackLevel);
    PaintWholeSide(kFrontSide);
    g_llTotalEther = g_llTotalANU = g_llTotalQuark = 1'000'000'000;
    for (KICon& row : g_pKICON) row.m_bUnlocked = true;
    for (int level = 0; level < kFirstBackLevel; ++level) PlaceGate(level, kGatePlaces[level]);
    int placed = 0;
    ForEachOnDisc([&](TilePos at) {
      if (ObjectAt(at, kFrontSide).m_nUID < 0) PutStack(g_pKICON[placed++ % g_nHouseNum].m_nUID, 2, at);
    });
  });
  player.LaunchToTown();
}

void PlaceGate(int level, TilePos at) {
  g_nDungeonPlaceX[level] = at.x;
  g_nDungeonPlaceY[level] = at.y;
  PutStack(g_nNigrumDungeonID[level], 1, at);
}

}  // namespace tavin
