/*
 * Builds the whole page in the constructor: the pictures first, then one label for each stored
 * purchase that fits. Nothing is updated afterwards, and the shop button replaces the scene with
 * the shop.
 */
#include "screens/shop/purchase_history.h"

#include <array>

#include "core/economy.h"
#include "core/saves.h"
#include "core/scenes.h"
#include "core/sounds.h"
#include "screens/shop/goods.h"

namespace tavin {
namespace {

constexpr std::string_view kPurchaseLine = "magicstone : %d [ %d-%d-%d %d:%d:%d ]";
constexpr int kLinesPerColumn = 25;
constexpr int kLineSpacing = 30;
constexpr int kFirstLineBelowTop = 180;
constexpr int kBackdropZ = 1;

}  // namespace

PurchaseList::PurchaseList() : FittedLayer("PurchaseList") {
  LoadAtlas("BASIC_SOLDIER.plist");
  const auto [width, height] = LayoutSize();
  AddBackdrop(GetFrame("ira_caligo_512.png"), 4, kBackdropZ);
  Add<Sprite>({.at = LayoutSize().Center(), .z = 200, .scale = 3.3f}, "BookFrame.png");
  const Size button = FrameSize("shop.png");
  Add<Menu>({.at = {width - button.width, height - button.height}, .z = 12}, "shop.png", "shop_p.png",
            [this] { ShopClick(); });
  ListPurchases();
}

void PurchaseList::ListPurchases() {
  ReadPurchasehistory(/*createIfMissing=*/false);
  const auto [width, height] = LayoutSize();
  const std::array columnX{width / 3.175, width / 1.5};
  int line = 0;
  for (const MagicStone& purchase : g_pMagicStoneData) {
    // Records without a positive amount are passed over before the line is counted, so they leave
    // no gap.
    if (purchase.m_nAmount <= 0) continue;
    const int belowTop = kFirstLineBelowTop + kLineSpacing * (line % kLinesPerColumn);
    Add<Label>({.at = {columnX[line / kLinesPerColumn], height - belowTop}, .z = 210},
               StonesAndTime(kPurchaseLine, purchase.m_nAmount, purchase), TextStyle{.size = 25});
    if (++line == kLinesPerColumn * std::ssize(columnX)) return;
  }
}

void PurchaseList::ShopClick() {
  CallSmallBtn();
  ReplaceScene(SceneId::kShop);
}

}  // namespace tavin
