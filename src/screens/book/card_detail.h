// One card opened as a book: the unit and its values on the left page, its story on the right.
#pragma once

#include "core/engine.h"
#include "screens/book/cards.h"

namespace tavin {

class CardDetail : public Node {
 public:
  CardDetail(const Card& card, Menu::Callback quit);

 private:
  void ShowRating(const Rating& rating, Rank signBy);
  void ShowValues(const Human& hero);
  void ShowStory(std::string_view text, float y);

  // The pages are laid out in heights of a hero's figure.
  const float m_fUnit;
};

}  // namespace tavin
