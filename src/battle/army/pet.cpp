/*
 * Runs the pet's attack as a chain of callbacks: a rested pet finds an enemy, winds up, sends a
 * missile and plays an explosion where the target stands. While that explosion shows,
 * CheckPetExploreAttack deals m_nSkillPower out to the enemies it touches; when it ends, the
 * target takes the full attack and the pet goes back to resting. Launch, explosion and finish each
 * ask for Target() again, because it can be gone by then. The state links these paths: ATTACK lets
 * the missile leave, and STRIKE lets the splash work.
 */
#include "battle/army/pet.h"

#include <algorithm>

#include "battle/field.h"
#include "battle/formation.h"
#include "battle/hud/dungeon_hud.h"
#include "core/catalogue.h"
#include "core/people.h"

namespace tavin::battle {
namespace {

constexpr int kSplashShare = 50;
constexpr int kLastForm = kPetForms - 1;

// The dragon stands in front with the melee heroes, the cat behind everyone.
Vec2 PlaceOf(PetLine line) {
  if (line == kDragonLine) return DrawChampionPlace(HUMAN_TYPE_MELEE_HERO);
  const int scatter = DrawScatter();
  // One draw moves the cat along both axes: a scatter of 3 adds 30 to x and takes 3 from y.
  return {WinSize().width / 3.8 + scatter * 10, WinSize().height / 4.2 + 555 - scatter};
}

}  // namespace

Pet::Pet(BattleField& field, PetLine line)
    : Ally(field, g_pPET[line], 0, line), m_voice(VoiceOf(line, Form())) {
  m_nType = HUMAN_TYPE_PET;
  AddBody(m_strFrame, field.OnGround(PlaceOf(line), kChampionMargin), m_fScale);
  // On the Nigrum field the shadow first lies as deep as a hero's, until the fight begins.
  AddShadow(field.CurrentStage().IsBossField() ? FightingShadowDrop() : ChampionShadowDrop(), 4);
  AddGauge("number_gauge.png", {0, 25, 200}, kPaper, Plane::kLateLabels);
  AddEffects(Plane::kSkills);
  m_pAttackEffect = field.AddEffect(Plane::kSkills, m_nWeaponEffect);
  // A pet without an explosion of its own shows its damage effect instead, and
  // CheckPetExploreAttack then deals no splash.
  m_pNormalExploreEffect =
      field.AddEffect(Plane::kSkills, m_nNormalExploreEffect > 0 ? m_nNormalExploreEffect : m_nDamageEffect);
  Sway();
  SortPet();
}

int Pet::Form() const {
  const auto& forms = g_nPetFormID[Index()];
  // A UID that isn't among the line's forms gives the index just past the last one.
  return static_cast<int>(std::ranges::find(forms, m_nUID) - forms.begin());
}

Pet::Voice Pet::VoiceOf(PetLine line, int form) {
  const bool grown = form == kLastForm;
  if (line == kCatLine) return {{"bullet5.ogg", grown}, {"fire2.ogg", grown}};
  return {{"arrowimpact.ogg", true}, {grown ? "Fire.ogg" : "fire2.ogg", true}};
}

void Pet::Sound(const Cry& cry) { m_field.Hud().PlayEffectSound(cry.file, cry.forced); }

void Pet::StartGame() { RestartInterval(100 * Index()); }

// The gauge goes by the picture's own height, whatever the scale; the second cat form's is a third of it.
void Pet::SortPet() {
  const float rise = Index() == kCatLine && Form() == 1 ? Height() / 3 : Height();
  PlaceGauge(rise + 50, rise);
}

void Pet::PetCollide() {
  if (IsDead()) return;
  PlaceShadow(FightingShadowDrop());
  SortBody();
}

void Pet::ScouterPetBattleState() {
  if (!CanAct() || Rested() <= m_nAttackDelay) return;
  if (SearchEnemy({.from = Position(), .nearest = !m_field.CurrentStage().IsBossField()})) ScouterPetAttack();
}

void Pet::ScouterPetAttack() {
  RestartInterval();
  WindUp(0.03f, -50, [this] {
    // The state may have changed during the wind-up, and then no missile leaves.
    if (m_nState != UNIT_STATE_ATTACK) return;
    m_pBody->Run(RotateTo(0.1f, 50));
    StartScouterPetWeaponEffect();
  });
}

void Pet::StartScouterPetWeaponEffect() {
  const Enemy* enemy = Target();
  if (!enemy) return;
  m_nSkillPower = m_nSkillPowerBase;
  Sound(m_voice.shot);

  // Its missiles are slower than arrows.
  const Vec2 aim = enemy->Position();
  // Only the horizontal distance sets the time. An enemy 400 to the right gives ArcSeconds 600 for
  // a lob and 400 for a straight flight.
  const float distance = aim.x - Position().x;
  Action flight = IsLongShot(Position(), aim) ? Lob(ArcSeconds(distance * 1.5f), Position(), aim)
                                              : MoveTo(ArcSeconds(distance), aim);
  m_pAttackEffect->Fly(Position(), std::move(flight), [this] { PetExploreEffect(); });
}

// The end of one explosion drops the target of a missile that is still on its way, which then does nothing.
void Pet::PetExploreEffect() {
  const Enemy* enemy = Target();
  if (IsDead() || !enemy) return;
  m_nState = UNIT_STATE_STRIKE;
  // Filled up again here, so each explosion starts with its whole splash, whatever an earlier one
  // used up.
  m_nSkillPower = m_nSkillPowerBase;
  Sound(m_voice.explosion);
  m_pNormalExploreEffect->Play(enemy->Position(), kEffectFrameSeconds, [this] { PetExploreEFFinish(); });
}

void Pet::CheckPetExploreAttack() {
  if (m_nState != UNIT_STATE_STRIKE || m_nNormalExploreEffect < 1 || !m_pNormalExploreEffect->Exists())
    return;
  const Rect blast = m_pNormalExploreEffect->BoundingBox();
  for (Enemy* enemy : m_field.Enemies().Everyone()) {
    if (m_nSkillPower < 1) return;
    if (enemy->IsDead() || !blast.Intersects(enemy->Body().BoundingBox())) continue;
    // Each enemy takes a fiftieth of what is left, so the order counts: from 1000 the first takes
    // 20, and the next takes 980 / 50 = 19.
    const int share = m_nSkillPower / kSplashShare;
    m_nSkillPower -= share;
    enemy->SetHP(share, 0, m_nDamageEffect);
  }
}

void Pet::PetExploreEFFinish() {
  if (!CanAct()) return;
  if (Enemy* enemy = Target()) enemy->SetHP(m_llAttack, 0, m_nDamageEffect);
  // Asked after the blow, so if the battle is over by then, the pet keeps its state.
  if (m_field.Hud().IsFighting()) SetEndAttack();
}

void Pet::SetEndAttack() {
  Ally::SetEndAttack();
  // Rest counts from the end of the explosion, not from the shot.
  RestartInterval();
}

void Pet::OnDeath() {
  const auto [w, h] = WinSize();
  m_pHPTTF->Hide();
  Halt();
  FlyOff({1, {-w / 2, h / 2}, {-w / 1.5, h / 1.1}, {-w, 0}});
  m_field.Hud().CheckLoose();
}

}  // namespace tavin::battle
