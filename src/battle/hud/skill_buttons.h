// The heroes' portraits in the top left corner, which fire their skills and show the cool time.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "battle/field.h"
#include "battle/hud/hud_part.h"
#include "core/people.h"

namespace tavin::battle {

class SkillButtons : HudPart {
 public:
  SkillButtons(Layer& layer, BattleField& field) : HudPart(layer), m_field(field) {}

  // Once the heroes are on the field.
  void SetSkillICON();

  // Whether a tap would fire that slot's skill now, and where to tap; the slot must hold a hero for the
  // latter.
  bool IsReady(int slot) const;
  Menu& Portrait(int slot) const { return *m_buttons[slot]->menu; }

  // Frees the button once its cool time has run.
  void ResetCoolTime(int slot);
  void SetAlive(int slot, bool alive);
  // Gives the portrait up to the result panel.
  void Retire(int slot, Vec2 place);

 private:
  struct Button {
    Menu* menu;
    ProgressTimer* coolTime;
    Label* description;
    std::vector<Sprite*> plates;  // One for each line of the caption.
  };

  std::vector<Sprite*> AddCaptionPlates(const Label& caption) const;
  void HeroSkillClick(int slot);

  BattleField& m_field;
  std::array<std::optional<Button>, kHeroSlots> m_buttons;
};

}  // namespace tavin::battle
