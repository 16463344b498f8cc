/*
 * Runs an enemy's side of the fight: damage and death, the heroes' holds and burns, the choice of
 * a target, and walking, shooting, healing and skills. TakeTurn calls Act when the unit is free or
 * rested. A walker goes from StartTargetMove through Collide and SetAttack to WorriorAttack, while
 * a shooter goes from ChooseTarget to Shoot or a skill. ChooseTarget sets m_bShotInFlight, which
 * blocks further turns until ResetAttack clears it, so each path must lead there. AddEffects has
 * to run before the rest, which uses its sprites unchecked.
 */
#include "battle/enemy.h"

#include "battle/field.h"
#include "battle/hud/dungeon_hud.h"
#include "core/clock.h"

namespace tavin::battle {
namespace {

constexpr float kWalkSeconds = 2;
constexpr float kLungeSeconds = 0.05f;
constexpr float kLongShot = 500;
constexpr int kDotInterval = 100;

}  // namespace

void Enemy::AddEffects(int debuffPicture, Plane hitPlane) {
  m_pDamageEffect = m_field.AddEffect(hitPlane, m_nDamageEffect);
  m_pDebufEffect = m_field.AddEffect(Plane::kEffects, debuffPicture);
  m_weapon = Missile(*m_field.AddEffect(Plane::kEffects, m_nWeaponEffect));
  m_pNormalExploreEffect = m_field.AddEffect(Plane::kEffects, m_nNormalExploreEffect);
  m_pSkillLoadEffect = m_field.AddEffect(Plane::kEffects, m_nSkillLoadEffect);
  m_pSkillExploreEffect = m_field.AddEffect(Plane::kEffects, m_nSkillExploreEffect);
}

// Hit points

void Enemy::SetHP(std::int64_t damage, int heal, int effect) {
  // Neither damage nor healing reaches the dead, so DeathMove runs once.
  if (IsDead()) return;
  ChangeHP(damage, heal);
  SetDamageEffect(m_field.GetEffect(effect));
  if (m_llHP <= 0) {
    DeathMove();
  } else if (damage > 0) {
    Jolt(JoltDegrees());
  }
}

void Enemy::DeathMove() {
  m_llHP = 0;
  m_nState = UNIT_STATE_DEAD;
  m_bSkillActive = false;
  m_pDebufEffect->Clear();
  m_field.Hud().PlayEffectSound("shout.ogg");
  OnDeath();
  m_field.Enemies().CountDeath(*this);
  m_field.Hud().Roster().ResetEnemyNum();
}

void Enemy::SetDebuffEffect(int effect) {
  if (!IsDead()) m_pDebufEffect->Loop(m_field.GetEffect(effect), Above(Height()));
}

// The heroes' skills

void Enemy::Hold(const Hero& hero) {
  m_bStunned = true;
  m_nStunBy = hero.Slot();
  SetDebuffEffect(hero.m_nDebuffEffect);
}

bool Enemy::IsHeldBy(const Hero& hero) const { return m_nStunBy == hero.Slot(); }

void Enemy::SetStunAttack(const Hero& hero) {
  if (!CanAct()) return;
  Halt();
  OnHeld();
  Hold(hero);
}

void Enemy::SetDotAttack(const Hero& hero) {
  if (IsDead() || IsBurning()) return;
  m_nDotBy = hero.Slot();
  m_nDotTickTime = Common::GetCurrentTime();
  SetDebuffEffect(hero.m_nDebuffEffect);
}

void Enemy::CheckDotDamage() {
  if (!IsBurning() || Common::Since(m_nDotTickTime) <= kDotInterval) return;
  const Hero& hero = *m_field.Allies().HeroInSlot(m_nDotBy);
  // Counting from now means that late calls don't catch up: after a gap of 250 milliseconds the
  // enemy is hurt once, not twice.
  m_nDotTickTime = Common::GetCurrentTime();
  SetHP(hero.m_nDotDamage, 0, hero.m_nDamageEffect);
}

void Enemy::EndSkillOf(const Hero& hero) {
  if (IsDead()) return;
  m_pDebufEffect->Clear();
  if (m_nDotBy == hero.Slot()) m_nDotBy = -1;
  // A hero who merely burned the enemy stops here, so another's hold goes on.
  if (!IsHeldBy(hero)) return;

  m_bStunned = false;
  m_nStunBy = m_nDotBy = -1;
  m_nState = UNIT_STATE_READY;
  ClearTarget();
  ResetAttack();
  // A timer boss walks on from here: held after 20 of its 60 seconds, it was left 40 by OnHeld,
  // and the rest of its way takes that long.
  OnReleased();
}

// Choosing a target

void Enemy::TakeTurn() {
  if (!CanAct() || m_bShotInFlight) return;
  const bool free = m_nState == UNIT_STATE_READY || m_nState == UNIT_STATE_IDLE;
  if (IsWalker() ? free : Rested() >= Interval()) Act();
}

// Looked up afresh from type, kind and index at each call, so it can be null or a unit that has
// died since it was chosen.
Ally* Enemy::Target() const { return m_field.Allies().At(m_nTargetType, m_nTargetKind, m_nTargetIndex); }

// The soldiers shield the heroes, the heroes the pet, and the pet the creatures.
Ally* Enemy::FindVictim(const Search& search) const {
  Army& army = m_field.Allies();
  if (Ally* soldier = FindInGroups(army.Soldiers(), search)) return soldier;

  // Past the soldiers, just the starting point of the caller's search is kept, and the nearest is
  // taken.
  const Search nearest{.from = search.from};
  Ally* victim = FindInGroup(army.Heroes(), nearest);
  if (!victim) victim = army.LivingPet();
  if (!victim) victim = FindInGroups(army.Creatures(), nearest);
  if (victim) victim->m_bTargeted = true;
  return victim;
}

Ally* Enemy::ChooseTarget() {
  Ally* victim = FindVictim(Search::ByParity(*this));
  // The last soldier may be standing on this very spot, where a search for the farthest misses it.
  if (!victim) victim = FindVictim({.from = Position()});
  if (!victim) {
    m_field.Hud().SetGameResult(BATTLE_STATE_LOSE);
    return nullptr;
  }
  SetTarget(*victim);
  m_bShotInFlight = true;
  return victim;
}

Enemy* Enemy::FindFighter(const Search& search) const {
  for (const Group<Enemy>& group : m_field.Enemies().Groups()) {
    // The first unit speaks for its group, so a group led by a healer gets no healing.
    if (group.empty() || group.front()->IsHealer()) continue;
    if (Enemy* fighter = FindInGroup(group, search)) return fighter;
  }
  return nullptr;
}

void Enemy::ResetAttack() {
  RestartInterval();
  m_bShotInFlight = false;
}

void Enemy::StandDown() {
  m_nState = UNIT_STATE_IDLE;
  ClearTarget();
  Halt();
  Sway(SwayDegrees());
  ResetAttack();
}

// Hand to hand

void Enemy::StartTargetMove(const Ally& target) {
  m_nState = UNIT_STATE_MOVE;
  m_pBody->Run(Sequence(MoveTo(kWalkSeconds, target.Position()), Call([this] {
                          if (!IsDead()) SetEndAttack();
                        })));
}

void Enemy::Collide() {
  // The shadow has to follow in every state, so it is placed before the return.
  PlaceShadow(ShadowDrop());
  if (m_nState != UNIT_STATE_MOVE || m_bStunned) return;
  if (Ally* touched = FirstTouched()) {
    SetAttack(*touched);
    touched->EngageBack();
  }
}

// Tries the heroes, then the pet, the soldiers and the creatures. Among the heroes it takes the
// first in list order who is in reach, not the nearest.
Ally* Enemy::FirstTouched() const {
  Army& army = m_field.Allies();
  for (const auto& hero : army.Heroes()) {
    if (hero->IsDead() || hero->GetSkill().IsUnderWay()) continue;
    if (IsWithin(*this, *hero, ContactDistanceTo(*hero))) return hero.get();
  }
  if (Ally* pet = army.LivingPet(); pet && IsWithin(*this, *pet, ContactDistanceTo(*pet))) return pet;

  // Of several groups, the last with anyone in reach.
  const auto lastTouched = [this](const auto& groups, bool fallenToo) -> Ally* {
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
      for (const auto& unit : *group) {
        if (unit->IsDead() && !fallenToo) continue;
        if (IsCloserThan(*this, *unit, ContactDistance(*this, *unit))) return unit.get();
      }
    }
    return nullptr;
  };
  Ally* soldier = lastTouched(army.Soldiers(), TripsOverFallen());
  return soldier ? soldier : lastTouched(army.Creatures(), false);
}

float Enemy::ContactDistanceTo(const Ally& target) const { return ContactDistance(*this, target); }

void Enemy::EngageBack(Ally& attacker) {
  if (m_nState == UNIT_STATE_MOVE && !m_bStunned && !attacker.IsProtected()) SetAttack(attacker);
}

void Enemy::SetAttack(Ally& target) {
  m_nState = UNIT_STATE_ATTACK;
  m_bTargeted = true;
  SetTarget(target);
  Halt();
  Sway(SwayDegrees());
}

Vec2 Enemy::LungeAim(const Ally& target) const {
  // The aim lies left of the target's centre: a champion 80 wide at x = 300 is lunged at to x =
  // 260, a creature at its very centre.
  const float overshoot = target.IsChampion() ? target.Width() / 2 : target.IsSoldier() ? Width() / 2 : 0;
  return target.Position() - Vec2{overshoot, 0};
}

// A walker strikes once and then looks for someone else.
void Enemy::WorriorAttack() {
  if (m_nState != UNIT_STATE_ATTACK || m_bStunned || !IsWalker() || Rested() <= m_nAttackDelay) return;
  Ally* target = Target();
  // The target may have died, moved off or been shielded since the contact.
  if (!target || target->IsDead() || target->IsProtected() ||
      !IsCloserThan(*this, *target, StrikeReach(*target))) {
    SetEndAttack();
    return;
  }
  Lunge(kLungeSeconds, LungeAim(*target), [this, target] {
    // A refused strike ends the attack where the lunge stopped; otherwise the enemy goes home
    // first.
    if (!Strike(*target)) return SetEndAttack();
    ReturnHome([this] { SetEndAttack(); });
  });
}

// Shooting and healing

bool Enemy::Shoot(const Ally& target, float arcSlowness, EffectSprite::Callback arrived) {
  const Vec2 from = Position();
  const Vec2 way = target.Position() - from;
  // Distance counts leftward, so way.x is negated. From x = 900 to 300 it is 600: an arc of 0.3
  // seconds times arcSlowness. From 700 to 300 it is 400: a straight flight of 0.1 seconds.
  const bool onArc = -way.x > kLongShot;
  // The points are offsets from the start, lifted by the shooter's own height: a level shot from y
  // = 200 has them 134 and 68 above it.
  const auto control = [&](double share) { return Vec2{way.x * share, from.y + (way.y - from.y) * share}; };
  m_weapon.Fly(from,
               onArc ? BezierBy(ArcSeconds(-way.x) * arcSlowness, control(0.33), control(0.66), way)
                     : StraightFlight(-way.x, target.Position()),
               [this, arrived = std::move(arrived)] {
                 // The interval restarts even if the shooter has died, though its shot then does
                 // nothing. The reset comes first, so that the callback has the last word on the
                 // state.
                 ResetAttack();
                 if (!IsDead()) arrived();
               });
  return onArc;
}

void Enemy::Heal(Enemy* patient) {
  // With no wounded patient, any fighter will do. The last try covers one standing on the healer's
  // own spot. A field without fighters is won, even if healers live.
  if (!patient) patient = FindFighter(Search::ByParity(*this));
  if (!patient) patient = FindFighter({.from = Position()});
  if (!patient) {
    m_field.Hud().SetGameResult(BATTLE_STATE_WIN);
    return;
  }
  RestartInterval();
  WindUp(0.5f, 25, [this, patient] {
    m_pBody->Run(RotateTo(0.05f, 37.5f));
    m_weapon.Play(patient->Above(50), kQuickFrameSeconds, [this, patient] {
      // The heal is dropped if the healer has left the attack state meanwhile, and SetHP ignores a
      // patient who has died.
      if (m_nState == UNIT_STATE_ATTACK) patient->SetHP(0, m_nHeal, m_nDamageEffect);
    });
  });
}

// Its own skill

void Enemy::StartSkillLoad(Vec2 at, float secondsPerFrame, EffectSprite::Callback finished) {
  m_nSkillPower = m_nSkillPowerBase;
  m_nSkillStartTime = Common::GetCurrentTime();
  m_bSkillActive = true;
  m_pSkillLoadEffect->Play(at, secondsPerFrame, [this, finished = std::move(finished)] {
    m_bSkillActive = false;
    // A caster that can't act when the animation ends doesn't finish its skill.
    if (CanAct()) finished();
  });
}

bool Enemy::HasSkillLapsed() const {
  // A duration of 0 never lapses here, and without a cast there is no start to measure from.
  return m_nSkillStartTime && m_nSkillDuration > 0 && Common::Since(*m_nSkillStartTime) > m_nSkillDuration;
}

bool Enemy::SpendPower(std::int64_t damage) {
  // The hit that empties the pool returns false, and the callers don't deal it: from 100, hits of
  // 40 leave 60 and 20, and the third is refused.
  m_nSkillPower = damage < m_nSkillPower ? m_nSkillPower - static_cast<int>(damage) : 0;
  return m_nSkillPower > 0;
}

void Enemy::ReleaseHeld() {
  if (!m_nSkillStartTime) return;
  // Clearing the start makes a second call do nothing until the next cast.
  m_nSkillStartTime.reset();
  for (Ally* ally : m_field.Allies().Everyone()) ally->ReleaseFrom(*this);
}

void Enemy::EndSkillContinue() {
  ReleaseHeld();
  for (Enemy* enemy : m_field.Enemies().Everyone()) enemy->HideSkillLoad();
}

}  // namespace tavin::battle
