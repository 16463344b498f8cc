// One boss. Its type decides how it fights:
//
//   melee           walks up and strikes
//   ranged, caster  shoots, or casts its skill if it has one (boss_skills.cpp)
//   healer          heals the other bosses
//   timer           never attacks, but if it lives to cross the field it kills the whole army
#pragma once

#include <cstdint>
#include <string_view>

#include "battle/boss/traits.h"
#include "battle/enemy.h"

namespace tavin::battle {

class Boss : public Enemy {
 public:
  // `record` is the kind's row, and holds the stage's level.
  Boss(BattleField& field, const Human& record, int row, int col);

  bool IsWalker() const override { return m_nType == HUMAN_TYPE_BOSS_MELEE; }
  bool IsHealer() const override { return m_nType == HUMAN_TYPE_BOSS_HEALER; }

  void StartGame() override;
  void SetEndAttack() override;
  void Cage(const Hero& hero) override;
  void CheckExploreAttack() override;
  void CheckSkillAttack() override;
  void CheckSniperEffectROT() override;
  void Sort() override;
  bool SortsWhenDead() const override { return true; }

 private:
  static constexpr int kTimerMilliseconds = 60000;

  bool IsTimer() const { return m_nType == HUMAN_TYPE_BOSS_TIMER; }
  bool IsShooter() const { return m_nType == HUMAN_TYPE_BOSS_RANGED || m_nType == HUMAN_TYPE_BOSS_CASTER; }
  bool HasSkill() const { return m_nSkillLoadEffect > 0; }

  float SwayDegrees() const override { return m_traits.swayDegrees; }
  float JoltDegrees() const override { return m_traits.joltDegrees; }
  float ShadowDrop() const override { return Height() / 2 * m_fScale; }
  int Interval() const override;
  void Act() override;
  bool Strike(Ally& target) override;
  void SetDamageEffect(const Effect& effect) override;
  void OnHeld() override;
  void OnReleased() override;
  void OnDeath() override;

  Vec2 DrawPlace() const;
  void Sound(std::string_view file, bool forced) const;
  void StartTimer();
  void DeathAll();

  void StartScouterBossWeaponEffect();
  void BossSniperWeaponEffectFinish();

  void StartBossSkillLoadEffect();
  void BossSkillLoadEffectFinish();
  void SetBossExploreEffect(EffectSprite& explosion, Vec2 at);
  void BossExploreEFFinish();

  BossTraits m_traits;
  bool m_bExploding = false;
  int m_nTimerLeft = kTimerMilliseconds;
  std::int32_t m_nTimerStart = 0;
};

}  // namespace tavin::battle
