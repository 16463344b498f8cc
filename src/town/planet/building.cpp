/*
 * Carries out a purchase from a catalogue. StartEdit finds the row and sorts out what can't be
 * had, then sends a pen to BuyPen and the rest to SetRandumOnTheGround, which looks for a tile
 * before Place takes the price. Both ways change the globals under a SaveTogether and go on only
 * if its commit succeeds.
 */
#include "town/planet/building.h"

#include "core/arithmetic.h"
#include "core/java_part.h"
#include "core/progress.h"
#include "core/saves.h"
#include "core/sounds.h"
#include "town/hud/hud.h"
#include "town/lists/unlock_limits.h"
#include "town/planet/planet_side.h"

namespace tavin {
namespace {

constexpr int kSpentPerAwakePoint = 1000;
constexpr int kAwakePointsPerPerson = 100;

void BuyPen(PlanetSide& side, const KICon& pen) {
  const Resources price{.ether = pen.m_llEther};
  bool paid = g_llTotalEther >= price.ether;
  if (paid) {
    // Both last ids belong to the set because CheckLastUID may write either, depending on the
    // view. It has to run while the catalogue is still the current view, since it does nothing for
    // others.
    SaveTogether saves(g_llTotalEther, g_nLastOBJLIMITUID, g_nLastNaturalLimitUID);
    Spend(price);
    CheckLastUID(side.Lists().CurrentView());
    SaveResourcefile();
    // A pen whose price can't be saved isn't sold.
    paid = saves.Commit();
  }
  // An unaffordable pen only closes the list, without a message.
  side.CloseAll();
  side.AllowMapInteraction(true);
  if (paid) side.GetPen().TakeUp(pen);
}

void Awaken(const Resources& spent) {
  const Resources points = spent / kSpentPerAwakePoint;
  // Each resource is divided before the shares are added: 3000 ether and 2000 anu give 5 points.
  // The population is worked out anew from the total, so 500 points make 5.
  g_llTOTALAWAKEPOINT = SaturatingAdd(g_llTOTALAWAKEPOINT, points.ether + points.anu + points.quark);
  g_llTotalPopulation = g_llTOTALAWAKEPOINT / kAwakePointsPerPerson;
}

// The price, the stack on its tile and the count of the row are saved together before anything else
// happens, so that a full disk sells nothing: then all three are as they were.
bool Place(KObject& tile, KICon& row) {
  SaveTogether saves(tile, row, g_llTotalEther, g_llTotalANU, g_llTotalQuark, g_llTOTALAWAKEPOINT,
                     g_llTotalPopulation);
  // The whole record is replaced, so fields not named here fall back to their defaults.
  tile = {.m_nUID = row.m_nUID, .m_nCount = 1, .m_nKind = row.m_nKind};
  row.m_nPlacedCount = SaturatingAdd(row.m_nPlacedCount, 1);
  Spend(PriceOf(row));
  Awaken(PriceOf(row));
  SaveResourcefile();
  SaveTileOBJFile();
  SaveHouse();
  return saves.Commit();
}

void SetRandumOnTheGround(PlanetSide& side, KICon& row) {
  if (side.Which() == kFrontSide) PlayEffectSound("button3.ogg");
  const auto at = FindFreeTile(side.GetHand().PickedTile(), side.Which());
  if (!at) return side.Hud().ShowDialogueBox(GAME_MSG_NO_ROOM);
  if (!HasPicture(row)) return;

  // A failed save ends here with the list still open, and no animation, tutorial step or
  // achievement follows.
  if (!Place(ObjectAt(*at, side.Which()), row)) return;
  UpdateRizeziPowerLeaderboard();
  CheckLastUID(side.Lists().CurrentView());

  side.CloseAll();
  side.AllowMapInteraction(true);
  g_nGameState = GAME_STATE_PLACING;
  side.GetGround().LastOBJAni(*at);
  side.Hud().GetTutorial().ItemPlaced();
  side.CheckAchievements(row.m_nUID);
  SaveTileOBJFile();
  SaveHouse();
  Locks& locks = side.GetLocks();
  if (side.Which() == kFrontSide) {
    locks.CheckObjLock();
    locks.CheckPupulationLock();
  } else {
    locks.CheckPupulationLock();
    locks.CheckObjLock();
  }
}

}  // namespace

void StartEdit(PlanetSide& side, int uid) {
  if (side.Which() == kFrontSide && IsLandmark(uid))
    return side.Hud().ShowDialogueBox(GAME_MSG_LANDMARK_BACK_ONLY);
  KICon* row = FindCatalogueRow(uid, true);
  if (!row || row->m_nKind == OBJ_KIND_NIGRUM_GATE) return;
  // Pens leave before the resource check, since BuyPen does its own and counts only ether.
  if (row->m_nKind == OBJ_KIND_PAINT_PEN) return BuyPen(side, *row);
  // Natural items are refused without a message until this flag is set.
  if (uid >= kFirstNaturalUID && !g_bPickTileTutorial) return;
  if (!CanAfford(PriceOf(*row))) return side.Hud().ShowDialogueBox(GAME_MSG_LACK_RESOURCE);
  SetRandumOnTheGround(side, *row);
}

}  // namespace tavin
