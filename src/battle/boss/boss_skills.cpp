// The bosses' skills and explosions. Both pay for their hits out of the boss's damage pool.
#include "battle/boss/boss.h"
#include "battle/field.h"

namespace tavin::battle {
namespace {

constexpr float kExplosionFrameSeconds = 0.2f;

// One part in this many of the pool goes into each hit.
constexpr int kTroopShare = 100;
constexpr int kHeroShare = 3;
constexpr int kPetShare = 5;

int ShareOf(const Ally& ally) { return ally.IsHero() ? kHeroShare : ally.IsPet() ? kPetShare : kTroopShare; }

}  // namespace

void Boss::StartBossSkillLoadEffect() {
  Sound(m_traits.skillSound, true);
  Vec2 at = Position();
  if (m_traits.aimed) {
    const Ally* target = Target();
    at = target && !target->IsDead() ? target->Position() : WinSize().Center();
  }
  StartSkillLoad(at, m_traits.skillFrameSeconds, [this] { BossSkillLoadEffectFinish(); });
}

void Boss::CheckSkillAttack() {
  if (HasSkillLapsed()) EndSkillContinue();
  if (!m_bSkillActive || !m_pSkillLoadEffect->Exists() || !(m_traits.holds || m_traits.damages)) return;

  const Rect spell = m_pSkillLoadEffect->BoundingBox();
  for (Ally* ally : m_field.Allies().Everyone()) {
    if (!ally->IsExposed() || !ally->Touches(spell)) continue;
    if (m_traits.holds && ally->CanAct()) ally->HoldBy(*this);
    const int damage = m_nSkillPower / ShareOf(*ally);
    if (m_traits.damages && SpendPower(damage)) ally->Hit(damage, m_nDamageEffect);
  }
}

// What is left of the pool falls on the target, unless the skill ends in an explosion.
void Boss::BossSkillLoadEffectFinish() {
  if (m_nSkillExploreEffect > 0) {
    SetBossExploreEffect(*m_pSkillExploreEffect, m_pSkillLoadEffect->Position());
  } else if (Ally* target = Target()) {
    target->Hit(m_nSkillPower, m_nDamageEffect);
  }
  ResetAttack();
  m_nState = UNIT_STATE_FIRED;
}

void Boss::SetBossExploreEffect(EffectSprite& explosion, Vec2 at) {
  m_bExploding = true;
  explosion.Play(at, kExplosionFrameSeconds, [this] { BossExploreEFFinish(); });
  Sound(m_traits.explosionSound, m_traits.explosionSoundForced);
}

void Boss::CheckExploreAttack() {
  if (!m_bExploding || m_nSkillPower < 1 || !m_pNormalExploreEffect->Exists()) return;
  const Rect blast = m_pNormalExploreEffect->BoundingBox();
  for (Ally* ally : m_field.Allies().Everyone()) {
    // Shielded soldiers take no harm, but they do wear the blast down.
    if (!(ally->IsSoldier() || ally->IsExposed()) || !ally->Touches(blast)) continue;
    const std::int64_t damage = ally->IsSoldier() ? m_nSkillPower / kTroopShare : ally->TenthOfMaxHP();
    if (!SpendPower(damage)) return;
    ally->Hit(damage, m_nDamageEffect);
  }
}

void Boss::BossExploreEFFinish() {
  m_bExploding = false;
  if (IsDead()) return;
  ResetAttack();
  const Ally* target = Target();
  if (target && !target->IsSoldier() && (target->IsDead() || target->IsProtected())) SetEndAttack();
}

}  // namespace tavin::battle
