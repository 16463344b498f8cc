// The colours and the small widgets that every part of the town uses.
#pragma once

#include <string_view>
#include <utility>

#include "core/engine.h"
#include "core/messages.h"
#include "core/sounds.h"

namespace tavin {

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kOrange{255, 127, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kPink{255, 182, 193};
inline constexpr Color kHotPink{255, 105, 180};

inline bool IsMessageShown() { return g_nCurrentMSG != GAME_MSG_NONE; }

inline Label* AddText(Node& parent, const Placement& placement, std::string_view text, float size,
                      Color color = kWhite) {
  return parent.Add<Label>(placement, text, TextStyle{.size = size, .color = color});
}

// White, with an outline that keeps it readable over the planet and over pictures.
inline Label* AddCaption(Node& parent, const Placement& placement, std::string_view text, float size) {
  return parent.Add<Label>(placement, text, TextStyle{.size = size, .outline = kInk});
}

// A button of the list window: it clicks, and ignores taps while the message box is up.
inline Menu* AddListButton(Node& parent, const Placement& placement, std::string_view frame,
                           Menu::Callback action, std::string_view pressedFrame = {}) {
  return parent.Add<Menu>(placement, frame, pressedFrame.empty() ? frame : pressedFrame,
                          [action = std::move(action)] {
                            if (IsMessageShown()) return;
                            CallBigBtn();
                            action();
                          });
}

}  // namespace tavin
