/*
 * Turns a table of offers into rows on the shop's layer, each with a picture and a price button.
 * The tables give the frames and a function for the picture's place, and the constructor works out
 * the rest from the frame sizes. A tapped button passes its row's index to `buy`, so the tables
 * must keep the order of the goods they stand for.
 */
#include "screens/shop/offer_list.h"

#include <array>

#include "core/java_part.h"
#include "screens/shop/goods.h"

namespace tavin {
namespace {

constexpr float kRowGap = 10;
constexpr int kRowZ = 67;
constexpr int kButtonZ = 70;

// These share one signature so that the tables can point to them; widths that a formula doesn't
// use stay unnamed.
float SmallPackX(float tab, float, float picture) { return tab - 30 + picture; }
float LargePackX(float tab, float, float picture) { return tab / 2 + 30 + picture; }
float SmallestPackageX(float tab, float, float picture) { return tab - 85 + picture; }
float SmallPackageX(float tab, float, float picture) { return tab - 100 + picture; }
float LargePackageX(float tab, float row, float) { return tab / 2 + row / 2 - 30; }

// Sized by the packs, so an extra entry won't compile. A missing one would, leaving an offer with
// empty names and a null pictureX.
constexpr std::array<Offer, kStonePacks.size()> kStoneOffers{{
    {"magicstone10.png", "1100won.png", SmallPackX},
    {"magicstone50.png", "5500won.png", SmallPackX},
    {"magicstone110.png", "11000won.png", LargePackX},
    {"magicstone360.png", "33000won.png", LargePackX},
    {"magicstone650.png", "55000won.png", LargePackX},
    {"magicstone1260.png", "99000won.png", LargePackX},
}};

constexpr std::array<Offer, kResourcePackages.size()> kResourceOffers{{
    {"resources100000.png", "button_buy_magicstone1.png", SmallestPackageX},
    {"resources5000000.png", "button_buy_magicstone50.png", SmallPackageX},
    {"resources11000000.png", "button_buy_magicstone100.png", LargePackageX},
    {"resources18000000.png", "button_buy_magicstone150.png", LargePackageX},
    {"resources26000000.png", "button_buy_magicstone200.png", LargePackageX},
}};

}  // namespace

const OfferPage kStonePage{"listback_magicstone_page.png", 180, kStoneOffers};
const OfferPage kResourcePage{"listback_resources_page.png", 200, kResourceOffers};

OfferList::OfferList(Node& layer, const OfferPage& page, const std::function<void(int offer)>& buy) {
  const float tab = FrameSize("tab_disable.png").width;
  const Size row = FrameSize(page.rowFrame);
  const int count = static_cast<int>(page.offers.size());
  for (int index = 0; index < count; ++index) {
    const Offer& offer = page.offers[index];
    // Counts up from the bottom row: with six offers and rows 120 high, the first lies at 180 + 5
    // * 130 = 830 and the last at 180.
    const float y = page.bottomRowY + static_cast<float>(count - 1 - index) * (row.height + kRowGap);
    m_rows.push_back(layer.Add<Sprite>({.at = {tab + 30 + row.width / 2, y}, .z = kRowZ}, page.rowFrame));
    m_rows.push_back(layer.Add<Sprite>(
        {.at = {offer.pictureX(tab, row.width, FrameSize(offer.picture).width), y}, .z = kRowZ},
        offer.picture));
    // Copies `buy`, since the reference may not outlast the constructor.
    m_buttons.push_back(layer.Add<Menu>({.at = {tab / 2 + row.width, y}, .z = kButtonZ}, offer.button,
                                        [buy, index] { buy(index); }));
  }
}

// Showing the page brings its buttons back too, so to keep them hidden, call
// SetButtonsVisible(false) afterwards.
void OfferList::SetVisible(bool visible) {
  for (Node* row : m_rows) row->SetVisible(visible);
  SetButtonsVisible(visible);
}

// Leaves the rows and pictures as they are.
void OfferList::SetButtonsVisible(bool visible) {
  for (Node* button : m_buttons) button->SetVisible(visible);
}

}  // namespace tavin
