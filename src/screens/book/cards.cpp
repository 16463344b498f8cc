/*
 * Builds the list of cards for a page of the picture book from constant tables. CardsOf picks the
 * page; HeroCards and BrownieCards then turn each row into a Card by forming its frame names,
 * working out its place from the portrait's size and copying its record from g_pKPictureBookList.
 * Nothing is kept between calls, so the picture-book table and the portraits' atlases must be
 * loaded before the first one. The order of the rows is the order in which the cards are drawn.
 */
#include "screens/book/cards.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/catalogue.h"
#include "core/engine.h"
#include "screens/fitting.h"

namespace tavin {
namespace {

using enum Rank;

// The cards sit on the stars of a constellation. A place is measured in cards: so many widths (and then so
// many units) left of the screen's right edge or middle, and so many heights above its middle.
constexpr double kEdge = 1;
constexpr double kMiddle = 0.5;
// The first warrior's star is {kEdge, 2, 10, 1 / 5.0}. With a portrait of 140 by 140 that is 2 *
// 140 + 10 = 290 units left of the right edge and 28 above the middle. Negative units move a card
// to the right, and negative heights move it below the middle.
struct Star {
  double from;
  double widths;
  double units;
  double heights;
};

// The book rates its heroes by its own tables, which the shop's summons don't always share: on the wizard
// page the support heroes stand among the magic ones. A sign sits by a badge that may be another rank's.
struct HeroCard {
  // Together with the page's category this is the key to the hero's record, and it also goes into
  // the portrait's name. Rows can therefore change places without losing their data.
  int classNo;
  std::string_view figure;
  Rating rating;
  Rank signBy;
  Star star;
};

// Here each sign stands by the badge of the hero's own rank.
constexpr HeroCard kWarriorCards[]{
    {1, "champ_1oronika_r.png", {kS, "+"}, kS, {kEdge, 2, 10, 1 / 5.0}},
    {2, "champ_2eco_r.png", {kA}, kA, {kEdge, 3, 30, 1 + 1 / 3.0}},
    {6, "champ_6rapidhand_r.png", {kA}, kA, {kEdge, 3, 30, -1}},
    {3, "champ_3miliena_r.png", {kA, "-"}, kA, {kEdge, 4, 30, 1 / 5.0}},
    {5, "champ_5soi_r.png", {kB, "+"}, kB, {kMiddle, 0.5, 10, 1 + 1 / 1.3}},
    {4, "champ_4walker_r.png", {kB}, kB, {kMiddle, 1.5, 20, 1 / 1.5}},
    {7, "champ_7kajar_r.png", {kB, "-"}, kB, {kMiddle, 1.5, -30, -1.1}},
    {8, "champ_8quian_r.png", {kC}, kC, {kMiddle, 2.5, 30, -0.5}},
    {9, "champ_9timtam_r.png", {kC}, kC, {kMiddle, 3.5, 35, 1 - 1 / 2.2}},
    {10, "champ_10penji_r.png", {kC}, kC, {kMiddle, 3.5, 30, -1 - 1 / 1.5}},
};

// Where rating and signBy differ, the sign moves and the badge doesn't: class 5 is rated A with a
// minus, which is placed as if beside a B badge. In a row without a sign signBy has no effect.
constexpr HeroCard kSniperCards[]{
    {1, "champ_1familia_h_r.png", {kS}, kS, {kEdge, 2.7, 0, 1.1}},
    {2, "champ_2himir_h_r.png", {kA, "+"}, kA, {kEdge, 4, 30, 1 / 1.6}},
    {4, "champ_4equire_r.png", {kA}, kB, {kEdge, 4.6, 0, 2 + 1 / 1.3}},
    {5, "champ_5andre_r.png", {kA, "-"}, kB, {kEdge, 4, 30, -1.7}},
    {3, "champ_3temian_r.png", {kB}, kA, {kEdge, 5.6, 0, 1 + 1 / 1.3}},
    {6, "champ_6kama_r.png", {kB}, kB, {kEdge, 5, 50, -1 / 1.5}},
    {7, "champ_7specter_r.png", {kB, "-"}, kB, {kEdge, 6, 0, 0.5}},
    {8, "champ_8tori_r.png", {kB, "-"}, kC, {kEdge, 7.3, 0, 0.2}},
    {9, "champ_9cherio_r.png", {kC}, kC, {kEdge, 8.8, 0, 0}},
    {10, "champ_10konggre_r.png", {kC}, kC, {kEdge, 10.5, 0, -0.2}},
};

constexpr HeroCard kWizardCards[]{
    {3, "champ_3lyneveth_r.png", {kS, "+"}, kA, {kEdge, 2.1, 0, 1 / 1.5}},
    {5, "champ_5pamu_r.png", {kS, "+"}, kB, {kEdge, 2.5, 0, 2}},
    {4, "champ_4eigar_r.png", {kS}, kB, {kEdge, 2.5, 0, -1 / 1.7}},
    {1, "champ_1baul_r.png", {kS}, kS, {kEdge, 4, 0, 2.5}},
    {2, "champ_2cube_r.png", {kA, "+"}, kA, {kEdge, 5.2, 0, 0.1}},
    {6, "champ_6radd_r.png", {kA, "+"}, kB, {kEdge, 4, 0, -0.8}},
    {7, "champ_7mad_r.png", {kA, "+"}, kB, {kEdge, 5.5, 0, 2.5}},
    {8, "champ_8vora_r.png", {kC}, kC, {kEdge, 6.6, 0, -0.1}},
    {9, "champ_9karmu_r.png", {kC}, kC, {kEdge, 7.9, 0, -1}},
    {10, "champ_10kari_r.png", {kC}, kC, {kEdge, 9.3, 0, -2}},
};

// The pattern takes the class number and an ending: "melee_%d%s" with 1 and ".png" gives
// "melee_1.png".
struct HeroPage {
  int category;  // In the picture-book table.
  std::string_view portraitPattern;
  std::span<const HeroCard> cards;
};
constexpr HeroPage kWarriorPage{1, "melee_%d%s", kWarriorCards};
constexpr HeroPage kSniperPage{2, "range_%d%s", kSniperCards};
constexpr HeroPage kWizardPage{3, "magic_%d%s", kWizardCards};

// One pattern serves both pictures of a brownie: "_icon.png" ends the name of the one on the page,
// ".png" that of the one in the detail view.
struct BrownieFamily {
  int category;  // In the picture-book table.
  std::string_view framePattern;
};
constexpr BrownieFamily kEther{4, "ether_%d%s"};
constexpr BrownieFamily kAnu{5, "anu_%d%s"};
constexpr BrownieFamily kQuark{6, "quark_%d%s"};

// By rank: the number in a brownie's frame names, and its grade in the picture-book table.
constexpr std::array kBrownieFrameNumber{5, 4, 3, 2};
// A Rank cast to int indexes both arrays without a check, so the four ranks must have the values 0
// to 3, in the order of these entries.
constexpr std::array kBrownieBookGrade{2, 4, 8, 9};

struct BrownieCard {
  BrownieFamily family;
  Rank rank;
  Star star;
};

// Three families at four ranks make twelve cards, laid down from rank C to rank S.
constexpr BrownieCard kBrownieCards[]{
    {kAnu, kC, {kEdge, 7.5, 0, -1.6}},   {kQuark, kC, {kEdge, 8.7, 0, -1}},
    {kEther, kC, {kEdge, 9, 0, 0.2}},    {kAnu, kB, {kEdge, 8.7, 0, 1.4}},
    {kQuark, kB, {kEdge, 7, 0, 1.5}},    {kEther, kB, {kEdge, 8, 0, 2.5}},
    {kAnu, kA, {kEdge, 6.9, 0, 2.7}},    {kQuark, kA, {kEdge, 5.7, 0, 2.8}},
    {kEther, kA, {kEdge, 4.5, 0, 2.5}},  {kAnu, kS, {kEdge, 6, 0, 0.5}},
    {kQuark, kS, {kEdge, 4.8, 0, -0.1}}, {kEther, kS, {kEdge, 3.6, 0, -1}},
};

Vec2 PlaceOf(const Star& star, std::string_view portrait) {
  // The frame's size sets the spacing, so a portrait of another size moves its card as well.
  const Size card = FrameSize(portrait);
  return {LayoutSize().width * star.from - star.widths * card.width - star.units,
          LayoutSize().height / 2 + star.heights * card.height};
}

// `field` chooses the column to compare: the class number for heroes, the grade for brownies. The
// first match wins and is returned as a copy. Without a match the record is a default Human, and
// the card is still shown.
Human FindRecord(int category, int Human::*field, int value) {
  const auto found = std::ranges::find_if(g_pKPictureBookList, [&](const Human& record) {
    return record.m_nCategory == category && record.*field == value;
  });
  return found != g_pKPictureBookList.end() ? *found : Human{};
}

std::vector<Card> HeroCards(const HeroPage& page) {
  std::vector<Card> cards;
  // The names bind by position, so they must follow the order of HeroCard's fields.
  for (const auto& [classNo, figure, rating, signBy, star] : page.cards) {
    const std::string portrait = Format(page.portraitPattern, classNo, ".png");
    cards.push_back({.portrait = portrait,
                     .figure = std::string(figure),
                     .place = PlaceOf(star, portrait),
                     .rating = rating,
                     .signBy = signBy,
                     .record = FindRecord(page.category, &Human::m_nClassNo, classNo)});
  }
  return cards;
}

std::vector<Card> BrownieCards() {
  std::vector<Card> cards;
  for (const auto& [family, rank, star] : kBrownieCards) {
    // The rank with value 0 has frame number 5 and book grade 2: in the ether family it shows
    // "ether_5_icon.png" and looks for category 4 with grade 2.
    const int number = kBrownieFrameNumber[static_cast<int>(rank)];
    const int grade = kBrownieBookGrade[static_cast<int>(rank)];
    const std::string portrait = Format(family.framePattern, number, "_icon.png");
    cards.push_back({.portrait = portrait,
                     .figure = Format(family.framePattern, number, ".png"),
                     .place = PlaceOf(star, portrait),
                     .rating = {rank},
                     .signBy = rank,
                     .isBrownie = true,
                     .record = FindRecord(family.category, &Human::m_nGrade, grade)});
  }
  return cards;
}

}  // namespace

std::vector<Card> CardsOf(BookPage page) {
  switch (page) {
    case BookPage::kWarriors: return HeroCards(kWarriorPage);
    case BookPage::kSnipers: return HeroCards(kSniperPage);
    case BookPage::kWizards: return HeroCards(kWizardPage);
    // Leaves the switch for the return below it, which gives the function a result for any value.
    case BookPage::kBrownies: break;
  }
  return BrownieCards();
}

}  // namespace tavin
