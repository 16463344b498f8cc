/*
 * Plays out one Nigrum's fight according to its role. Act picks a target and starts a walk, a
 * shot, a lunge or a spell; later steps run in callbacks and ask for Target() again, as it may
 * have died meanwhile. A shot lands in Blast, and its explosion, if it plays, leads on to
 * NigrumExploreEFFinish. SetEndAttack breaks off an attack while the battle lasts.
 */
#include "battle/nigrum/nigrum.h"

#include <array>

#include "battle/field.h"
#include "battle/formation.h"
#include "battle/hud/dungeon_hud.h"
#include "core/arithmetic.h"

namespace tavin::battle {
namespace {

using Role = Nigrum::Role;

enum class Line { kFront, kMiddle, kRear };

struct Breed {
  Role role;
  Line line;
  int staggerPerKind;  // Milliseconds, times its kind, by which its first action is put off.
};
// Indexed by NIGRUM_KIND, so the entries must stay in the order of that enum.
constexpr std::array<Breed, kNigrumKinds> kBreeds{{
    {Role::kWalker, Line::kFront, 20},    // Nigrum
    {Role::kShooter, Line::kMiddle, 30},  // Scouter
    {Role::kWalker, Line::kFront, 20},    // Heavy
    {Role::kAssassin, Line::kRear, 30},   // Assassin
    {Role::kShooter, Line::kRear, 30},    // Mage
    {Role::kWalker, Line::kFront, 20},    // General
    {Role::kShooter, Line::kMiddle, 30},  // King
    {Role::kWalker, Line::kFront, 20},    // Giant
    {Role::kShooter, Line::kMiddle, 30},  // Gargoyle
    {Role::kDragon, Line::kFront, 50},    // Dragon
    {Role::kSister, Line::kRear, 50},     // Sister
    {Role::kSuccubus, Line::kRear, 50},   // Succubus
}};

// On a screen 1000 wide, the columns stand at about 588, 769 and 909.
double ColumnX(Line line) {
  return WinSize().width / (line == Line::kFront ? 1.7 : line == Line::kMiddle ? 1.3 : 1.1);
}

// The last point of every flight lies beyond the right edge of the screen and below its bottom.
DeathFlight FlightFrom(Line line) {
  const auto [w, h] = WinSize();
  if (line == Line::kFront) return {1.7f, {w / 2, h / 2}, {w / 1.5, h / 1.1}, {w * 1.5, -h / 2}};
  if (line == Line::kMiddle) return {2, {w / 2, h / 2}, {w / 1.8, h / 1.1}, {w + 100, -200}};
  return {2.5f, {w / 2, h / 2}, {w / 2, h / 1.1}, {w + 100, -200}};
}

}  // namespace

Nigrum::Nigrum(BattleField& field, const Human& row, NIGRUM_KIND kind, int index)
    : Enemy(field, row, kind, index), m_role(kBreeds[kind].role) {
  m_nType = static_cast<HUMAN_TYPE>(HUMAN_TYPE_NIGRUM_UNIT + static_cast<int>(kind));
  // Enemies grow once more than the player's units of the same level.
  GrowToLevel(m_nLevel, m_nLevel);
  m_nHeal = Grow(m_nHeal, m_nHealGrowth, m_nLevel);
  m_nSkillPowerBase = Grow(m_nSkillPowerBase, m_nSkillPowerGrowth, m_nLevel);

  const Vec2 place = PlaceInColumn(ColumnX(kBreeds[kind].line), 11, index, DrawScatter());
  AddBody(m_strFrame, field.OnGround(place), m_fScale);
  AddShadow(Height() / 2 * m_fScale, Width() / FrameSize("shadow.png").width);
  AddGauge("hpgauge_red.png", {125, 10, 10}, kPaper, Plane::kLabels);
  AddEffects(m_nDamageEffect, Plane::kHits);
  Sway(-kSwayDegrees);
}

// Spreads out the kinds' first actions: kind 4 is put off by 4 * 30 = 120 ms, kind 10 by 500 ms
// and kind 0 not at all.
void Nigrum::StartGame() { RestartInterval(kBreeds[Kind()].staggerPerKind * Kind()); }

void Nigrum::Act() {
  // A sister looks for patients and not for targets, so she branches off before ChooseTarget.
  if (m_role == Role::kSister) return NigrumHealerHeal();
  const Ally* target = ChooseTarget();
  if (!target) return;
  switch (m_role) {
    case Role::kWalker: StartTargetMove(*target); break;
    case Role::kShooter: WindUp(0.05f, -20, [this] { StartNigrumScouterWeaponEffect(); }); break;
    case Role::kAssassin: Lunge(0.01f, LungeAim(*target), [this] { StartNigrumSkillLoadEffect(); }); break;
    default: StartNigrumSkillLoadEffect(); break;
  }
}

void Nigrum::SetEndAttack() {
  if (!m_field.Hud().IsFighting()) return;
  // A search for untargeted units passes this one over until the flag is cleared.
  m_bTargeted = false;
  StandDown();
  NigrumEffectClose();
}

float Nigrum::StrikeReach(const Ally& target) const {
  return ContactDistance(*this, target) * (target.IsChampion() ? 2.0f : 1.0f);
}

bool Nigrum::Strike(Ally& target) {
  target.Hit(m_llAttack, m_nDamageEffect);
  return true;
}

// A sister sees to the other kinds' wounds first, and then to her own kind's.
void Nigrum::NigrumHealerHeal() {
  const Search wounded = Search::ByParity(*this).Wounded();
  Enemy* patient = FindFighter(wounded);
  // Even indices look for the nearest and odd ones for the farthest. Among her own kind, a wounded
  // sister of even index can therefore find herself at distance 0, while one of odd index cannot.
  Heal(patient ? patient : FindInGroup(m_field.Enemies().Groups()[Kind()], wounded));
}

void Nigrum::StartNigrumScouterWeaponEffect() {
  const Ally* target = Target();
  if (!target || target->IsDead()) return SetEndAttack();
  const bool onArc = Shoot(*target, 1, [this] {
    // Stun is checked when the shot lands, so a shooter stunned while it flies deals no damage
    // with it.
    if (!m_bStunned) Blast(*m_pNormalExploreEffect, m_llAttack);
  });
  if (onArc) m_field.Hud().PlayEffectSound("bullet5.ogg");
}

void Nigrum::Blast(EffectSprite& explosion, std::int64_t damage) {
  Ally* target = Target();
  if (!target || target->IsDead()) return;
  // Without an explosion the damage effect shows at once; with one, it is left to
  // NigrumExploreEFFinish. The hit points are taken either way.
  if (!explosion.Exists()) {
    target->SetDamageEffect(m_nDamageEffect);
  } else if (m_field.Hud().IsFighting()) {
    explosion.Play(target->Position(), kEffectFrameSeconds, [this] { NigrumExploreEFFinish(); });
  }
  target->SetHP(damage, 0);
}

void Nigrum::NigrumExploreEFFinish() {
  if (!m_field.Hud().IsFighting() || IsDead()) return;
  ResetAttack();
  Ally* target = Target();
  if (!target || target->IsSoldier()) return;
  if (target->IsDead() || target->IsProtected()) {
    SetEndAttack();
  } else {
    target->SetDamageEffect(m_nDamageEffect);
  }
}

// The cube takes a Nigrum over from any other hold, but not in the middle of its own spell.
void Nigrum::Cage(const Hero& hero) {
  // CageEnemies calls this for whatever touches the cube, so the second check keeps a Nigrum that
  // the same hero already holds from being halted again on each call.
  if (m_bSkillActive || IsHeldBy(hero)) return;
  SetEndAttack();
  Halt();
  Hold(hero);
}

void Nigrum::Sort() {
  // OnDeath has hidden the gauge, and ShowGauge(true) below would bring it back.
  if (IsDead()) return;
  PlaceGauge(Height() + 50, Height());
  ShowGauge(true);
  m_pDebufEffect->SetPosition(Above(Height()));
  SortBody();
}

void Nigrum::OnDeath() {
  // Lets go of any allies that a succubus's kiss still holds, before the body flies off.
  ReleaseHeld();
  ShowGauge(false);
  NigrumEffectClose();
  FlyOff(FlightFrom(kBreeds[Kind()].line));
}

void Nigrum::NigrumEffectClose() {
  m_pDebufEffect->Clear();
  m_pDamageEffect->Clear();
  m_weapon.Hide();
  m_pSkillLoadEffect->Hide();
}

}  // namespace tavin::battle
