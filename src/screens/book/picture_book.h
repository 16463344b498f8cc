// The picture book: every hero and summoned brownie as a card, whether the player owns it or not.
#pragma once

#include "core/engine.h"
#include "screens/book/cards.h"
#include "screens/fitting.h"

namespace tavin {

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

  Node* m_pConstellation = nullptr;  // Behind the page buttons.
  Node* m_pContents = nullptr;       // The cards, or the one that is open.
};

}  // namespace tavin
