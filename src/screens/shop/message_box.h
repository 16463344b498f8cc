// The shop's message window: a text, perhaps a picture of the goods above it, and OK with or without NO. Its
// parts lie on the shop's layer: the window, then the picture and the buttons, then the text.
#pragma once

#include <string_view>

#include "core/engine.h"

namespace tavin {

class ShopMessageBox {
 public:
  enum class Buttons { kOk, kOkAndNo };

  ShopMessageBox(Node& layer, Menu::Callback ok, Menu::Callback no);

  // Opens the box without a picture.
  void Open(std::string_view text, Buttons buttons);
  void CloseDialougue();
  // The picture stands `heightsAbove` times its own height above the middle of the screen.
  void AddPicture(std::string_view frame, float heightsAbove);

 private:
  Sprite* m_pWindow;
  Sprite* m_pPicture;
  Label* m_pText;
  Menu* m_pOk;
  Menu* m_pNo;
};

}  // namespace tavin
