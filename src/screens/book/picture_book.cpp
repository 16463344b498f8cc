/*
 * Runs the picture-book screen. The constructor loads the table and the atlases, then sets up the
 * backdrop, the home button and four page buttons, which stay for good. A page button leads to
 * OpenPage, a card on the page to OpenCard, and the open card's quit button back to OpenPage. What
 * these two show is listed in m_shown, and both empty it through AllClear before they add anything
 * new.
 */
#include "screens/book/picture_book.h"

#include "core/flow.h"
#include "core/scenes.h"
#include "core/sounds.h"
#include "core/tables.h"
#include "screens/book/card_detail.h"

namespace tavin {
namespace {

float PageButtonHeight() { return FrameSize("mark_sword_star.png").height; }

// From back to front.
constexpr int kBackdropZ = 1;
// The same depth as the backdrop, which is added earlier, by the constructor.
constexpr int kConstellationZ = 1;
constexpr int kCardZ = 25;
constexpr int kCardFrameZ = 30;

}  // namespace

KDiction::KDiction() : FittedLayer("KDiction") {
  g_bOnReplace = g_bReplaceSceneClick = false;
  // Pages look up their records here and measure frames from the atlases, so all three loads come
  // before anything is laid out.
  ReadPicktureBookCSV();
  LoadAtlas("BASIC_SOLDIER.plist");
  LoadAtlas("FieldMob114.plist");
  InitPictureBook();
}

void KDiction::InitPictureBook() {
  const auto [width, height] = LayoutSize();
  AddBackdrop(GetFrame("ira_caligo_512.png"), 4, kBackdropZ);

  const Size home = FrameSize("button_home50.png");
  Add<Menu>({.at = {width - home.width, height - home.height}, .z = 7}, "button_home50.png",
            "button_home.png", [this] { HomeClick(); });

  // A button stands half its unscaled width to one side of `x`.
  const auto addPageButton = [this](BookPage page, std::string_view frame, float x, float side) {
    // A frame 200 wide with x = 100 and side = 1 is centred at 200. Drawn at half size, it covers
    // 150 to 250.
    const Vec2 place{x + side * FrameSize(frame).width / 2, PageButtonHeight() / 2 + 100};
    Add<Menu>({.at = place, .z = 7, .scale = 0.5f}, frame, [this, page] { OpenPage(page); });
  };
  addPageButton(BookPage::kWarriors, "mark_sword_star.png", 100, 1);
  addPageButton(BookPage::kSnipers, "mark_bow_star.png", width / 2, -1);
  addPageButton(BookPage::kWizards, "mark_wand_star.png", width / 2 + 200, 1);
  addPageButton(BookPage::kBrownies, "mark_brownie_star.png", width + 50, -1);
}

void KDiction::AllClear() {
  for (Node* shown : m_shown) shown->RemoveFromParent();
  m_shown.clear();
}

void KDiction::OpenPage(BookPage page) {
  AllClear();
  CallSmallBtn();
  ShowConstellation(page);
  for (const Card& card : CardsOf(page)) {
    // The callback keeps its own copy of the card, because the list from CardsOf is gone when the
    // loop ends.
    m_shown.push_back(Add<Menu>({.at = card.place, .z = kCardZ}, card.portrait,
                                [this, card, page] { OpenCard(card, page); }));
    m_shown.push_back(
        Add<Sprite>({.at = card.place, .z = kCardFrameZ}, RankFrame("frame_%s.png", card.rating.rank)));
  }
}

void KDiction::OpenCard(const Card& card, BookPage page) {
  AllClear();
  CallSmallBtn();
  // The CardDetail itself is a temporary: its nodes stay on the layer and in m_shown.
  CardDetail(*this, m_shown, card, [this, page] { QuitClick(page); });
}

void KDiction::ShowConstellation(BookPage page) {
  const auto add = [this](std::string_view frame, Vec2 offset, float scale = 8) {
    m_shown.push_back(
        Add<Sprite>({.at = LayoutSize().Center() + offset, .z = kConstellationZ, .scale = scale}, frame));
  };
  const Vec2 raised{0, PageButtonHeight() / 2};
  switch (page) {
    case BookPage::kWarriors:
      add("star_sword.png", {-300, 0});
      add("star_shield.png", {500, 0});
      break;
    case BookPage::kSnipers: add("star_arrow.png", raised); break;
    case BookPage::kWizards: add("star_staff.png", {}); break;
    case BookPage::kBrownies: add("star_brownie.png", raised, 6.5f); break;
  }
}

void KDiction::HomeClick() {
  // The first tap sets the flag, so further taps can't replace the scene a second time.
  if (std::exchange(g_bOnReplace, true)) return;
  CallSmallBtn();
  ReplaceScene(HomeSide());
}

}  // namespace tavin
