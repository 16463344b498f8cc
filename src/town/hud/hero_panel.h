// What surrounds the hero inventory: the three top slots, the preview, and the buttons to compose, clear and
// sell. To equip a hero the player chooses a slot and then taps the hero in the list.
#pragma once

#include <array>
#include <optional>

#include "core/engine.h"
#include "core/people.h"

namespace tavin {

class KHUD;

class HeroPanel {
 public:
  explicit HeroPanel(KHUD& hud);

  void Open();
  void CloseHeroTableView();

  void HeroTableBtnClick(int hero);

  // For the message box, whose questions are only asked when there is such a hero.
  const Human& PickedHero() const { return g_pKHERO[*m_nSlectHeroARR]; }
  int SlotHero() const { return g_nSlotHeroID[*m_nSlotSelected]; }
  void SellPickedHero();
  void SynthesizeWith(int candidate);

  // On the stage.
  static Vec2 SlotPosition(int slot);

 private:
  void HeroSlotClick(int slot);
  void HeroCombineClick();
  void HeroClearClick();
  void HeroSellClick();

  // The panel and the parts over it.
  void ShowDepths(bool shown);
  void Pick(std::optional<int> hero);
  void SetPreviewCharacter(int hero);
  void ClearPreview();
  void AddRank(const Human& hero, const Label& name);
  // Draws the slots and the list anew.
  void Refresh();

  KHUD& m_hud;
  Node* m_pPanel;
  Node* m_pSlotContents;
  Node* m_pPreview;
  // Parts that stand at depths of their own, over the panel.
  Node* m_pSlotMarker;
  Node* m_pRankBadge;
  Node* m_pRankSign;
  std::optional<int> m_nSlotSelected;
  std::optional<int> m_nSlectHeroARR;  // The hero last tapped, in the list or in a slot.
};

}  // namespace tavin
