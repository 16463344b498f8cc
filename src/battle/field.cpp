/*
 * Lays out the ground and its planes, then runs both sides of the battle under the HUD's
 * direction. SetHudLayer builds what needs the HUD, and from then on the HUD calls StartGame once
 * and Fight on each frame of the fighting. The enemies' collisions alone run from the layer's own
 * Update.
 */
#include "battle/field.h"

#include <algorithm>

#include "battle/hud/dungeon_hud.h"

namespace tavin::battle {
namespace {

constexpr float kSkyHeight = 370;
constexpr int kHudZ = 5;
constexpr std::string_view kMobAtlas = "FieldMob114.plist";
constexpr std::string_view kGroundPicture = "battlemap_normal.jpg";

}  // namespace

void BattleField::LoadPictures() {
  EffectLibrary::LoadAtlas();
  LoadAtlas(kMobAtlas);
  LoadPicture(kGroundPicture);
  KDungeonHUD::LoadAtlases();
}

BattleField::BattleField(std::string_view name, FieldKind kind, const FieldRules& rules)
    : Layer(name),
      m_stage(Stage::Chosen(kind)),
      m_rules(rules),
      m_fMaxBattleHeight(WinSize().height - kSkyHeight),
      m_army(*this) {
  LoadAtlas(kMobAtlas);
  SetBattleField();
  ScheduleUpdate();
}

void BattleField::SetBattleField() {
  Add<Sprite>({.at = WinSize().Center()}, LoadPicture(kGroundPicture));
  for (Node*& plane : m_planes) plane = Add<Node>({});
}

void BattleField::SetHudLayer(Scene& scene) {
  m_pHUD = scene.Add<KDungeonHUD>({.z = kHudZ}, *this);
  // GameReady reads the tables and must come before the enemies are chosen. FieldSet comes last,
  // because it sets the HUD's clockwork going and needs the rows.
  m_pHUD->GameReady();
  const EnemyRows rows = SetEnemy();
  m_enemies.Sort();
  m_army.Muster();
  m_pHUD->FieldSet(rows);
}

Vec2 BattleField::OnGround(Vec2 place, float margin) const {
  const float panelHeight = m_pHUD->Roster().Height();
  place.y = std::min(place.y, m_fMaxBattleHeight);
  // With a panel 200 high and a margin of 10, a y of 150 becomes 210, while 205 already clears the
  // panel and stays.
  if (place.y < panelHeight) place.y = panelHeight + margin;
  return place;
}

EffectSprite* BattleField::AddEffect(Plane plane, int uid, Vec2 at) {
  const Effect& effect = GetEffect(uid);
  return On(plane).Add<EffectSprite>({.at = at, .scale = effect.scale, .visible = false}, effect);
}

void BattleField::StartGame() {
  m_army.StartGame();
  m_enemies.StartGame();
}

void BattleField::Fight() {
  // A result set in here doesn't cut the frame short: the steps below still run once more.
  CheckBattleState();

  m_army.CheckSkillAttack();
  m_enemies.CheckDotDamage();
  m_enemies.CheckSkillAttack();

  m_army.Sort();
  m_army.HeroCollide();
  m_army.CheckSniperEffectROT();
  m_enemies.CheckSniperEffectROT();
  m_army.WarriorCollide();
  m_army.SortAndCollideCreatures();
  m_army.CageEnemies();
  m_enemies.Sort();
}

void BattleField::CheckBattleState() {
  // An attacker that finds nobody left to fight wins the battle on its turn. An army with no attacker
  // left would heal for ever over an empty field, so that is asked here.
  m_army.TakeTurns();
  if (!m_enemies.AnyAlive() && !m_army.AnyAttacker()) m_pHUD->SetGameResult(BATTLE_STATE_WIN);
  m_enemies.TakeTurns();
}

void BattleField::Update() {
  if (m_pHUD->IsFighting()) m_enemies.Collide();
}

}  // namespace tavin::battle
