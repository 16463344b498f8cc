// The first fifty purchases from the store, oldest first, on the two pages of a book.
#pragma once

#include "core/engine.h"

#include "screens/fitting.h"

namespace tavin {

class PurchaseList : public FittedLayer {
 public:
  PurchaseList();

 private:
  void ListPurchases();
  void ShopClick();
};

}  // namespace tavin
