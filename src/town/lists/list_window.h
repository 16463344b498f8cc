// The one window in which the player browses eight lists, in three groups of tabs: the catalogues and the
// pets, the quests and secrets, and the workers, soldiers and heroes. A short tap on a catalogue row buys it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/engine.h"
#include "town/lists/scroll_bar.h"
#include "town/lists/views.h"

namespace tavin {

class PlanetSide;

class ListWindow {
 public:
  explicit ListWindow(PlanetSide& side);

  // Clears the planet of whatever was going on, and opens that page at its top.
  void Show(VIEW_STATE view);
  // The natural list, with the click of its tab.
  void ShowNaturalObject();
  void Close();
  // After a message the player may always leave, even in the middle of a tutorial step.
  void ShowCloseButton() {
    if (IsOpen()) m_pDialogueCloseMenu->SetActive(true);
  }

  VIEW_STATE CurrentView() const { return m_nCurViewState; }
  bool IsOpen() const { return m_nCurViewState != VIEW_STATE_NONE; }
  // The open page's table; null when there is none.
  const TableView* CurrentTable() const { return IsOpen() ? PageOf(m_nCurViewState).table : nullptr; }
  // The bottom left corner of every table but the heroes', on the stage.
  static Vec2 PageOrigin();

  // The pet that goes into battle, beside the planet on the HUD while the pet page is open.
  void SetBindPet();
  void HideBoundPet();

  // Fills the open page anew where it stands.
  void ReloadTableView();
  // Once a second: growing resources bring catalogue rows within reach.
  void CheckListViewReload();

  void TouchBegan();
  // When the finger lifts: a short tap that didn't scroll buys its row.
  void CallObject();

 private:
  struct Page {
    TableView* table = nullptr;
    KScrollBar* bar = nullptr;  // None on the pages of one cell.
    Node* tabHolder = nullptr;  // Raised in front while its page is open.
    Menu* tab = nullptr;
    Sprite* tabCover = nullptr;  // Dims the tab while another of its group is open.
  };
  struct RowTap {
    std::int32_t beganTime;
    std::optional<int> row = {};
  };

  const Page& PageOf(VIEW_STATE view) const { return m_pages[view - 1]; }

  Node& Part(int z);
  void InitTableViewUI();
  void CreateTable();
  void TabClick(VIEW_STATE view);
  void DialogueCloseTapped();

  PlanetSide& m_side;
  Sprite* m_pBase = nullptr;
  Sprite* m_pFrame = nullptr;
  Sprite* m_pChampWindow = nullptr;
  Menu* m_pDialogueCloseMenu = nullptr;
  Sprite* m_pBoundPetSp = nullptr;  // Made on the HUD once it is linked.
  std::array<Page, kViewCount> m_pages;
  VIEW_STATE m_nCurViewState = VIEW_STATE_NONE;
  std::optional<RowTap> m_rowTap;  // While a finger is down on a catalogue.
};

}  // namespace tavin
