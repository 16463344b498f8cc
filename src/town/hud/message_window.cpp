/*
 * Builds a message out of parts hung on six nodes, one for each depth, all at the middle of the
 * screen. The nodes are made once and belong to the HUD; Open and Close only change what hangs on
 * them. Parts reach their node through Add and At, and the button helpers all end in AddButton.
 */
#include "town/hud/message_window.h"

#include <algorithm>
#include <utility>

#include "town/widgets.h"

namespace tavin {
namespace {

constexpr std::string_view kWindowFrame = "window_messege.png";
constexpr std::string_view kOKFrame = "button_ok2.png";
constexpr std::string_view kCloseFrame = "ESC2.png";
constexpr float kTextSize = 40;
constexpr float kAmountSize = 50;

}  // namespace

MessageWindow::MessageWindow(Node& hud) {
  for (std::size_t index = 0; index < kDepths.size(); ++index) {
    m_depths[index] = hud.Add<Node>({.at = WinSize().Center(), .z = kDepths[index]});
  }
}

Node& MessageWindow::At(Depth depth) {
  auto found = std::ranges::find(kDepths, depth);
  // A depth that has no node falls back to kPartZ, so a part placed without a z lands at 200.
  if (found == kDepths.end()) found = std::ranges::find(kDepths, kPartZ);
  return *m_depths[found - kDepths.begin()];
}

void MessageWindow::Open() {
  Close();
  Add<Sprite>({.z = kWindowZ}, kWindowFrame);
}

void MessageWindow::Close() {
  // The nodes stay for the next message; pointers to the parts themselves must not be used after
  // this.
  for (Node* depth : m_depths) depth->RemoveAllChildren();
}

Size MessageWindow::WindowSize() { return FrameSize(kWindowFrame); }
float MessageWindow::ButtonWidth() { return FrameSize(kOKFrame).width; }

Label* MessageWindow::AddMessage(std::string_view text, Vec2 at) {
  const Size box{WindowSize().width - 80, WindowSize().height};
  return Add<Label>({.at = at, .z = kPartZ}, text, TextStyle{.size = kTextSize, .box = box});
}

// The window is wide enough for the dearest price of the catalogue, so the row is never scaled down.
void MessageWindow::AddAmounts(const Resources& amounts, float y, bool listsZeros) {
  constexpr float kGap = 40;
  Node* row = Add<Node>({.z = kPartZ});
  float x = 0;
  for (const auto& [icon, amount] :
       {std::pair{"ether7.png", amounts.ether}, std::pair{"anu7.png", amounts.anu},
        std::pair{"quaq7.png", amounts.quark}}) {
    if (amount <= 0 && !listsZeros) continue;
    x += row->Add<Sprite>({.at = {x, 0}, .anchor = Vec2{0, 0.5}}, icon)->Width();
    x += AddText(*row, {.at = {x, 0}, .anchor = Vec2{0, 0.5}}, WithCommas(amount), kAmountSize)->Width() +
         kGap;
  }
  // x ends one gap too far, so that gap is taken off before centring. Two amounts with icons 50
  // wide and texts 100 wide give x = 380, a row of 340 and a start at -170.
  row->SetPosition({-(x - kGap) / 2, y});
}

Menu* MessageWindow::AddButton(std::string_view frame, std::string_view pressedFrame,
                               const Placement& placement, Menu::Callback action) {
  return Add<Menu>(placement, frame, pressedFrame, [action = std::move(action)] {
    CallBigBtn();
    // Called without a test, so an action must be given even where a button has nothing more to do
    // than close.
    action();
  });
}

Menu* MessageWindow::AddPopupButton(std::string_view caption, const TextStyle& style,
                                    const Placement& placement, Menu::Callback action) {
  // The caption is a part of its own, at 210, to lie over a button placed at 205.
  Add<Label>({.at = placement.at, .z = kCaptionZ}, caption, style);
  return AddButton("popup_button.png", "popup_button.png", placement, std::move(action));
}

void MessageWindow::AddOK(Vec2 at, Menu::Callback action) {
  AddButton(kOKFrame, "button_ok_lighting2.png", {.at = at, .z = kAnswerZ}, std::move(action));
}

void MessageWindow::AddNO(Vec2 at, Menu::Callback action) {
  AddButton("button_no2.png", "button_no_lighting2.png", {.at = at, .z = kAnswerZ}, std::move(action));
}

void MessageWindow::AddCloseButton(Menu::Callback action) {
  // Half the window's size leads from its middle to the upper right corner. With a window of 900
  // by 600 and a button 60 wide, this gives (390, 260).
  const Vec2 corner = WindowSize().Center() - Vec2{FrameSize(kCloseFrame).width, 40};
  AddButton(kCloseFrame, kCloseFrame, {.at = corner, .z = kPartZ}, std::move(action));
}

}  // namespace tavin
