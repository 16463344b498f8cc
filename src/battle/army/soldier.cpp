/*
 * Builds and drives the three kinds of soldier. Trained grows a row to its level, Make picks the
 * subclass, and the base constructor places the soldier by the kDrills row of its kind. In the
 * fight a warrior leaves its decisions to Melee, while a sniper or wizard waits out its interval,
 * searches, winds up and acts in a callback that checks again who still lives. The m_bTargeted
 * mark on enemies lets searches prefer those nobody has taken. Death and resurrection add to and
 * take from the same count of dead soldiers.
 */
#include "battle/army/soldier.h"

#include <array>

#include "battle/army/melee.h"
#include "battle/field.h"
#include "battle/formation.h"
#include "battle/hud/dungeon_hud.h"
#include "core/arithmetic.h"

namespace tavin::battle {
namespace {

struct Drill {
  double columnDivisor;  // Of the field's width; 0 for the rear column.
  int stride;
  float swayDegrees;
  int firstActionDelay;
  std::string_view veteranFrame, eliteFrame;
};
// Looked up by SoldierKind, so the rows must stay in the order of that enum.
constexpr std::array<Drill, kSoldierKinds> kDrills{{
    {2.5, 11, kSwayDegrees, 0, "champ_kogro_r2.png", "champ_kogro_r3.png"},
    {3.8, 10, 1.5f, 15, "champ_peki_r2.png", "champ_peki_r3.png"},
    {0, 10, 1.5f, 60, "champ_eldin_r2.png", "champ_eldin_r3.png"},
}};
constexpr double kRearColumnX = 200;
constexpr int kVeteranLevel = 50;
constexpr int kEliteLevel = 80;

class Warrior : public Soldier {
 public:
  Warrior(BattleField& field, const Human& record, int index)
      : Soldier(field, record, kWarrior, index), m_melee(field, *this, Melee::Fighter::kWarrior) {}

  void CheckStrike() override { m_melee.CheckStrike(); }
  void TakeTurn() override { m_melee.CheckTarget(); }
  void WarriorCollide() override {
    PlaceShadow(Height() / 2);
    m_melee.Collide();
  }

 private:
  void Regroup() override { m_melee.Regroup(); }
  // Calls StartTargetMove rather than CheckTarget, because CheckTarget declares the battle won
  // when it finds nobody.
  void OnRevived() override { m_melee.StartTargetMove(); }

  Melee m_melee;
};

class Sniper : public Soldier {
 public:
  Sniper(BattleField& field, const Human& record, int index)
      : Soldier(field, record, kSniper, index), m_arrow(AddWeapon()) {}

  void TakeTurn() override {
    // The flag keeps a second wind-up from starting before the first has let its arrow go. Unlike
    // a hero, a soldier may act as soon as its rest equals the delay.
    if (!m_bShotInFlight && Rested() >= m_nAttackDelay && SearchEnemy(Search::ByParity(*this))) {
      SetSniperAttack();
    }
  }
  void CheckSniperEffectROT() override { m_arrow.TurnAlongPath(); }

 private:
  // Standing up again decides nothing, even with nobody left to shoot.
  void OnRevived() override {
    if (ClaimTarget(Search::ByParity(*this))) SetSniperAttack();
  }

  void SetSniperAttack() {
    m_bShotInFlight = true;
    RestartInterval();
    WindUp(0.05f, -20, [this] {
      m_pBody->Run(RotateTo(0.1f, 20));
      StartSniperWeaponEffect();
    });
  }

  void StartSniperWeaponEffect() {
    // Cleared before the early returns, since a flag left set would keep TakeTurn from ever
    // shooting again.
    m_bShotInFlight = false;
    if (m_bStunned) return;
    Enemy* enemy = Target();
    // Its target fell before the arrow left, so it lowers the bow and rocks until it shoots again.
    if (!enemy || enemy->IsDead()) {
      m_nState = UNIT_STATE_FIRED;
      Halt();
      Sway(kDrills[kSniper].swayDegrees);
      return;
    }
    const FieldRules& rules = m_field.Rules();
    // Aims above the enemy's position by a share of its height: a height of 120 and a rise of 0.5
    // give 60.
    const Vec2 aim = enemy->Above(enemy->Height() * rules.arrowAimRise);
    if (rules.straightArrowsSound || IsLongShot(Position(), aim)) m_field.Hud().PlayEffectSound("arrow.ogg");
    m_arrow.SetRotation(45);
    // The arrow remembers the enemy it was aimed at and strikes that one, even if the sniper has
    // another target when it lands.
    m_arrow.Fly(Position(), Shot(aim, true), [this, enemy] { enemy->SetHP(m_llAttack, 0, m_nDamageEffect); });
  }

  Missile m_arrow;
};

class Wizard : public Soldier {
 public:
  Wizard(BattleField& field, const Human& record, int index)
      : Soldier(field, record, kWizard, index), m_heal(AddWeapon()) {
    m_heal.SetRotation(90);
  }

  // Only a wizard that looks for the farthest and stands alone finds nobody, since its own wounds count. That
  // decides nothing: the battle is not won while enemies stand, nor lost while heroes fight.
  void TakeTurn() override {
    if (Rested() < m_nAttackDelay) return;
    if (Ally* patient = SearchHealer()) SetWizardHeal(*patient);
  }
  void CheckSniperEffectROT() override { m_heal.TurnAlongPath(); }

 private:
  // It has no use for a target, yet it points some out, which sends the others after the rest.
  void OnRevived() override {
    const Search search = Search::ByParity(*this);
    // Each pass marks at most one enemy in each group: first one that is still unclaimed, then one
    // whether claimed or not.
    for (const Search& pass : {search.Untargeted(), search}) {
      for (const Group<Enemy>& group : m_field.Enemies().Groups()) {
        if (Enemy* enemy = FindInGroup(group, pass)) enemy->m_bTargeted = true;
      }
    }
  }

  Ally* SearchHealer() const {
    Army& army = m_field.Allies();
    const Search nearestWounded{.from = Position(), .woundedOnly = true};
    if (Ally* hero = FindInGroup(army.Heroes(), nearestWounded)) return hero;
    if (Ally* pet = army.LivingPet(); pet && pet->IsWounded()) return pet;

    const Search search = Search::ByParity(*this);
    // Wounded soldiers nobody has claimed come first, then any wounded, then even the unhurt.
    // Creatures are therefore reached only when no soldier at all is found.
    for (const Search& pass : {search.Wounded().Untargeted(), search.Wounded(), search}) {
      if (Ally* soldier = FindInGroups(army.Soldiers(), pass)) return soldier;
    }
    return FindInGroups(army.Creatures(), nearestWounded);
  }

  void SetWizardHeal(Ally& patient) {
    RestartInterval();
    WindUp(0.5f, -37.5f, [this, &patient] {
      m_pBody->Run(RotateTo(0.05f, 37.5f));
      if (patient.IsDead()) return;
      // The health arrives when the effect has played out, and is lost if the wizard dies before
      // that.
      m_heal.Play(patient.Above(100), kEffectFrameSeconds, [this, &patient] {
        if (!IsDead()) patient.SetHP(0, m_nHeal);
      });
    });
  }

  Missile m_heal;
};

}  // namespace

Human Soldier::Trained(const Human& row, SoldierKind kind) {
  // The row holds the values for level 1, so a soldier of level 50 grows by 49 steps.
  const int steps = row.m_nLevel - 1;
  Human record = row;
  // Both are set to the same value, so the soldier starts whole.
  record.m_llHP = record.m_llMaxHP = Grow(row.m_llHP, row.m_nHPGrowth, steps);
  record.m_llAttack = Grow(row.m_llAttack, row.m_nAttackGrowth, steps);
  record.m_nHeal = kind == kWizard ? Grow(row.m_nHeal, row.m_nHealGrowth, steps) : 0;
  record.m_nNeedExp = Grow(row.m_nBaseExp, row.m_nExpGrowth, steps);
  if (row.m_nLevel >= kVeteranLevel) record.m_strFrame = kDrills[kind].veteranFrame;
  // Must follow the veteran test: at level 80 both hold, and the later assignment wins.
  if (row.m_nLevel >= kEliteLevel) record.m_strFrame = kDrills[kind].eliteFrame;
  return record;
}

std::unique_ptr<Soldier> Soldier::Make(BattleField& field, const Human& record, SoldierKind kind, int index) {
  if (kind == kWarrior) return std::make_unique<Warrior>(field, record, index);
  if (kind == kSniper) return std::make_unique<Sniper>(field, record, index);
  return std::make_unique<Wizard>(field, record, index);
}

Soldier::Soldier(BattleField& field, const Human& record, SoldierKind kind, int index)
    : Ally(field, record, kind, index) {
  const Drill& drill = kDrills[kind];
  // On a field 1000 wide, warriors stand around x 400 and snipers around 263, while wizards keep
  // to 200 at any width.
  const double x = drill.columnDivisor > 0 ? WinSize().width / drill.columnDivisor : kRearColumnX;
  AddBody(m_strFrame, field.OnGround(PlaceInColumn(x, drill.stride, index, DrawScatter())), 1);
  AddShadow(Height() / 2, 2);
  AddEffects(Plane::kEffects);
  Sway(drill.swayDegrees);
}

Missile Soldier::AddWeapon() {
  EffectSprite* weapon = m_field.AddEffect(Plane::kEffects, m_nWeaponEffect);
  weapon->SetScale(1.5f);
  return Missile(*weapon);
}

void Soldier::StartGame() { RestartInterval(kDrills[Kind()].firstActionDelay); }

void Soldier::Ressurrection(Vec2 place) {
  Revive(place);
  PlaceShadow(Height() / 2);
  SortBody();
  // Takes back the death that OnDeath counted, so this must be called only for a soldier who has
  // died.
  m_field.Allies().CountSoldierDeath(Kind(), -1);
  // Comes last, because the searches it starts measure from the place where the soldier now
  // stands.
  OnRevived();
}

void Soldier::OnDeath() {
  FlyOff(Flight());
  if (m_field.Rules().deathClearsDebuff) m_pDebuffEffect->Clear();
  // Counted before CheckLoose, so that the check already sees this death.
  m_field.Allies().CountSoldierDeath(Kind(), 1);
  m_field.Hud().CheckLoose();
}

DeathFlight Soldier::Flight() const {
  constexpr float kSeconds = 1.7f;
  const auto [w, h] = WinSize();
  const FieldRules& rules = m_field.Rules();
  if (Kind() == kWarrior) return {kSeconds, {-w / 2, h / 2}, {-w / 1.5, h / 1.1}, rules.warriorFall};

  // Shooters fly from where they stood. With a width of 1000, a sniper at x 300 starts from 200,
  // bends by -200 and about -467, and ends at -800; a wizard bends by 200 and -300 to the same
  // end.
  const float x = Position().x - 100;
  const Vec2 end{x - w, rules.shooterFallY};
  if (Kind() == kSniper) return {kSeconds, {x - w / 2.5, h / 2}, {x - w / 1.5, h / 1.1}, end};
  return {kSeconds, {x, h / 2}, {x - w / 2, h / 1.1}, end};
}

}  // namespace tavin::battle
