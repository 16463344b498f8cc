// A creature that the summoner calls onto the field. It fights like a warrior, and its death loses nothing.
#pragma once

#include "battle/army/ally.h"
#include "battle/army/melee.h"

namespace tavin::battle {

class Creature : public Ally {
 public:
  // Made when it is first called; Arrive must follow.
  Creature(BattleField& field, int row, int copy, int level);

  // Whole, even if it has died here before.
  void Arrive(Vec2 place);

  void StartGame() override {}

  // Every frame of the fight, while it is on the field.
  void CheckStrike() { m_melee.CheckStrike(); }
  void TakeTurn() { m_melee.CheckTarget(); }
  void SortLifeCreature();
  void SummonCollide() { m_melee.Collide(); }

 private:
  void OnDeath() override;

  Melee m_melee;
};

}  // namespace tavin::battle
