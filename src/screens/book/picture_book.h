// The picture book: every hero and summoned brownie as a card, whether the player owns it or not.
#pragma once

#include <vector>
#include "core/engine.h"

#include "screens/book/cards.h"
#include "screens/fitting.h"

namespace tavin {

// The cards are the heroes' 140-unit portraits, which the hero list and the battle's skill buttons show too;
// at their places a card stands off the top of a window flatter than 16:9 (a sniper's at H/2 + 2h + h/1.3
// reaches 890 on a window 864 high). So the book is laid out at 16:9's height and shrunk there.
class KDiction : public FittedLayer {
 public:
  // The book opens with no page on show.
  KDiction();

 private:
  void InitPictureBook();
  void AllClear();
  // Both answer a tap, and replace whatever was on show.
  void OpenPage(BookPage page);
  void OpenCard(const Card& card, BookPage page);
  // Closes the open card and shows its page again.
  void QuitClick(BookPage page) { OpenPage(page); }
  void ShowConstellation(BookPage page);
  void HomeClick();

  // Whatever a page or an open card added to the layer: the constellation, the cards and their frames, or the
  // open card's parts.
  std::vector<Node*> m_shown;
};

}  // namespace tavin
