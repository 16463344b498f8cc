#include "battle/boss/boss.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "battle/field.h"
#include "battle/formation.h"
#include "battle/hud/dungeon_hud.h"
#include "core/arithmetic.h"
#include "core/clock.h"
#include "core/random.h"

namespace tavin::battle {
namespace {

// In the landmarks the bosses stand to either side in turn, by their column.
int BySide(int col, int steps) { return col % 2 == 1 ? steps : -steps; }

// And in the later landmarks they spread wide.
int DrawWideScatter(int col) { return BySide(col, static_cast<int>(RandomBelow(19) * 2.5)); }

}  // namespace

Boss::Boss(BattleField& field, const Human& record, int row, int col)
    : Enemy(field, record, row, col), m_traits(TraitsOfBoss(record.m_nUID)) {
  // Enemies grow once more than the player's units of the same level; a boss's heal never does.
  GrowToLevel(m_nLevel, m_nLevel);
  m_nSkillPower = m_nSkillPowerBase = Grow(m_nSkillPowerBase, m_nSkillPowerGrowth, m_nLevel);

  AddBody(m_strFrame, DrawPlace(), m_fScale);
  AddShadow(ShadowDrop(), ScaledWidth() / FrameSize("shadow.png").width);
  AddGauge("hpgauge_red.png", m_traits.labelColor, kPaper, Plane::kLabels);
  AddEffects(m_nDebuffEffect, Plane::kLateHits);
  Sway(-m_traits.swayDegrees);
}

Vec2 Boss::DrawPlace() const {
  const auto [w, h] = WinSize();
  const int dungeon = m_field.CurrentStage().dungeonId;

  double x = w / 1.1;
  int scatter = 0;
  if (Kind() == 0 || IsWalker()) {
    x = IsLandmark(dungeon) ? w / 1.3 : w / 1.7;
    if (IsLandmark(dungeon) && dungeon != kVadivedavUID) {
      scatter = DrawWideScatter(Index());
    } else {
      scatter = DrawScatter();
      if (IsLandmark(dungeon)) scatter = BySide(Index(), std::abs(scatter));
    }
  } else if (Kind() == 1 || m_nType == HUMAN_TYPE_BOSS_RANGED) {
    x = w / 1.3;
    scatter = dungeon == kVoridUID ? DrawWideScatter(Index()) : DrawScatter();
  } else {
    scatter = DrawScatter();
  }
  const Vec2 place = PlaceInColumn(x, 11, Index(), scatter);

  if (IsTimer()) return {w - FrameSize(m_strFrame).width / 2, h / 2};
  if (IsLandmark(dungeon) && Index() == 0) return {place.x, h / 2};
  return m_field.OnGround(place);
}

void Boss::StartGame() {
  constexpr std::array kStaggerByRow{0, 10, 30};
  RestartInterval(kStaggerByRow[Kind()]);
  if (IsTimer()) StartTimer();
}

void Boss::Sound(std::string_view file, bool forced) const {
  if (!file.empty()) m_field.Hud().PlayEffectSound(file, forced);
}

// Attacks

int Boss::Interval() const {
  if (!IsShooter() && !IsHealer()) return 0;
  return HasSkill() ? m_nSkillCoolTime : m_nAttackDelay;
}

void Boss::Act() {
  if (IsHealer()) {
    Heal(FindFighter(Search::ByParity(*this).Wounded()));
  } else if (IsWalker()) {
    if (const Ally* target = ChooseTarget()) StartTargetMove(*target);
  } else if (IsShooter()) {
    if (!ChooseTarget()) return;
    WindUp(0.1f, m_traits.windUpDegrees,
           [this] { HasSkill() ? StartBossSkillLoadEffect() : StartScouterBossWeaponEffect(); });
  } else if (!m_field.Allies().AnyAlive()) {
    m_field.Hud().SetGameResult(BATTLE_STATE_LOSE);
  }
}

void Boss::SetEndAttack() {
  StandDown();
  m_weapon.Hide();
}

// A shielded hero or pet, or a fallen pet, takes nothing, and the boss doesn't go back: it stands where the
// lunge took it and looks for someone else.
bool Boss::Strike(Ally& target) {
  if (target.IsChampion()) {
    if (target.IsProtected() || (target.IsPet() && target.IsDead())) return false;
    target.Hit(m_llAttack, m_nDamageEffect);
  } else if (!target.IsSoldier() || !HasSkill()) {
    target.SetHP(m_llAttack, 0);
  }
  return true;
}

void Boss::StartScouterBossWeaponEffect() {
  m_nSkillPower = m_nSkillPowerBase;
  Sound(m_traits.shotSound, false);
  const Ally* target = Target();
  if (!target || target->IsDead()) return SetEndAttack();
  Shoot(*target, m_traits.arcSlowness, [this] { BossSniperWeaponEffectFinish(); });
}

// A missile that explodes does all its damage by the explosion.
void Boss::BossSniperWeaponEffectFinish() {
  if (m_nNormalExploreEffect > 0) {
    return SetBossExploreEffect(*m_pNormalExploreEffect, m_weapon.Position());
  }
  Ally* target = Target();
  if (!target) return;
  const bool wasted = target->IsProtected() || (target->IsDead() && !target->IsSoldier());
  if (wasted && !target->IsHero()) return SetEndAttack();
  target->Hit(m_llAttack, m_nDamageEffect);
}

void Boss::CheckSniperEffectROT() {
  if (m_traits.missileTurns) m_weapon.TurnAlongPath();
}

// The timer boss, whose walk stops while a hero holds it

void Boss::StartTimer() {
  m_nTimerStart = Common::GetCurrentTime();
  m_pBody->Run(MoveTo(static_cast<float>(m_nTimerLeft) / 1000, {0, WinSize().height / 2}));
}

void Boss::OnHeld() {
  if (IsTimer()) m_nTimerLeft = std::max(m_nTimerLeft - Common::Since(m_nTimerStart), 0);
}

void Boss::OnReleased() {
  if (IsTimer()) StartTimer();
}

void Boss::DeathAll() {
  Sound("teleport.ogg", false);
  for (Ally* ally : m_field.Allies().Everyone())
    ally->Hit(SaturatingAdd(ally->m_llHP, 100), ally->m_nDamageEffect);
}

// Being hurt

void Boss::Cage(const Hero& hero) {
  if (m_bStunned || !m_pDebufEffect->Exists()) return;
  SetEndAttack();
  OnHeld();
  Hold(hero);
}

void Boss::SetDamageEffect(const Effect& effect) {
  m_pDamageEffect->Flash(effect, Above(Height() / 5), m_traits.hitMagnify);
}

void Boss::Sort() {
  if (IsTimer() && !IsDead() && Position().x <= 0) DeathAll();

  const float top = Height() / m_traits.gaugeHeightDivisor;
  PlaceGauge(top + m_traits.labelRise * m_fScale, top + m_traits.barRise * m_fScale, "L%d%s[%llu]");
  m_pDebufEffect->SetPosition(Above(Height() / 2));
  SortBody();
}

// Its label goes at once: following the body, it would stay where the body was when the win stopped the sort.
void Boss::OnDeath() {
  m_pHPTTF->Hide();
  if (HasSkill()) EndSkillContinue();
  const auto [w, h] = WinSize();
  const Vec2 rise{w / 2, h / 2};
  switch (m_nType) {
    case HUMAN_TYPE_BOSS_MELEE: FlyOff({1.7f, rise, {w / 1.5, h / 1.1}, {1.5 * w, -h / 2}}); break;
    case HUMAN_TYPE_BOSS_RANGED: FlyOff({2, rise, {w / 1.8, h / 1.1}, {w + 10, -10}}); break;
    case HUMAN_TYPE_BOSS_TIMER:
      // Too heavy to fly: it stays where it fell.
      Halt();
      m_pShadow->Hide();
      break;
    default: FlyOff({2.5f, rise, {w / 2, h / 1.1}, {w + 10, -10}}); break;
  }
}

}  // namespace tavin::battle
