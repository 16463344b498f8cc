// How far down the two catalogue lists reach. A row stays behind a lock until the player could once afford it
// or a row after it.
#pragma once

#include <span>

#include "core/records.h"
#include "town/lists/views.h"

namespace tavin {

struct Catalogue {
  std::span<KICon> rows;
  int& limit;           // The highest id on offer.
  int& lastAffordable;  // The id that the last check noted.
};

// For the building or the natural list.
Catalogue CatalogueOf(VIEW_STATE view);

// These two do nothing for the other views.
// Raises the limit by one affordable row at most; true when the list would now look different.
bool CheckUnlockLimit(VIEW_STATE view);
void CheckLastUID(VIEW_STATE view);

}  // namespace tavin
