#include "town/hud/message_window.h"

#include <utility>

#include "town/widgets.h"

namespace tavin {
namespace {

constexpr std::string_view kWindowFrame = "window_messege.png";
constexpr std::string_view kOKFrame = "button_ok2.png";
constexpr std::string_view kCloseFrame = "ESC2.png";
constexpr int kCaptionZ = 1;

}  // namespace

void MessageWindow::Open() {
  Close();
  Add<Sprite>({}, kWindowFrame);
}

Size MessageWindow::WindowSize() { return FrameSize(kWindowFrame); }
float MessageWindow::ButtonWidth() { return FrameSize(kOKFrame).width; }

Label* MessageWindow::AddMessage(std::string_view text, Vec2 at) {
  const Size box{WindowSize().width - 160, WindowSize().height};
  return Add<Label>({.at = at, .z = kCaptionZ}, text, TextStyle{.size = 40, .box = box});
}

void MessageWindow::AddAmounts(const Resources& amounts, float y, bool listsZeros) {
  constexpr float kGap = 40;
  Node* row = Add<Node>({});
  float x = 0;
  for (const auto& [icon, amount] :
       {std::pair{"ether7.png", amounts.ether}, std::pair{"anu7.png", amounts.anu},
        std::pair{"quaq7.png", amounts.quark}}) {
    if (amount <= 0 && !listsZeros) continue;
    x += row->Add<Sprite>({.at = {x, 0}, .anchor = Vec2{0, 0.5}}, icon)->Width();
    x += AddText(*row, {.at = {x, 0}, .anchor = Vec2{0, 0.5}}, WithCommas(amount), 50)->Width() + kGap;
  }
  const float width = x - kGap;
  const float room = WindowSize().width - 2 * kGap;
  if (width > room) row->SetScale(room / width);
  row->SetPosition({-width * row->Scale() / 2, y});
}

Menu* MessageWindow::AddButton(std::string_view frame, std::string_view pressedFrame, Vec2 at,
                               Menu::Callback action) {
  return Add<Menu>({.at = at}, frame, pressedFrame, [action = std::move(action)] {
    CallBigBtn();
    action();
  });
}

Menu* MessageWindow::AddPopupButton(std::string_view caption, const TextStyle& style, Vec2 at,
                                    Menu::Callback action) {
  Add<Label>({.at = at, .z = kCaptionZ}, caption, style);
  return AddButton("popup_button.png", "popup_button.png", at, std::move(action));
}

void MessageWindow::AddOK(Vec2 at, Menu::Callback action) {
  AddButton(kOKFrame, "button_ok_lighting2.png", at, std::move(action));
}

void MessageWindow::AddNO(Vec2 at, Menu::Callback action) {
  AddButton("button_no2.png", "button_no_lighting2.png", at, std::move(action));
}

void MessageWindow::AddCloseButton(Menu::Callback action) {
  const Vec2 corner = WindowSize().Center() - Vec2{FrameSize(kCloseFrame).width, 40};
  AddButton(kCloseFrame, kCloseFrame, corner, std::move(action));
}

}  // namespace tavin
