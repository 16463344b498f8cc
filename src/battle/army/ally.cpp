/*
 * Carries what the units of the player's side share: choosing a target, losing and regaining hit
 * points, being held, and growing for a while. A blow flashes its effect and then changes the hit
 * points, which ends in either a jolt or death. Targets are kept as kind and index and looked up
 * when needed. Halting stops the body's actions, so whatever should go on moving is started again
 * afterwards.
 */
#include "battle/army/ally.h"

#include <algorithm>

#include "battle/field.h"
#include "battle/hud/dungeon_hud.h"
#include "core/arithmetic.h"

namespace tavin::battle {
namespace {

constexpr double kWoundedBelow = 0.9;
constexpr float kGrowthSeconds = 0.15f;
constexpr float kLargestScale = 3;

template <typename T>
T Times(T value, float factor) {
  return Truncate<T>(static_cast<float>(value) * factor);
}

}  // namespace

void Ally::AddEffects(Plane plane) {
  m_pDamageEffect = m_field.AddEffect(plane, m_nDamageEffect);
  m_pDebuffEffect = m_field.AddEffect(plane, m_nDamageEffect);
}

// Strictly below nine tenths: of 1000 hit points, 899 is wounded and 900 is not.
bool Ally::IsWounded() const {
  return m_llHP < Truncate<std::int64_t>(static_cast<double>(m_llMaxHP) * kWoundedBelow);
}

bool Ally::Touches(const Rect& area) const {
  // However it is turned, its box reaches no further than this, and most of an army is further away.
  const float radius = (Width() + Height()) * m_pBody->Scale() / 2;
  // Only x is compared before the costlier bounding box. The radius is generous: a 60 by 80 body
  // at scale 1 gets 70, while its half diagonal is 50.
  const float x = Position().x;
  return x + radius >= area.Left() && x - radius <= area.Right() && area.Intersects(m_pBody->BoundingBox());
}

std::int64_t Ally::TenthOfMaxHP() const { return Times(m_llMaxHP, 0.1f); }

Enemy* Ally::Target() const { return UnitAt(m_field.Enemies().Groups(), m_nTargetKind, m_nTargetIndex); }

// A search that finds nobody leaves the earlier target as it was.
Enemy* Ally::ClaimTarget(const Search& search) {
  Enemy* enemy = m_field.Enemies().Claim(search);
  if (enemy) SetTarget(*enemy);
  return enemy;
}

Enemy* Ally::SearchEnemy(const Search& search) {
  Enemy* enemy = ClaimTarget(search);
  if (!enemy) FoundNobodyToFight();
  return enemy;
}

void Ally::FoundNobodyToFight() { m_field.Hud().SetGameResult(BATTLE_STATE_WIN); }

void Ally::SetEndAttack() {
  // Without this, the dead would be put back to idle.
  if (IsDead()) return;
  m_nState = UNIT_STATE_IDLE;
  m_bTargeted = false;
  ClearTarget();
  Halt();
  Sway();
}

Action Ally::Shot(Vec2 aim, bool lobs) const {
  const float distance = aim.x - Position().x;
  // `distance` is signed, negative when the aim lies to the left.
  if (lobs && IsLongShot(Position(), aim)) return Lob(ArcSeconds(distance), Position(), aim);
  return StraightFlight(distance, aim);
}

// Hit points

void Ally::SetHP(std::int64_t damage, int heal) {
  // Neither damage nor healing reaches the dead; Revive is the way back.
  if (IsDead()) return;
  if (IsProtected()) {
    // Under the aura even the maximum doesn't hold.
    m_llHP = SaturatingAdd(m_llHP, heal);
    return;
  }
  ChangeHP(damage, heal);
  if (m_llHP > 0) {
    if (damage > 0) Jolt(JoltDegrees());
    return;
  }
  // Damage beyond the last hit point is dropped. OnDeath comes last, so it finds the unit already
  // dead, with zero hit points.
  m_llHP = 0;
  m_nState = UNIT_STATE_DEAD;
  m_field.Hud().PlayEffectSound("death.ogg");
  OnDeath();
}

void Ally::Hit(std::int64_t damage, int effect) {
  // The effect goes first because it is not shown on the dead: the other way round, a killing blow
  // would have no flash.
  SetDamageEffect(effect);
  SetHP(damage, 0);
}

void Ally::SetDamageEffect(int effect) {
  if (m_pDamageEffect && !IsDead()) m_pDamageEffect->Flash(m_field.GetEffect(effect), Position());
}

void Ally::Revive(Vec2 place) {
  m_nState = UNIT_STATE_READY;
  m_llHP = m_llMaxHP;
  m_bTargeted = m_bStunned = m_bShotInFlight = false;
  m_nProtectedBy = -1;
  m_pHeldBy = nullptr;
  ClearTarget();
  RestartInterval();

  // Has to come before Sway, which it would otherwise stop.
  Halt();
  m_pBody->ShowAt(place);
  m_pShadow->Show();
  if (m_pDebuffEffect) m_pDebuffEffect->Clear();
  if (m_pHPProgress) {
    m_pHPProgress->SetPercent(kFreshBarPercent);
    ShowGauge(true);
  }
  Sway();
}

// Skills

void Ally::HoldBy(const Enemy& holder) {
  m_bStunned = true;
  // A later holder replaces an earlier one.
  m_pHeldBy = &holder;
  if (m_pDebuffEffect) m_pDebuffEffect->Loop(m_field.GetEffect(holder.m_nDebuffEffect), Above(Height()));
}

void Ally::ReleaseFrom(const Enemy& holder) {
  // If A and then B have held it, A's release changes nothing and B's sets it free.
  if (m_pHeldBy != &holder) return;
  m_bStunned = false;
  m_pHeldBy = nullptr;
  if (m_pDebuffEffect) m_pDebuffEffect->Clear();
}

// The base is the scale the body is heading for, if any, so a cast while it still shrinks doesn't
// take a size in between. At base scale 1, level 5 gives 1.5: a maximum of 1000 becomes 1500 hit
// points, above the maximum, and an attack of 200 becomes 300. Level 25 gives 3.5 for the numbers,
// but the body stops at 3.
void Ally::Enlarge(int casterLevel) {
  // A second caster starts from the same values as the first, or the two would compound for good.
  if (!m_growth) m_growth = Growth{m_goalScale.value_or(m_pBody->Scale()), m_llAttack, m_nSkillPowerBase};
  const float factor = 0.1f * static_cast<float>(casterLevel) + m_growth->baseScale;
  m_llHP = Times(m_llMaxHP, factor);
  m_llAttack = Times(m_growth->attackBackup, factor);
  m_nSkillPowerBase = Times(m_growth->skillPowerBackup, factor);
  ScaleBody(std::min(factor, kLargestScale));
}

// The fallen get their own values and size back too, but no hit points and no new target.
void Ally::ResetScale() {
  if (!m_growth) return;
  m_llAttack = m_growth->attackBackup;
  m_nSkillPowerBase = m_growth->skillPowerBackup;
  ScaleBody(m_growth->baseScale);
  m_growth.reset();
  if (IsDead()) return;
  if (IsSoldier()) m_llHP = m_llMaxHP;
  Regroup();
}

// The goal is kept until the scaling ends, so that Halt can resume it. The comparison keeps an
// older scaling from clearing a newer goal.
void Ally::ScaleBody(float scale) {
  m_goalScale = scale;
  m_pBody->Run(Sequence(ScaleTo(kGrowthSeconds, scale), Call([this, scale] {
                          if (m_goalScale == scale) m_goalScale.reset();
                        })));
}

// A body that is stopped while it grows or shrinks would keep some size in between.
void Ally::Halt() {
  Unit::Halt();
  if (m_goalScale) ScaleBody(*m_goalScale);
}

}  // namespace tavin::battle
