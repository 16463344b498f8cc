// One card opened as a book: the unit and its values on the left page, its story on the right.
#pragma once

#include <vector>

#include "core/engine.h"
#include "screens/book/cards.h"

namespace tavin {

// Each part goes onto the picture book's layer at a depth of its own, among the book's other pictures.
class CardDetail {
 public:
  // Adds the open card to `book`; `parts` collects what it adds, so that closing the card can take it away.
  CardDetail(Node& book, std::vector<Node*>& parts, const Card& card, Menu::Callback quit);

 private:
  template <typename T, typename... Args>
  T* Add(const Placement& placement, Args&&... arguments) {
    T* part = m_book.Add<T>(placement, std::forward<Args>(arguments)...);
    m_parts.push_back(part);
    return part;
  }

  void ShowRating(const Rating& rating, Rank signBy);
  void ShowValues(const Human& hero);
  void ShowStory(std::string_view text, float y);

  Node& m_book;
  std::vector<Node*>& m_parts;
  // The pages are laid out in heights of a hero's figure.
  const float m_fUnit;
};

}  // namespace tavin
