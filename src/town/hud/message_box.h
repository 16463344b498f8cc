// The town's messages: what each shows, and what its buttons do.
//
// A message stays until it is answered or another takes its place, and the buttons behind it ignore taps
// meanwhile. Rewards are paid when their message opens.
#pragma once

#include <string_view>

#include "core/messages.h"
#include "town/hud/message_window.h"
#include "town/hud/quests.h"

namespace tavin {

class KHUD;

class MessageBox {
 public:
  explicit MessageBox(KHUD& hud);

  // The messages about a stack or a hero take the one that is picked.
  void ShowDialogueBox(GAME_MSG message);
  void ShowAccomplishment(const Accomplishment& done);
  // Play goes on where it was: in the open list, or on the planet.
  void CloseDialogue();

 private:
  void Open(GAME_MSG message);
  const KICon& PickedRow() const;

  void SetNoticeMSG(GAME_MSG message);
  void SetStartNoticeMSG();
  void SetQuitMSG();
  void SetStoneMSG(std::string_view text, int stones);
  void SetObjectMenuMSG(GAME_MSG stageList);
  void SetSellMSG();
  void SetAddObjMSG();
  void SetTradeMSG(std::string_view question, const Resources& amounts, Menu::Callback accept);
  void SetDungeonMSG();
  void SetRecruitMSG();
  void SetSellHeroMSG();
  void SetCombineHeroMSG();
  void SetSynthesisMaxMSG();

  // OK closes the box and then does this.
  Menu::Callback OKBtnClick(Menu::Callback action = {});
  void AddOK(Menu::Callback action = {});
  void AddCentredOK(Menu::Callback action = {});
  void AddOKAndNO(Menu::Callback action);
  void AddCloseButton();
  void CancelBtnClick();
  void DialogueCloseTapped();

  KHUD& m_hud;
  MessageWindow m_window;
};

}  // namespace tavin
