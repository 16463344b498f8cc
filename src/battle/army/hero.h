// A hero from one of the three slots. Melee heroes fight hand to hand, ranged and magic heroes shoot, and
// support heroes heal; most have a skill besides, which the player fires (skills/skill.h).
#pragma once

#include <memory>

#include "battle/army/ally.h"
#include "battle/skills/skill.h"

namespace tavin::battle {

class Hero : public Ally {
 public:
  static std::unique_ptr<Hero> Make(BattleField& field, const Human& record, int slot);

  int Slot() const { return Index(); }
  bool Is(HUMAN_TYPE type, int classNo) const { return m_nType == type && m_nClassNo == classNo; }
  Skill& GetSkill() const { return *m_skill; }
  Vec2 ShadowPosition() const { return m_pShadow->Position(); }

  void StartGame() override;
  void SetEndAttack() override;
  void HoldBy(const Enemy& holder) override;
  bool TakeOverArrival() override { return m_skill->TakeOverArrival(); }
  void Ressurrection(Vec2 place);

  // Every frame of the fight.
  void TakeTurn();
  void SortHero();
  virtual void HeroCollide() {}
  virtual void CheckSniperEffectROT() {}

 protected:
  Hero(BattleField& field, const Human& record, int slot);

  // Whether a skill keeps it from shooting or healing.
  bool IsCasting() const;

  EffectSprite* m_pAttackEffect = nullptr;

 private:
  virtual void Fight() = 0;
  void OnDeath() override;
  void SpreadAura();
  std::unique_ptr<Skill> m_skill;
};

}  // namespace tavin::battle
