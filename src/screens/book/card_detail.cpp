/*
 * Lays out one card as an open book. The constructor does all the work: it adds the pages, the
 * quit button and the rank badge, then the figure, the name and the texts as far as the card has
 * them. Every node goes through Add, which also lists it in the caller's vector, so the nodes
 * outlive this object and the caller can remove them. Distances are mostly measured in m_fUnit,
 * the height of one fixed hero's figure, so they don't change with the card.
 */
#include "screens/book/card_detail.h"

#include <array>

#include "screens/fitting.h"

namespace tavin {
namespace {

constexpr float kBookScale = 2.7f;
constexpr float kHeroScale = 1.6f;
constexpr float kBrownieScale = 2.5f;

// From back to front.
constexpr int kBookZ = 50;
constexpr int kFigureZ = 55;
constexpr int kQuitZ = 100;
constexpr int kStoryZ = 200;
constexpr int kBadgeZ = 285;
constexpr int kCaptionZ = 286;

}  // namespace

CardDetail::CardDetail(Node& book, std::vector<Node*>& parts, const Card& card, Menu::Callback quit)
    : m_book(book), m_parts(parts), m_fUnit(FrameSize("champ_1oronika_r.png").height) {
  const float width = LayoutSize().width;
  const Vec2 center = LayoutSize().Center();
  const Size pages = FrameSize("BookFrame.png");
  Add<Sprite>({.at = center + Vec2{0, pages.height / 5}, .z = kBookZ, .scale = kBookScale}, "BookFrame.png");
  // Measured on the unscaled frame: 0.9 of its width right of the middle. Drawn at 2.7 times its
  // size the book reaches 1.35 widths, so the button stands within it.
  Add<Menu>({.at = center + Vec2{1.8 * pages.width / 2, 2.3 * pages.height / 2}, .z = kQuitZ},
            "quit_button.png", "quit_button_p.png", std::move(quit));

  const Frame& figure = GetFrame(card.figure);
  // Without a figure the card shows its badge but no sign, and the rest is left out.
  ShowRating(figure.texture ? card.rating : Rating{card.rating.rank}, card.signBy);
  if (!figure.texture) return;

  Add<Sprite>({.at = {width / 3.3, center.y + m_fUnit / 1.3},
               .z = kFigureZ,
               .scale = card.isBrownie ? kBrownieScale : kHeroScale},
              figure);
  Add<Label>({.at = {width / 3, center.y + 2.7 * m_fUnit}, .z = kCaptionZ}, card.record.m_strName,
             TextStyle{.size = 50});
  ShowStory(card.record.m_strDescription, center.y + 1.6f * m_fUnit);
  if (card.isBrownie) return;
  ShowStory(card.record.m_strSubText, center.y - m_fUnit / 1.7f);
  // Category 0 marks a blank record, which has no values to show.
  if (card.record.m_nCategory != 0) ShowValues(card.record);
}

// All four badges stand at one height, each its own width left of the middle.
void CardDetail::ShowRating(const Rating& rating, Rank signBy) {
  const auto placeOf = [this](const std::string& badge) {
    return LayoutSize().Center() + Vec2{-1.5 * FrameSize(badge).width, 1.5 * m_fUnit};
  };
  const std::string badge = RankFrame("rank_%s.png", rating.rank);
  Add<Sprite>({.at = placeOf(badge), .z = kBadgeZ, .scale = rating.rank == Rank::kS ? 1.7f : 1.5f}, badge);
  if (rating.sign.empty()) return;
  // The sign is placed by the badge of signBy, even if another badge is drawn: half that badge's
  // width right of its centre, so one width left of the middle.
  const std::string by = RankFrame("rank_%s.png", signBy);
  Add<Label>({.at = placeOf(by) + Vec2{FrameSize(by).width / 2, 0}, .z = kCaptionZ}, rating.sign,
             TextStyle{.size = 130});
}

void CardDetail::ShowValues(const Human& hero) {
  const std::array lines{Format("HP : %llu", hero.m_llHP), Format("ATTACK : %llu", hero.m_llAttack),
                         Format("SKILL DAMAGE : %d", hero.m_nSkillPowerBase),
                         Format("HEAL : %d", hero.m_nHeal)};
  Vec2 place{LayoutSize().width / 4.3, LayoutSize().height / 2 - m_fUnit / 2};
  for (const std::string& line : lines) {
    // Each line moves the next one down by its own height, and the left anchor lines them all up.
    place.y -= Add<Label>({.at = place, .z = kCaptionZ, .anchor = Vec2{0, 0.5}}, line, TextStyle{.size = 35})
                   ->Height();
  }
}

void CardDetail::ShowStory(std::string_view text, float y) {
  const auto [width, height] = LayoutSize();
  // The box is centred at 9/14 of the width: on a layout 1280 wide it runs from about 663 to 983.
  Add<Label>({.at = {width / 2 + width / 7, y}, .z = kStoryZ}, text,
             TextStyle{.size = 32, .box = {width / 4, height / 2}, .align = TextAlign::kLeft});
}

}  // namespace tavin
