// A page of the shop's goods, cheapest on top: each row has a picture and a button with the price.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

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

// The rows and their pictures lie on the shop's layer under the price buttons.
class OfferList {
 public:
  OfferList(Node& layer, const OfferPage& page, const std::function<void(int offer)>& buy);

  // Rows, pictures and buttons.
  void SetVisible(bool visible);
  void SetButtonsVisible(bool visible);

 private:
  std::vector<Node*> m_rows;  // With their pictures.
  std::vector<Node*> m_buttons;
};

}  // namespace tavin
