/*
 * Plays the picture book as a returning player, tapping through its pages and cards and comparing
 * what is drawn with the records in g_pKPictureBookList. A page button opens a page, a portrait on
 * it opens that card, and Quit leads back to the page. Visit starts the game afresh for each test,
 * and the record table is read or emptied after it. What lies over what is judged by the order in
 * which the sightings are listed.
 */
#include <set>

#include "core/catalogue.h"
#include "core/flow.h"
#include "screen_test.h"
#include "screens/book/cards.h"

namespace tavin {
namespace {

using testing::Each;
using PictureBook = ScreenTest;

// Each page with the button that opens it. The page is also the key by which CardsOf gives its
// cards, so a wrong pairing would make the loop tap portraits that are not on the open page.
const std::pair<BookPage, std::string_view> kPages[]{{BookPage::kWarriors, "mark_sword_star.png"},
                                                     {BookPage::kSnipers, "mark_bow_star.png"},
                                                     {BookPage::kWizards, "mark_wand_star.png"},
                                                     {BookPage::kBrownies, "mark_brownie_star.png"}};

TEST_F(PictureBook, EveryCardOpensOnItsOwnRecordAndClosesToItsPage) {
  Visit(SceneId::kPictureBook);
  EXPECT_FALSE(Sees("frame_s.png"));
  std::set<std::string> names;
  for (const auto& [page, button] : kPages) {
    Tap(button);
    for (const Card& card : CardsOf(page)) {
      SCOPED_TRACE(card.portrait);
      Tap(card.portrait);
      // Card and record are joined by the figure's frame name, so the test does not depend on the
      // two tables being in the same order.
      const auto record = std::ranges::find(g_pKPictureBookList, card.figure, &Human::m_strFrame);
      ASSERT_NE(record, g_pKPictureBookList.end());
      EXPECT_TRUE(Sees(card.figure) && Sees(record->m_strName) && Sees(record->m_strDescription));
      // Brownie cards must not show the HP line, and the cards of the other three pages must.
      EXPECT_EQ(Sees(Format("HP : %d", record->m_llHP)), page != BookPage::kBrownies);
      EXPECT_FALSE(Sees(card.portrait));
      names.insert(record->m_strName);
      Tap("quit_button.png");
    }
  }
  // A set drops duplicates, so two cards that opened on the same name would bring the count below
  // 42.
  EXPECT_EQ(names.size(), 42);
}

TEST_F(PictureBook, ShowsRanksAndSigns) {
  const std::array<std::string_view, 4> cases[]{
      {"mark_sword_star.png", "melee_5.png", "rank_b.png", "+"},
      {"mark_bow_star.png", "range_5.png", "rank_a.png", "-"},
      {"mark_wand_star.png", "magic_3.png", "rank_s.png", "+"},
      // The support heroes among the wizards: the book rates them by its own table, not the shop's.
      {"mark_wand_star.png", "magic_1.png", "rank_s.png", ""},
      {"mark_wand_star.png", "magic_4.png", "rank_s.png", ""},
      {"mark_wand_star.png", "magic_5.png", "rank_s.png", "+"},
      {"mark_brownie_star.png", "quark_2_icon.png", "rank_c.png", ""}};
  Visit(SceneId::kPictureBook, [] { g_bBackSide = true; });
  for (const auto& [page, card, badge, sign] : cases) {
    Tap(page);
    EXPECT_FALSE(Sees("BookFrame.png")) << "a page button closes the open card";
    const Vec2 place = Find(card).Center();
    // The frame on the page carries the same letter as the badge on the open card: "rank_b.png"
    // without its first 5 characters is "b.png", which makes "frame_b.png".
    EXPECT_TRUE(std::ranges::any_of(FindAll("frame_" + std::string(badge.substr(5))),
                                    [&](const Rect& frame) { return Distance(frame.Center(), place) < 0.5; }))
        << card << " on its page";
    Tap(card);
    EXPECT_TRUE(Sees(badge)) << card;
    EXPECT_EQ(Sees("+"), sign == "+") << card;
    EXPECT_EQ(Sees("-"), sign == "-") << card;
  }
  Tap("button_home50.png");
  EXPECT_EQ(SceneName(), "KBackSide");
}

// The book's own depths, back to front: the page buttons and Home, the open book, the figure, Quit, the
// story, the badge, and the name and sign.
TEST_F(PictureBook, AnOpenCardDrawsItsPartsInTheirOrder) {
  Visit(SceneId::kPictureBook);
  Tap("mark_sword_star.png");
  Tap("melee_1.png");
  const auto record = std::ranges::find(g_pKPictureBookList, "champ_1oronika_r.png", &Human::m_strFrame);
  ASSERT_NE(record, g_pKPictureBookList.end());
  const std::vector<Sighting> drawn = Game().Look();
  const auto depth = [&](std::string_view name) {
    const auto found = std::ranges::find_if(
        drawn, [&](const Sighting& sighting) { return sighting.frame == name || sighting.text == name; });
    EXPECT_NE(found, drawn.end()) << name;
    return found - drawn.begin();
  };
  const std::vector<std::string_view> order{
      "button_home50.png", "mark_wand_star.png",     "BookFrame.png", "champ_1oronika_r.png",
      "quit_button.png",   record->m_strDescription, "rank_s.png",    record->m_strName};
  for (std::size_t i = 1; i < order.size(); ++i) EXPECT_LT(depth(order[i - 1]), depth(order[i])) << order[i];
  EXPECT_LT(depth("rank_s.png"), depth("+"));
}

TEST_F(PictureBook, ACardWithoutARecordShowsOnlyItsPictures) {
  Visit(SceneId::kPictureBook);
  // Emptied after Visit, so the book is already open when its records vanish and each card has to
  // cope with the lack at the moment it is opened.
  g_pKPictureBookList.fill({});
  Tap("mark_sword_star.png");
  Tap("melee_2.png");
  EXPECT_TRUE(Sees("champ_2eco_r.png") && Sees("rank_a.png"));
  EXPECT_THAT(Texts(), Each(""));
}

}  // namespace
}  // namespace tavin
