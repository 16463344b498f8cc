// Fighting hand to hand, as warriors, melee heroes and creatures do:
//
//   free -> MOVE (walk to a target) -> ATTACK (in contact) -> STRIKE (lunge) -> RETURN -> ATTACK or free
#pragma once

#include "battle/army/ally.h"

namespace tavin::battle {

class Melee {
 public:
  enum class Fighter { kWarrior, kHero, kCreature };

  Melee(BattleField& field, Ally& self, Fighter fighter) : m_field(field), m_self(self), m_fighter(fighter) {}

  // Every frame: strikes when in contact and rested; sets out when free; engages what it walks into.
  void CheckStrike();
  void CheckTarget();
  void Collide();

  // Drops whatever it is doing and sets out for a new target.
  void Regroup();
  // Sets out for a new target as it stands. Says whether it found anyone; finding nobody decides nothing.
  bool StartTargetMove();
  // Stops where it is, to fight the target it has.
  void SetAttack();

 private:
  Enemy* ChooseTarget();
  bool InReach(const Enemy& enemy) const;
  bool Touches(const Enemy& enemy) const;
  void Strike();
  void MoveFinished();

  BattleField& m_field;
  Ally& m_self;
  Fighter m_fighter;
};

}  // namespace tavin::battle
