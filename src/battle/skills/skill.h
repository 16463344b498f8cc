// A hero's skill: a chain of short effects, each started when the one before it ends.
//
// Every chain opens with the start effect at the hero. What follows is made of four kinds of sprite (load,
// object, fire and explosion) and is told by the skill's own class, in melee_skills.cpp and its three
// siblings. While a skill is active, enemies that touch its sprites take its blows in every frame. EndSkill
// ends that; what the skill has held, burnt or shielded stays so until its duration has passed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/effects.h"

namespace tavin::battle {

class BattleField;
class Enemy;
class Hero;

class Skill {
 public:
  // What a touch does to an enemy; they combine.
  enum Blow : unsigned { kHit = 1, kHold = 2, kBurn = 4 };
  struct Blows {
    unsigned onNigrum = kHit;
    unsigned onBoss = onNigrum;
  };
  enum class Reach { kLoadSprites, kFireSprites, kWholeField };

  struct Traits {
    bool startsOnGround = false;  // At the hero's shadow.
    Reach reach = Reach::kLoadSprites;
    Blows touch = {};
    Blows explosion = {};
    // A hit takes one part in this many of what is left in the damage pool.
    int bossShare = 50;
    // Once its skill has opened, the hero shields those around it (m_bAuraOn).
    bool aura = false;
  };

  static std::unique_ptr<Skill> Of(BattleField& field, Hero& hero);

  Skill(BattleField& field, Hero& hero, const Traits& traits);
  Skill(const Skill&) = delete;
  Skill& operator=(const Skill&) = delete;
  virtual ~Skill() = default;

  bool IsActive() const { return m_bSkillActive; }
  bool IsUnderWay() const { return m_bSkillActive || m_bSkillLoading; }
  bool IsLasting() const { return m_nSkillStartTime.has_value(); }
  bool HasAura() const { return m_traits.aura; }
  bool IsAuraOn() const { return m_bAuraOn; }
  float AuraReach() const;

  void StartHeroSkill();
  // The hero has died.
  void Abort();
  // Whether the skill claims an ordinary missile of the hero's as it lands.
  virtual bool TakeOverShot(const EffectSprite& /*missile*/) { return false; }
  // Whether the skill claims the end of one of the hero's walks.
  virtual bool TakeOverArrival() { return false; }

  // Every frame of the fight, in this order; the first only while the hero isn't held.
  void SetSkillAction();
  void CheckSkillAttack();
  virtual void CageEnemies() {}

 protected:
  using Callback = std::function<void()>;
  using Sprites = std::vector<EffectSprite*>;

  // Finds an enemy near the hero, or near `from`, and makes it the hero's target.
  std::optional<Vec2> FindTargetPos() const;
  std::optional<Vec2> FindTargetPos(Vec2 from) const;
  Vec2 HeroPosition() const;
  // The row's scale and `perLevel` more for each of the hero's levels.
  float ScaleByLevel(const EffectSprite& sprite, float perLevel) const;
  void Sound(std::string_view file) const;
  void RefillPool();
  void StartLasting();

  // Opens the load step. False, and the chain must stop, for a hero without a load effect.
  bool StartSkillLoadEffect(std::string_view sound = {});
  // The whole step for a skill with one load sprite, which is hidden again before `finished`.
  void Load(std::string_view sound, Vec2 at, float secondsPerFrame, Callback finished);
  // Plays a sprite's frames and leaves the last one on show.
  static void PlayAndStay(EffectSprite& sprite, Vec2 at, float secondsPerFrame, Callback finished);
  // Moves a fire sprite, which is hidden again before `finished`.
  static void Fire(EffectSprite& sprite, Vec2 from, Vec2 to, float seconds, Callback finished);
  void StartSkillExploreEffect(EffectSprite& sprite, Vec2 at, float secondsPerFrame, Callback finished);
  // The most common last step: one explosion, then the end.
  void ExplodeAndEnd(Vec2 at, float secondsPerFrame);
  void EndSkill();

  EffectSprite& FirstLoad() const { return *m_pSkillLoadEffect.front(); }
  EffectSprite& FirstFire() const { return *m_pSkillFireEffect.front(); }
  EffectSprite& FirstExplosion() const { return *m_pSkillExploreEffect.front(); }

  BattleField& m_field;
  Hero& m_hero;
  EffectSprite* m_pStartEffect;
  EffectSprite* m_pSkillOBJEffect;
  Sprites m_pSkillLoadEffect, m_pSkillExploreEffect, m_pSkillFireEffect;  // Equally many, and never none.

  bool m_bSkillActive = false;
  bool m_bSkillLoading = false;
  bool m_bAuraOn = false;
  std::optional<std::int32_t> m_nSkillStartTime;

 private:
  // The start effect is over. The default suits a hero without a skill of its own.
  virtual void StartSkillEFFinish(std::optional<Vec2> target);
  // Once a frame.
  virtual void Step() {}
  // The lasting part is over.
  virtual void OnLapse() {}

  void EndSkillContinue();
  Sprites AddSprites(int effect, Vec2 at) const;
  void Deal(unsigned blows, Enemy& enemy);
  void SetSkillAttack(Enemy& enemy);

  Traits m_traits;
};

// The skills of each type of hero, by class number; null where that hero has none.
std::unique_ptr<Skill> MeleeSkill(BattleField& field, Hero& hero);
std::unique_ptr<Skill> RangedSkill(BattleField& field, Hero& hero);
std::unique_ptr<Skill> MagicSkill(BattleField& field, Hero& hero);
std::unique_ptr<Skill> SupportSkill(BattleField& field, Hero& hero);

}  // namespace tavin::battle
