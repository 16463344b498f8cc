// A page of the shop's goods, cheapest on top: each row has a picture and a button with the price.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "core/engine.h"

namespace tavin {

struct Offer {
  std::string_view picture;
  std::string_view button;
  // The picture's centre, from the widths of a tab, a row and the picture itself.
  float (*pictureX)(float tab, float row, float picture);
};

struct OfferPage {
  std::string_view rowFrame;
  float bottomRowY;
  std::span<const Offer> offers;
};

// In the order of kStonePacks and of kResourcePackages.
extern const OfferPage kStonePage;
extern const OfferPage kResourcePage;

class OfferList : public Node {
 public:
  OfferList(const OfferPage& page, const std::function<void(int offer)>& buy);

  void SetButtonsVisible(bool visible) { m_pButtons->SetVisible(visible); }

 private:
  Node* m_pButtons;
};

}  // namespace tavin
