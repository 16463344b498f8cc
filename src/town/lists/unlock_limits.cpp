/*
 * Works out from the player's resources how far a catalogue reaches. Catalogue holds references,
 * so writing through the const copies here changes the shared limits.
 */
#include "town/lists/unlock_limits.h"

#include <utility>

#include "core/catalogue.h"
#include "core/economy.h"
#include "core/planet.h"

namespace tavin {

Catalogue CatalogueOf(VIEW_STATE view) {
  if (view == VIEW_STATE_OBJECT) return {g_pKICON, g_nOBJLIMITUID, g_nLastOBJLIMITUID};
  return {g_pNaturalList, g_nNaturalLimitUID, g_nLastNaturalLimitUID};
}

bool CheckUnlockLimit(VIEW_STATE view) {
  if (!IsCatalogue(view)) return false;
  const Catalogue catalogue = CatalogueOf(view);
  int best = -1;
  for (const KICon& row : catalogue.rows) {
    if (!CanAfford(PriceOf(row))) continue;
    // With a limit of 5, row 6 too dear and row 7 affordable, the limit becomes 7 and row 6 opens
    // too.
    if (row.m_nUID > catalogue.limit) {
      catalogue.limit = row.m_nUID;
      return true;
    }
    best = row.m_nUID;
  }
  return std::exchange(catalogue.lastAffordable, best) != best;
}

void CheckLastUID(VIEW_STATE view) {
  if (!IsCatalogue(view)) return;
  const Catalogue catalogue = CatalogueOf(view);
  for (const KICon& row : catalogue.rows) {
    if (row.m_nUID > catalogue.limit && CanAfford(PriceOf(row))) catalogue.lastAffordable = row.m_nUID;
  }
}

}  // namespace tavin
