#include "battle/army/melee.h"

#include "battle/field.h"
#include "battle/hud/dungeon_hud.h"

namespace tavin::battle {
namespace {

struct Pace {
  float walkSeconds;
  float lungeSeconds;
};
constexpr Pace kTroopPace{2, 0.05f};
constexpr Pace kHeroPace{2.5f, 0.1f};

const Pace& PaceOf(Melee::Fighter fighter) {
  return fighter == Melee::Fighter::kHero ? kHeroPace : kTroopPace;
}

// Creatures come in all sizes, so their scale counts.
float CreatureReach(const Unit& creature, const Unit& enemy) {
  return creature.ScaledWidth() / 2 + enemy.ScaledWidth() / 2;
}

}  // namespace

void Melee::CheckTarget() {
  const UNIT_STATE state = m_self.m_nState;
  const bool free = state == UNIT_STATE_STANDBY || state == UNIT_STATE_READY || state == UNIT_STATE_IDLE;
  if (!free || m_self.m_bStunned) return;
  // Its own turn finds the battle won when nobody is left to fight.
  if (StartTargetMove()) return;
  m_field.Hud().SetGameResult(BATTLE_STATE_WIN);
}

// When a skill's growth ends it looks about it anew, but a search that finds nobody decides nothing here.
void Melee::Regroup() {
  m_self.Halt();
  m_self.m_nState = UNIT_STATE_IDLE;
  StartTargetMove();
}

Enemy* Melee::ChooseTarget() {
  const Search nearest{.from = m_self.Position()};
  if (m_fighter == Fighter::kWarrior) return m_self.ClaimTarget(Search::ByParity(m_self));
  if (m_fighter == Fighter::kHero) return m_self.ClaimTarget(nearest);

  // A creature doesn't care whom the others have claimed.
  Enemy* enemy = FindInGroups(m_field.Enemies().Groups(), nearest);
  if (enemy) {
    enemy->m_bTargeted = true;
    m_self.SetTarget(*enemy);
  }
  return enemy;
}

// It walks to where the enemy stood. If it meets nobody on the way, it looks again.
bool Melee::StartTargetMove() {
  const Enemy* enemy = ChooseTarget();
  if (!enemy) return false;
  m_self.m_nState = UNIT_STATE_MOVE;
  m_self.Body().Run(Sequence(MoveTo(PaceOf(m_fighter).walkSeconds, enemy->Position()), Call([this] {
                               if (!m_self.TakeOverArrival()) m_self.SetEndAttack();
                             })));
  return true;
}

bool Melee::Touches(const Enemy& enemy) const {
  switch (m_fighter) {
    case Fighter::kWarrior: return IsCloserThan(m_self, enemy, ContactDistance(m_self, enemy));
    case Fighter::kHero: return IsWithin(m_self, enemy, ContactDistance(m_self, enemy));
    case Fighter::kCreature: return IsWithin(m_self, enemy, CreatureReach(m_self, enemy));
  }
  return false;
}

// A warrior stops at the first enemy it touches. The others rouse one of each group, and fight the last.
void Melee::Collide() {
  if (m_self.m_nState != UNIT_STATE_MOVE) return;
  for (const Group<Enemy>& group : m_field.Enemies().Groups()) {
    for (const auto& enemy : group) {
      if (enemy->IsDead() || !Touches(*enemy)) continue;
      enemy->m_bTargeted = true;
      m_self.SetTarget(*enemy);
      SetAttack();
      enemy->EngageBack(m_self);
      if (m_fighter == Fighter::kWarrior) return;
      break;
    }
  }
}

void Melee::SetAttack() {
  m_self.m_nState = UNIT_STATE_ATTACK;
  m_self.Halt();
  m_self.Sway();
}

// A hero leaps after an enemy that has moved on; the others let it go.
bool Melee::InReach(const Enemy& enemy) const {
  if (m_fighter == Fighter::kCreature) return IsCloserThan(m_self, enemy, CreatureReach(m_self, enemy));
  return m_fighter == Fighter::kHero || Touches(enemy);
}

void Melee::CheckStrike() {
  if (m_self.m_nState != UNIT_STATE_ATTACK || m_self.m_bStunned) return;
  if (m_self.Rested() <= m_self.m_nAttackDelay) return;
  const Enemy* enemy = m_self.Target();
  if (enemy && !enemy->IsDead() && InReach(*enemy)) {
    m_self.Lunge(PaceOf(m_fighter).lungeSeconds, enemy->Position(), [this] { Strike(); });
  } else {
    m_self.SetEndAttack();
  }
}

void Melee::Strike() {
  if (Enemy* enemy = m_self.Target()) {
    enemy->SetHP(m_self.m_llAttack, 0, m_self.m_nDamageEffect);
    if (m_fighter == Fighter::kCreature && m_field.Rules().creaturesLeaveMark) {
      enemy->SetDebuffEffect(m_self.m_nDamageEffect);
    }
  }
  m_self.RestartInterval();
  m_self.ReturnHome([this] { MoveFinished(); });
}

// A hero chooses anew after every blow; the others stay with an enemy until it falls.
void Melee::MoveFinished() {
  const Enemy* enemy = m_self.Target();
  if (m_fighter != Fighter::kHero && enemy && !enemy->IsDead()) {
    m_self.m_nState = UNIT_STATE_ATTACK;
  } else {
    m_self.SetEndAttack();
  }
}

}  // namespace tavin::battle
