// The shop's message window: a text, perhaps a picture of the goods above it, and OK with or without NO.
#pragma once

#include <string_view>

#include "core/engine.h"

namespace tavin {

class ShopMessageBox : public Node {
 public:
  enum class Buttons { kOk, kOkAndNo };

  ShopMessageBox(Menu::Callback ok, Menu::Callback no);

  // Opens the box without a picture.
  void Open(std::string_view text, Buttons buttons);
  void CloseDialougue() { Hide(); }
  // The picture stands `heightsAbove` times its own height above the middle of the screen.
  void AddPicture(std::string_view frame, float heightsAbove);

 private:
  Label* m_pText;
  Node* m_pPicture;
  Menu* m_pNo;
};

}  // namespace tavin
