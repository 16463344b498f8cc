// The panel along the bottom of the screen: who fights on either side, and how many of them are left.
#pragma once

#include <array>

#include "battle/field.h"
#include "battle/hud/hud_part.h"

namespace tavin::battle {

inline constexpr std::array<std::string_view, kSoldierKinds> kSoldierIcons{"icon_kogro.png", "icon_peki.png",
                                                                           "icon_eldin.png"};

class RosterPanel : HudPart {
 public:
  RosterPanel(Layer& layer, BattleField& field);

  float Height() const { return m_pFIELDLABLE->Height(); }

  // Once both sides are on the field.
  void SetCharacterInfo(const EnemyRows& enemies);
  // When the counts have changed.
  void ResetSoldierNum();
  void ResetEnemyNum();

 private:
  enum class Side { kLeft, kRight };

  // Returns the row's count label.
  Label* AddRow(Side side, int row, float iconHeight, const Human& record, std::string_view icon) const;
  void InitBattleTTF() const;

  BattleField& m_field;
  Sprite* m_pFIELDLABLE;
  EnemyRows m_enemies;
  // Null in an empty row.
  std::array<Label*, kSoldierKinds> m_pSoldierNumTTF{};
  std::array<Label*, kEnemyRows> m_pEnemyNumTTF{};
};

}  // namespace tavin::battle
