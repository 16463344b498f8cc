/*
 * Runs the player's heroes: Make turns a record into one of three fighters, which share body,
 * skill, aura and death through the base and differ in Fight and the hooks around it. Each turn
 * lets the skill act first and then calls Fight, so a skill can hold back shots and heals. Those
 * go through WindUp, whose callback runs later, so what it relies on is checked again then. The
 * rest interval sets the pace; it restarts when a shot or heal begins and when an attack ends.
 */
#include "battle/army/hero.h"

#include <algorithm>
#include <array>

#include "battle/army/melee.h"
#include "battle/field.h"
#include "battle/formation.h"
#include "battle/hud/dungeon_hud.h"

namespace tavin::battle {
namespace {

constexpr float kHeroScale = 1.5f;

// What sets a hero's missile apart from a straight and silent one.
struct Weapon {
  HUMAN_TYPE type = HUMAN_TYPE_NONE;
  int classNo = 0;
  std::string_view sound = {};
  bool lobbed = false;
  bool spins = false;
};
constexpr std::array kWeapons{
    Weapon{HUMAN_TYPE_RANGED_HERO, 4, "laser7.ogg", true},
    Weapon{HUMAN_TYPE_RANGED_HERO, 8, "bullet2.ogg", true, true},
    Weapon{HUMAN_TYPE_RANGED_HERO, 9, "arrow.ogg", true},
    Weapon{HUMAN_TYPE_MAGIC_HERO, 2, "laser6.ogg"},
    Weapon{HUMAN_TYPE_MAGIC_HERO, 3, "fire2.m4a"},
};

class WarriorHero : public Hero {
 public:
  WarriorHero(BattleField& field, const Human& record, int slot)
      : Hero(field, record, slot), m_melee(field, *this, Melee::Fighter::kHero) {}

  // While a skill is under way, touching an enemy doesn't turn the hero's walk into an attack.
  void HeroCollide() override {
    if (!GetSkill().IsUnderWay()) m_melee.Collide();
  }
  // Only a walking hero is stopped to fight; one that is already attacking or lunging keeps its
  // state.
  void EngageBack() override {
    if (m_nState == UNIT_STATE_MOVE) m_melee.SetAttack();
  }

 private:
  void Fight() override {
    if (m_nState == UNIT_STATE_ATTACK) {
      m_melee.CheckStrike();
    } else {
      // CheckTarget itself ignores a hero who is walking, lunging or stunned, so this branch needs
      // no test of its own.
      m_melee.CheckTarget();
    }
  }
  void Regroup() override { m_melee.Regroup(); }

  Melee m_melee;
};

class SniperHero : public Hero {
 public:
  SniperHero(BattleField& field, const Human& record, int slot) : Hero(field, record, slot) {
    // A hero whose type and class match no row keeps the default Weapon. Its empty sound is what
    // StartSniperHeroWeaponEffect takes as silence.
    for (const Weapon& weapon : kWeapons) {
      if (Is(weapon.type, weapon.classNo)) m_weapon = weapon;
    }
  }

  void CheckSniperEffectROT() override {
    if (m_weapon.spins) {
      m_pAttackEffect->SpinAlongPath(45);
    } else {
      m_pAttackEffect->TurnAlongPath();
    }
  }

 private:
  void Fight() override {
    // The search comes last, so a hero who is casting or still resting doesn't look for an enemy.
    // The rest must exceed the delay: with a delay of 60, a rest of 60 is too short and 61 will
    // do.
    if (IsCasting() || Rested() <= m_nAttackDelay || !SearchEnemy({.from = Position()})) return;
    SetSniperHeroAttack();
  }

  void SetSniperHeroAttack() {
    RestartInterval();
    WindUp(0.03f, -50, [this] {
      m_pBody->Run(RotateTo(0.1f, 50));
      StartSniperHeroWeaponEffect();
    });
  }

  void StartSniperHeroWeaponEffect() {
    Enemy* enemy = Target();
    if (!enemy) return;
    if (!m_weapon.sound.empty()) m_field.Hud().PlayEffectSound(m_weapon.sound, true);
    m_pAttackEffect->SetRotation(45);
    m_pAttackEffect->Fly(Position(), Shot(enemy->Position(), m_weapon.lobbed), [this] {
      // This runs when the missile lands. A hero who fell while it flew strikes nobody, and a
      // skill that takes the shot over replaces the plain blow.
      if (IsDead() || GetSkill().TakeOverShot(*m_pAttackEffect)) return;
      // A skill may have changed its target meanwhile, and a hold takes it away.
      if (Enemy* struck = Target()) struck->SetHP(m_llAttack, 0, m_nDamageEffect);
    });
  }

  Weapon m_weapon;
};

class HealerHero : public Hero {
 public:
  HealerHero(BattleField& field, const Human& record, int slot) : Hero(field, record, slot) {}

 private:
  void Fight() override {
    if (IsCasting() || m_nState == UNIT_STATE_ATTACK || Rested() <= m_nAttackDelay) return;
    if (Ally* patient = ChoosePatient()) SetHeroHeal(*patient);
  }

  // Another hero or the pet comes first, even unhurt.
  Ally* ChoosePatient() const {
    Army& army = m_field.Allies();
    // The first living hero in the list other than this one gets the heal, so wounds matter only
    // once no other hero and no pet is left.
    for (const auto& hero : army.Heroes()) {
      if (hero.get() != this && !hero->IsDead()) return hero.get();
    }
    if (Ally* pet = army.LivingPet()) return pet;

    const Search wounded{.from = Position(), .woundedOnly = true};
    if (Ally* creature = FindPreferringUntargeted(army.Creatures(), wounded)) return creature;
    return FindPreferringUntargeted(army.Soldiers(), wounded);
  }

  void SetHeroHeal(Ally& patient) {
    RestartInterval();
    WindUp(0.5f, -37.5f, [this, &patient] {
      // Set before the early return, so the healer is free again even if the patient fell during
      // the wind-up; Fight refuses to start while the state is ATTACK.
      m_nState = UNIT_STATE_IDLE;
      if (patient.IsDead()) return;
      m_pAttackEffect->Play(patient.Above(100), m_field.Rules().heroHealFrameSeconds);
      patient.SetHP(0, m_nHeal);
    });
  }
};

}  // namespace

std::unique_ptr<Hero> Hero::Make(BattleField& field, const Human& record, int slot) {
  switch (record.m_nType) {
    case HUMAN_TYPE_MELEE_HERO: return std::make_unique<WarriorHero>(field, record, slot);
    case HUMAN_TYPE_SUPPORT_HERO: return std::make_unique<HealerHero>(field, record, slot);
    // Every type but the two above shoots, which covers both ranged and magic heroes.
    default: return std::make_unique<SniperHero>(field, record, slot);
  }
}

Hero::Hero(BattleField& field, const Human& record, int slot) : Ally(field, record, 0, slot) {
  AddBody(m_strFrame, field.OnGround(DrawChampionPlace(m_nType), kChampionMargin), kHeroScale);
  AddShadow(ChampionShadowDrop(), 4);
  AddGauge("gauge_green.png", {}, kInk, Plane::kLabels);
  AddEffects(Plane::kLateHits);
  m_pAttackEffect = field.AddEffect(Plane::kLateHits, m_nWeaponEffect);
  // The skill must exist before SortHero runs below, since that asks it about its aura.
  m_skill = Skill::Of(field, *this);
  Sway();
  SortHero();
}

// Staggers the first actions: slots 0, 1 and 2 start with 0, 100 and 200 more to wait.
void Hero::StartGame() { RestartInterval(100 * Slot()); }

void Hero::TakeTurn() {
  if (!CanAct()) return;
  m_field.Hud().Skills().ResetCoolTime(Slot());
  // The skill goes before Fight, so that Fight's checks on it see whatever this call has changed.
  m_skill->SetSkillAction();
  Fight();
}

// The first of each class are masters enough to do both at once.
bool Hero::IsCasting() const { return m_nClassNo != 1 && (m_skill->IsUnderWay() || m_skill->IsLasting()); }

void Hero::SetEndAttack() {
  Ally::SetEndAttack();
  // Rest counts from the end of the attack, so a melee hero who lost his enemy also waits a full
  // delay before he can strike again.
  RestartInterval();
}

void Hero::HoldBy(const Enemy& holder) {
  // The attack is ended first, so the hold is laid on a hero who is no longer in the middle of
  // one.
  SetEndAttack();
  Ally::HoldBy(holder);
}

// The aura hero keeps the depth it last had for as long as its aura is down. A dead hero's label stays
// hidden, as his death left it: shown again, it would stand where he fell once the death that ends the battle
// stops the sort.
void Hero::SortHero() {
  PlaceGauge(Height() + 50, Height());
  m_pHPTTF->SetVisible(!IsDead());
  PlaceShadow(ChampionShadowDrop());
  if (m_skill->HasAura() && !m_skill->IsAuraOn()) return;
  SortBody();
  if (m_skill->IsAuraOn()) SpreadAura();
}

void Hero::SpreadAura() {
  Army& army = m_field.Allies();
  const float reach = m_skill->AuraReach();
  const auto shield = [&](Ally& ally) {
    // Written afresh on each call, so an ally who steps out of reach goes back to -1, which stands
    // for no protector. Soldiers and the other heroes are covered; the pet and creatures aren't
    // visited.
    ally.m_nProtectedBy = IsCloserThan(*this, ally, reach) ? Slot() : -1;
  };

  for (const Group<Soldier>& soldiers : army.Soldiers()) {
    for (const auto& soldier : soldiers) shield(*soldier);
  }
  for (const auto& hero : army.Heroes()) {
    if (hero.get() == this) continue;
    shield(*hero);
    if (hero->IsProtected() && !hero->IsDead()) {
      hero->Relabel(Format("%d ", hero->Slot()), hero->Height() / 2);
    } else {
      hero->m_pHPTTF->Hide();
    }
  }
  if (m_field.Rules().auraShowsItsHero) Relabel(Format("%s   L : %d ", m_strName, m_nLevel), Height());
}

void Hero::OnDeath() {
  const auto [w, h] = WinSize();
  m_pHPTTF->Hide();
  m_skill->Abort();
  Halt();
  FlyOff({1, {-w / 2, h / 2}, {-w / 1.5, h / 1.1}, {-2 * w, -w}});
  for (EffectSprite* effect : {m_pDebuffEffect, m_pDamageEffect, m_pAttackEffect}) effect->Clear();
  // The slot is marked dead before CheckLoose looks at the battle; Ressurrection marks it alive
  // again.
  m_field.Hud().Skills().SetAlive(Slot(), false);
  m_field.Hud().CheckLoose();
}

void Hero::Ressurrection(Vec2 place) {
  Revive(place);
  SortHero();
  m_field.Hud().Skills().SetAlive(Slot(), true);
}

}  // namespace tavin::battle
