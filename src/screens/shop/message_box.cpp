/*
 * Builds the window's parts once, all hidden, and reuses them for each message. Open sets the text
 * and shows the box, AddPicture may follow it, and CloseDialougue hides everything. The buttons
 * only run the callbacks they were given, so closing the box is up to the caller.
 */
#include "screens/shop/message_box.h"

namespace tavin {
namespace {

constexpr int kWindowZ = 80;
constexpr int kButtonZ = 85;  // And the picture.
constexpr int kTextZ = 200;

}  // namespace

ShopMessageBox::ShopMessageBox(Node& layer, Menu::Callback ok, Menu::Callback no) {
  const Vec2 center = WinSize().Center();
  m_pWindow = layer.Add<Sprite>({.at = center, .z = kWindowZ, .visible = false}, "window_messege.png");
  const Size window = m_pWindow->ContentSize();
  // Any of the goods' pictures, until one is asked for.
  m_pPicture = layer.Add<Sprite>({.at = center, .z = kButtonZ, .visible = false}, "magicstone10.png");
  m_pText = layer.Add<Label>({.at = center, .z = kTextZ, .visible = false}, "",
                             TextStyle{.size = 50, .box = {window.width - 100, window.height}});

  const Size button = FrameSize("button_ok2.png");
  const float buttonY = center.y - 1.5f * button.height;
  // OK and NO stand one button's width to either side of the middle, and OK keeps its place when
  // it is alone.
  m_pOk = layer.Add<Menu>({.at = {center.x - button.width, buttonY}, .z = kButtonZ, .visible = false},
                          "button_ok2.png", "button_ok_lighting2.png", std::move(ok));
  m_pNo = layer.Add<Menu>({.at = {center.x + button.width, buttonY}, .z = kButtonZ, .visible = false},
                          "button_no2.png", "button_no_lighting2.png", std::move(no));
}

void ShopMessageBox::Open(std::string_view text, Buttons buttons) {
  // Clears the last message's picture, so AddPicture has to come after Open.
  m_pPicture->Hide();
  m_pText->SetText(text);
  m_pText->Show();
  m_pWindow->Show();
  m_pOk->Show();
  // Set both ways, since NO may still be showing from an earlier message.
  m_pNo->SetVisible(buttons == Buttons::kOkAndNo);
}

void ShopMessageBox::CloseDialougue() { HideAll({m_pWindow, m_pPicture, m_pText, m_pOk, m_pNo}); }

void ShopMessageBox::AddPicture(std::string_view frame, float heightsAbove) {
  // The frame goes first because the height below is the new picture's. At 1.5 heights, a picture
  // 200 high is centred 300 above the middle.
  m_pPicture->SetFrame(frame);
  m_pPicture->ShowAt(WinSize().Center() + Vec2{0, heightsAbove * m_pPicture->Height()});
}

}  // namespace tavin
