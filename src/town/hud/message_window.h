// The window in which every message is laid out, and the pieces that messages are made of. Places are taken
// from the middle of the screen.
//
// The box's parts stand at depths of their own over the HUD, not in one node: the guide's speech window (198)
// and his words (199) fall between the box's window and its buttons, so that what he says lies over the
// window yet under the stages and buttons that he speaks of. A part's depth is the z of its placement.
#pragma once

#include <array>
#include <string_view>

#include "core/economy.h"
#include "core/engine.h"

namespace tavin {

class MessageWindow {
 public:
  enum Depth : int {
    kWindowZ = 150,
    kAnswerZ = 151,   // OK and NO, and the picture of what the message is about.
    kPartZ = 200,     // The text, the close button, prices, and the stage and candidate buttons.
    kPopupZ = 205,    // The popup buttons, and the marker on the stage that was chosen.
    kCaptionZ = 210,  // The captions of those buttons, and the limit of a synthesis.
    kEntryZ = 220,    // The sparkle of a dungeon's entry.
  };

  static constexpr Vec2 kTextPlace{20, 0};
  static constexpr float kButtonRow = -180;

  explicit MessageWindow(Node& hud);

  // Shows the window, empty.
  void Open();
  void Close();

  // A part of the box, at the depth that its placement's z names.
  template <typename T, typename... Args>
  T* Add(Placement placement, Args&&... arguments) {
    Node& depth = At(static_cast<Depth>(placement.z));
    placement.z = 0;
    return depth.Add<T>(placement, std::forward<Args>(arguments)...);
  }
  Node& At(Depth depth);

  static Size WindowSize();
  static float ButtonWidth();

  Label* AddMessage(std::string_view text, Vec2 at = kTextPlace);
  // Each resource beside its icon, in a row.
  void AddAmounts(const Resources& amounts, float y, bool listsZeros = false);

  // Buttons click before they act.
  Menu* AddButton(std::string_view frame, std::string_view pressedFrame, const Placement& placement,
                  Menu::Callback action);
  Menu* AddPopupButton(std::string_view caption, const TextStyle& style, const Placement& placement,
                       Menu::Callback action);
  void AddOK(Vec2 at, Menu::Callback action);
  void AddNO(Vec2 at, Menu::Callback action);
  void AddCloseButton(Menu::Callback action);

 private:
  static constexpr std::array kDepths{kWindowZ, kAnswerZ, kPartZ, kPopupZ, kCaptionZ, kEntryZ};

  std::array<Node*, kDepths.size()> m_depths{};
};

// Where item `index` of `count` stands in a centred row.
constexpr float RowOffset(int index, int count, float pitch) { return (index - (count - 1) / 2.0f) * pitch; }

}  // namespace tavin
