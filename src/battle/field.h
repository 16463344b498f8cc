// The ground on which a battle is fought, under the battle HUD. It owns both sides and runs their frame.
//
// The Nigrum field and the boss field are this one class with different enemies and a few different values.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "battle/army/army.h"
#include "battle/effects.h"
#include "battle/enemy_side.h"
#include "battle/stage.h"
#include "core/engine.h"

namespace tavin::battle {

class KDungeonHUD;

// From back to front. Each plane holds pictures of one atlas, and so costs one draw call.
//
// Hits and labels lie at one depth, so they draw in the order in which they were made: the enemies first,
// each Nigrum's hit before its label and each boss's after it, then the heroes' labels before their hits, and
// last the pet's and the creatures' labels. The bars lie one depth above them all.
enum class Plane {
  kShadows,
  kBodies,
  kEffects,
  kSkills,
  kHits,
  kLabels,
  kLateHits,
  kLateLabels,
  kBars,
  kCount
};

// What the player's army does differently on the two fields.
struct FieldRules {
  float arrowAimRise;  // In heights of the target.
  bool straightArrowsSound;
  float heroHealFrameSeconds;
  bool creaturesLeaveMark;  // On the enemies they strike.
  bool auraShowsItsHero;    // By name, in place of its hit points.
  bool deathClearsDebuff;   // A soldier's.
  // Where fallen soldiers land, as offsets.
  Vec2 warriorFall;
  float shooterFallY;
};

// One of the three kinds of enemy that a stage holds, as the bottom panel lists it.
struct EnemyRow {
  const Human* record = nullptr;  // Null for an empty row.
  int group = 0;
  std::string icon = {};     // Bosses have none.
  std::string caption = {};  // Nor have most Nigrum.
};
inline constexpr int kEnemyRows = 3;
using EnemyRows = std::array<EnemyRow, kEnemyRows>;

class BattleField : public Layer {
 public:
  const Stage& CurrentStage() const { return m_stage; }
  const FieldRules& Rules() const { return m_rules; }
  KDungeonHUD& Hud() const { return *m_pHUD; }
  Army& Allies() { return m_army; }
  EnemySide& Enemies() { return m_enemies; }

  // The top of the ground, from which all drawing orders are counted.
  float MaxBattleHeight() const { return m_fMaxBattleHeight; }
  // A depth on the HUD that counts from the bottom of its layer rather than from the top of the ground.
  int BareZ(int z) const { return z - static_cast<int>(m_fMaxBattleHeight); }
  // Brings a place down to the ground, or `margin` clear of the HUD's bottom panel.
  Vec2 OnGround(Vec2 place, float margin = 10) const;

  Node& On(Plane plane) const { return *m_planes[static_cast<int>(plane)]; }
  // The pictures that every field loads as it is built.
  static void LoadPictures();

  const Effect& GetEffect(int uid) { return m_effects.Get(uid); }
  EffectSprite* AddEffect(Plane plane, int uid, Vec2 at = {});

  // For the HUD: the end of loading, and every frame of the fight.
  void StartGame();
  void Fight();

 protected:
  BattleField(std::string_view name, FieldKind kind, const FieldRules& rules);

  template <typename Field>
  static std::unique_ptr<Scene> SceneWithHud() {
    auto scene = std::make_unique<Scene>();
    scene->Add<Field>({})->SetHudLayer(*scene);
    return scene;
  }

 private:
  // Chooses the stage's enemies and puts them on the field.
  virtual EnemyRows SetEnemy() = 0;

  void SetBattleField();
  void SetHudLayer(Scene& scene);
  void CheckBattleState();
  void Update() override;

  Stage m_stage;
  FieldRules m_rules;
  float m_fMaxBattleHeight;
  KDungeonHUD* m_pHUD = nullptr;
  std::array<Node*, static_cast<int>(Plane::kCount)> m_planes{};
  EffectLibrary m_effects;
  Army m_army;
  EnemySide m_enemies;
};

}  // namespace tavin::battle
