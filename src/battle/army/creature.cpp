/*
 * Readies a summoned creature and leaves its fighting to Melee: the constructor builds it, Arrive
 * sets it down whole and free to act, and OnDeath hides its gauge and sends it flying off.
 */
#include "battle/army/creature.h"

#include "battle/field.h"
#include "core/catalogue.h"

namespace tavin::battle {

Creature::Creature(BattleField& field, int row, int copy, int level)
    : Ally(field, g_pLIFELIST[row], row, copy), m_melee(field, *this, Melee::Fighter::kCreature) {
  m_nType = HUMAN_TYPE_SUMMON;
  GrowToLevel(level, level - 1);
  AddBody(m_strBattleFrame, {}, m_fScale);
  AddShadow(Height() / 2, 2);
  AddGauge("number_gauge.png", {10, 50, 200}, kPaper, Plane::kLateLabels);
}

void Creature::Arrive(Vec2 place) {
  Revive(place);
  // Standby counts as free in Melee::CheckTarget, so the creature can pick an enemy on its next
  // turn.
  m_nState = UNIT_STATE_STANDBY;
  // It has been resting since the battle began.
  RestartInterval(-m_nAttackDelay);
  SortLifeCreature();
}

void Creature::SortLifeCreature() {
  PlaceGauge(Height() + 50, Height());
  PlaceShadow(Height() / 2);
  SortBody();
}

void Creature::OnDeath() {
  const auto [w, h] = WinSize();
  ShowGauge(false);
  FlyOff({1.7f, {-w / 2, h / 2}, {-w / 1.5, h / 1.1}, {-2 * w, -w}});
}

}  // namespace tavin::battle
