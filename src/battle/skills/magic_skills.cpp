// The skills of the magic heroes.
#include "battle/field.h"
#include "battle/skills/skill.h"

namespace tavin::battle {
namespace {

// Cube. A cube stands on the field and holds every enemy that touches it.
class ConfiningSpaceCube : public Skill {
 public:
  ConfiningSpaceCube(BattleField& field, Hero& hero) : Skill(field, hero, {.startsOnGround = true}) {}

  void CageEnemies() override {
    if (!IsLasting() || !m_pSkillOBJEffect->Exists()) return;
    const Rect cube = m_pSkillOBJEffect->BoundingBox();
    for (Enemy* enemy : m_field.Enemies().Everyone()) {
      if (!enemy->IsDead() && cube.Intersects(enemy->Body().BoundingBox())) enemy->Cage(m_hero);
    }
  }

 private:
  void StartSkillEFFinish(std::optional<Vec2> target) override {
    Sound("laser8.ogg");
    m_pSkillOBJEffect->SetScale(0.1f * ScaleByLevel(*m_pSkillOBJEffect, 1));
    m_pSkillOBJEffect->ShowAt(target.value_or(Vec2{}));
    StartLasting();
    EndSkill();
  }
};

// Lyneveth. A glacier drops on the enemy, and its frost bites for as long as it stands.
class IcicleFrozen : public Skill {
 public:
  IcicleFrozen(BattleField& field, Hero& hero)
      : Skill(field, hero, {.startsOnGround = true, .touch = {kBurn}}) {}

 private:
  void StartSkillEFFinish(std::optional<Vec2> target) override {
    if (!target || !StartSkillLoadEffect("fire2.ogg")) return;
    m_bSkillActive = true;
    FirstLoad().SetScale(ScaleByLevel(FirstLoad(), 0.15f));
    PlayAndStay(FirstLoad(), *target, 0.15f, [this] { EndSkill(); });
  }
};

// Rad. A meteor falls from the top of the screen.
class Meteor : public Skill {
 public:
  Meteor(BattleField& field, Hero& hero)
      : Skill(field, hero,
              {.startsOnGround = true,
               .reach = Reach::kFireSprites,
               .touch = {kHit, kHit | kBurn},
               .explosion = {kHit, kHit | kBurn}}) {}

 private:
  void StartSkillEFFinish(std::optional<Vec2> target) override {
    if (!target) return;
    Sound("Fire.ogg");
    m_bSkillActive = true;
    EffectSprite& meteor = FirstFire();
    meteor.SetScale(ScaleByLevel(meteor, 0.3f));
    Fire(meteor, {target->x, WinSize().height - meteor.Width() / 2}, *target, 0.5f, [this, aim = *target] {
      StartLasting();
      FirstExplosion().SetScale(ScaleByLevel(FirstExplosion(), 0.45f));
      ExplodeAndEnd(aim, kEffectFrameSeconds);
    });
  }
};

// Murdoch. His cannon rolls in from the left, up to the enemy, and its beam leaves them burning.
class PsychicLaser : public Skill {
 public:
  PsychicLaser(BattleField& field, Hero& hero)
      : Skill(field, hero,
              {.reach = Reach::kFireSprites, .touch = {kHit | kBurn}, .explosion = {kHit, kHit | kBurn}}) {}

 private:
  void StartSkillEFFinish(std::optional<Vec2> target) override {
    Sound("Magic.ogg");
    EffectSprite& cannon = *m_pSkillOBJEffect;
    const Vec2 aim = target.value_or(Vec2{});
    cannon.ShowAt({-cannon.Width() / 2, aim.y});
    cannon.Run(Sequence(MoveTo(0.5f, aim - Vec2{0.7 * cannon.Width(), 0}),
                        Call([this] { StartSkillFireEffect(); })));
  }

  void StartSkillFireEffect() {
    Sound("teleport.ogg");
    m_bSkillActive = true;
    const EffectSprite& cannon = *m_pSkillOBJEffect;
    FirstFire().SetScale(ScaleByLevel(FirstFire(), 0.15f));
    // The burst ends the skill when it is over, so that it shows, and strikes, for as long as it plays.
    FirstFire().Play(cannon.Position() + Vec2{cannon.Width(), cannon.Height() / 4}, 0.3f, [this] {
      StartLasting();
      ExplodeAndEnd(FirstFire().Position(), kEffectFrameSeconds);
      m_pSkillOBJEffect->Hide();
    });
  }
};

}  // namespace

std::unique_ptr<Skill> MagicSkill(BattleField& field, Hero& hero) {
  switch (hero.m_nClassNo) {
    case 2: return std::make_unique<ConfiningSpaceCube>(field, hero);
    case 3: return std::make_unique<IcicleFrozen>(field, hero);
    case 6: return std::make_unique<Meteor>(field, hero);
    case 7: return std::make_unique<PsychicLaser>(field, hero);
    default: return nullptr;
  }
}

}  // namespace tavin::battle
