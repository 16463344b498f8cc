#include "screens/shop/message_box.h"

#include "screens/fitting.h"

namespace tavin {

ShopMessageBox::ShopMessageBox(Menu::Callback ok, Menu::Callback no) {
  const Vec2 center = LayoutSize().Center();
  const Size window = Add<Sprite>({.at = center}, "window_messege.png")->ContentSize();
  m_pPicture = Add<Node>({.at = center});
  m_pText = Add<Label>({.at = center, .z = 1}, "",
                       TextStyle{.size = 50, .box = {window.width - 100, window.height}});

  const Size button = FrameSize("button_ok2.png");
  const float buttonY = center.y - 1.5f * button.height;
  Add<Menu>({.at = {center.x - button.width, buttonY}}, "button_ok2.png", "button_ok_lighting2.png",
            std::move(ok));
  m_pNo = Add<Menu>({.at = {center.x + button.width, buttonY}}, "button_no2.png", "button_no_lighting2.png",
                    std::move(no));
}

void ShopMessageBox::Open(std::string_view text, Buttons buttons) {
  m_pPicture->RemoveAllChildren();
  m_pText->SetText(text);
  m_pNo->SetVisible(buttons == Buttons::kOkAndNo);
  Show();
}

void ShopMessageBox::AddPicture(std::string_view frame, float heightsAbove) {
  m_pPicture->Add<Sprite>({.at = {0, heightsAbove * FrameSize(frame).height}}, frame);
}

}  // namespace tavin
