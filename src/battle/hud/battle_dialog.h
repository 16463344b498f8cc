// The battle's message box: the retreat question, the magic stones of a cleared dungeon, and news of a pet.
#pragma once

#include <functional>
#include <vector>

#include "battle/hud/hud_part.h"
#include "core/messages.h"

namespace tavin::battle {

class BattleDialog : HudPart {
 public:
  // The OK button also ends the result panel, so what it does is the HUD's business.
  BattleDialog(Layer& layer, std::function<void()> okClick);

  // A message that arrives while another is open replaces it.
  void ShowDialogueBox(GAME_MSG message);
  void CloseRetreatQuestion();
  void ShowOK(Vec2 place);

 private:
  void ShowRetreat();
  void ShowMagicStones();
  void ShowPet(GAME_MSG message);
  void ShowText(std::string_view text, float drop);
  // Adds a picture or a text of the open message, each at the depth of its kind, until the message closes.
  template <typename T, typename... Args>
  T* Show(const Placement& placement, Args&&... args) {
    T* node = m_layer.Add<T>(placement, std::forward<Args>(args)...);
    m_shown.push_back(node);
    return node;
  }
  void CloseDialogue();
  void DialogueCloseTapped();

  Sprite* m_pWindow;
  Menu* m_pCloseMenu;
  Menu* m_pOKMenu;
  Menu* m_pNOMenu;
  std::vector<Node*> m_shown;
};

}  // namespace tavin::battle
