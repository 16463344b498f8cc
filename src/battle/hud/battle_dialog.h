// The battle's message box: the retreat question, the magic stones of a cleared dungeon, and news of a pet.
#pragma once

#include <functional>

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
  void CloseDialogue();
  void DialogueCloseTapped();

  Sprite* m_pWindow;
  Node* m_pContents;
  Menu* m_pCloseMenu;
  Menu* m_pOKMenu;
  Menu* m_pNOMenu;
};

}  // namespace tavin::battle
