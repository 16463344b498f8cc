// One of the Nigrum. Its kind gives it one of six roles; the three that cast are in nigrum_skills.cpp.
#pragma once

#include "battle/enemy.h"

namespace tavin::battle {

class Nigrum : public Enemy {
 public:
  enum class Role { kWalker, kShooter, kAssassin, kDragon, kSuccubus, kSister };

  // `row` is the kind's, and holds the stage's level.
  Nigrum(BattleField& field, const Human& row, NIGRUM_KIND kind, int index);

  bool IsWalker() const override { return m_role == Role::kWalker; }
  bool IsHealer() const override { return m_role == Role::kSister; }

  void StartGame() override;
  void SetEndAttack() override;
  void Cage(const Hero& hero) override;
  void CheckSkillAttack() override;
  void Sort() override;
  bool SortsWhenDead() const override { return false; }

 private:
  float JoltDegrees() const override { return 7.5f; }
  float ShadowDrop() const override { return Height() / 2; }
  bool TripsOverFallen() const override { return true; }
  float StrikeReach(const Ally& target) const override;
  void Act() override;
  bool Strike(Ally& target) override;
  void SetDamageEffect(const Effect& effect) override { m_pDamageEffect->Flash(effect, Position()); }
  void OnDeath() override;

  void NigrumHealerHeal();
  void StartNigrumScouterWeaponEffect();
  // Shows a blow by `explosion` if it has one, and otherwise by its damage effect.
  void Blast(EffectSprite& explosion, std::int64_t damage);
  void NigrumExploreEFFinish();
  void NigrumEffectClose();

  void StartNigrumSkillLoadEffect();
  void CheckNigrumSkillAttack();
  void NigurumSkillLoadEffectFinish();

  Role m_role;
};

}  // namespace tavin::battle
