// The spells of the Nigrum: the assassin's cut, the dragon's breath and the succubus's kiss.
#include "battle/field.h"
#include "battle/hud/dungeon_hud.h"
#include "battle/nigrum/nigrum.h"

namespace tavin::battle {
namespace {

bool AreAlike(const Ally& a, const Ally& b) {
  return a.m_nType == b.m_nType || (a.IsSoldier() && b.IsSoldier()) || (a.IsHero() && b.IsHero());
}

}  // namespace

void Nigrum::StartNigrumSkillLoadEffect() {
  const Ally* target = Target();
  if (m_nSkillLoadEffect < 1 || !target) return SetEndAttack();

  const auto finish = [this] { NigurumSkillLoadEffectFinish(); };
  if (m_role == Role::kSuccubus) {
    m_field.Hud().PlayEffectSound("laser6.ogg", true);
    StartSkillLoad(target->Position(), 0.25f, finish);
  } else if (m_role == Role::kDragon) {
    m_field.Hud().PlayEffectSound("Fire.ogg", true);
    StartSkillLoad(Position() + Vec2{-Width(), Height() / 2}, kEffectFrameSeconds, finish);
  } else {
    StartSkillLoad(Position(), kEffectFrameSeconds, finish);
  }
}

void Nigrum::CheckSkillAttack() {
  const bool casting = m_bSkillActive && m_nSkillPower > 0;
  if (casting) CheckNigrumSkillAttack();
  if (!HasSkillLapsed()) return;
  // A kiss usually outlasts its animation.
  if (casting) {
    EndSkillContinue();
  } else {
    ReleaseHeld();
  }
}

// Every frame of the spell takes a tenth of each victim's hit points, until the damage pool is spent. The
// dragon's breath reaches the whole army. Soldiers, heroes, the pet and creatures are gone through apart, so
// a kiss that is spent on the soldiers still holds the first hero it touches.
void Nigrum::CheckNigrumSkillAttack() {
  if (!m_pSkillLoadEffect->Exists()) return;
  const Rect spell = m_pSkillLoadEffect->BoundingBox();
  const Ally* spentOn = nullptr;
  for (Ally* ally : m_field.Allies().Everyone()) {
    if (spentOn && AreAlike(*ally, *spentOn)) continue;
    if (!ally->IsExposed() || (m_role != Role::kDragon && !ally->Touches(spell))) continue;
    if (m_role == Role::kSuccubus && ally->CanAct()) ally->HoldBy(*this);

    const std::int64_t damage = ally->TenthOfMaxHP();
    if (SpendPower(damage)) {
      ally->Hit(damage, m_nDamageEffect);
    } else {
      spentOn = ally;
    }
  }
}

// What is left of the pool falls on the target in one last blow.
void Nigrum::NigurumSkillLoadEffectFinish() {
  if (m_role != Role::kDragon) Blast(*m_pSkillExploreEffect, m_nSkillPower);
  ResetAttack();
  m_nState = UNIT_STATE_FIRED;
  if (m_role == Role::kAssassin) m_pBody->SetPosition(m_home);
  m_pBody->Run(RotateTo(0.5f, 25));
}

}  // namespace tavin::battle
