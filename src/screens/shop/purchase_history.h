// The first fifty purchases from the store, oldest first, on the two pages of a book.
#pragma once

#include "core/engine.h"

#include "screens/fitting.h"

namespace tavin {

// Its columns run 25 lines of 30 from 180 below the top, so on a window flatter than 16:9 the last lines
// would fall below the screen: it is laid out at 16:9's height and shrunk.
class PurchaseList : public FittedLayer {
 public:
  PurchaseList();

 private:
  void ListPurchases();
  void ShopClick();
};

}  // namespace tavin
