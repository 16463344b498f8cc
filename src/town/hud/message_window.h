// The window in which every message is laid out, and the pieces that messages are made of. Its origin is the
// middle of the screen.
#pragma once

#include <string_view>

#include "core/economy.h"
#include "core/engine.h"

namespace tavin {

class MessageWindow : public Node {
 public:
  static constexpr Vec2 kTextPlace{20, 0};
  static constexpr float kButtonRow = -180;

  // Shows the window, empty.
  void Open();
  void Close() { RemoveAllChildren(); }

  static Size WindowSize();
  static float ButtonWidth();

  Label* AddMessage(std::string_view text, Vec2 at = kTextPlace);
  // Each resource beside its icon, in a row.
  void AddAmounts(const Resources& amounts, float y, bool listsZeros = false);

  // Buttons click before they act.
  Menu* AddButton(std::string_view frame, std::string_view pressedFrame, Vec2 at, Menu::Callback action);
  Menu* AddPopupButton(std::string_view caption, const TextStyle& style, Vec2 at, Menu::Callback action);
  void AddOK(Vec2 at, Menu::Callback action);
  void AddNO(Vec2 at, Menu::Callback action);
  void AddCloseButton(Menu::Callback action);
};

// Where item `index` of `count` stands in a centred row.
constexpr float RowOffset(int index, int count, float pitch) { return (index - (count - 1) / 2.0f) * pitch; }

}  // namespace tavin
