// The town's buttons: the column at the right edge, which folds into its last button, and those on the left
// that come and go with it.
#pragma once

#include <array>

#include "core/engine.h"

namespace tavin {

class KHUD;

class EditBar {
 public:
  // From the top down. The last two share a place.
  enum Button : int { kBack, kResults, kShop, kInventory, kSettings, kList, kDown, kUp, kButtonCount };

  explicit EditBar(KHUD& hud);

  // Until the first tile is painted the bar stays folded, on the front side: only there can the guide open
  // it.
  void ShowAllEditMenu();
  void CloseAllEditMenu(bool keepUpHidden);
  void ShowOnly(Button button);

  const Menu& Get(Button button) const { return *m_buttons[button]; }

 private:
  void InitEditModeUI();
  void InitCornerButtons();

  void BackClick();
  void AchievementClick();
  void ShopClick();
  void InvenClick();
  void SettingButtonClick();
  void HouseButtonClick();
  void MenuDownButtonClick();
  void MenuUpButtonClick();
  void TutorialClick();
  void DictionClick();

  KHUD& m_hud;
  std::array<Menu*, kButtonCount> m_buttons{};
  Node* m_pCornerButtons;
};

}  // namespace tavin
