// What the Nigrum and the bosses have in common: choosing a victim, fighting hand to hand, shooting, and
// suffering the heroes' skills.
#pragma once

#include <optional>

#include "battle/search.h"
#include "battle/unit.h"

namespace tavin::battle {

class Ally;
class Hero;

class Enemy : public Unit {
 public:
  bool IsWounded() const { return m_llHP < m_llMaxHP; }
  bool IsBurning() const { return m_nDotBy >= 0; }
  virtual bool IsWalker() const = 0;
  virtual bool IsHealer() const = 0;

  // Every change of its hit points comes through here; `effect` is what the attacker or healer shows on it.
  void SetHP(std::int64_t damage, int heal, int effect);
  void SetDebuffEffect(int effect);
  // A walker that is run into stops and fights whoever did it.
  void EngageBack(Ally& attacker);

  // The heroes' skills. A hold or a burn lasts until that hero's skill ends.
  void SetStunAttack(const Hero& hero);
  void SetDotAttack(const Hero& hero);
  virtual void Cage(const Hero& hero) = 0;
  void EndSkillOf(const Hero& hero);

  // Every frame of the fight, in this order.
  void Collide();
  void WorriorAttack();
  void TakeTurn();
  void CheckDotDamage();
  virtual void CheckExploreAttack() {}
  virtual void CheckSkillAttack() = 0;
  virtual void CheckSniperEffectROT() { m_weapon.TurnAlongPath(); }
  virtual void Sort() = 0;
  // Whether Sort does anything once it has fallen.
  virtual bool SortsWhenDead() const = 0;

  void HideSkillLoad() { m_pSkillLoadEffect->Hide(); }

 protected:
  using Unit::Unit;

  // Its hit shows on `hitPlane`.
  void AddEffects(int debuffPicture, Plane hitPlane);
  // Null once it has let go of its target.
  Ally* Target() const;
  // Starts a new interval, after which it may attack again.
  void ResetAttack();
  // Stands, swaying, without a target.
  void StandDown();
  // Claims the player's unit to go for next. When there is none left, the battle is lost.
  Ally* ChooseTarget();
  // Looks through the groups that aren't healers.
  Enemy* FindFighter(const Search& search) const;

  // Attacks.
  void StartTargetMove(const Ally& target);
  Vec2 LungeAim(const Ally& target) const;
  // Says whether the missile takes the arc, which lasts `arcSlowness` times the usual.
  bool Shoot(const Ally& target, float arcSlowness, EffectSprite::Callback arrived);
  // Without a patient the healers give up, and the battle is won.
  void Heal(Enemy* patient);

  // Its own skill.
  void StartSkillLoad(Vec2 at, float secondsPerFrame, EffectSprite::Callback finished);
  bool HasSkillLapsed() const;
  // Pays for a hit out of the damage pool; false when that would empty it.
  bool SpendPower(std::int64_t damage);
  // Lets go of everyone its skill holds.
  void ReleaseHeld();
  void EndSkillContinue();

  // The hold itself, without what it does to the body.
  void Hold(const Hero& hero);
  bool IsHeldBy(const Hero& hero) const;
  void DeathMove();

  // What a frame reads of every enemy first, beside the unit's own (below).
  Missile m_weapon;
  bool m_bSkillActive = false;

 private:
  // Where the two families differ.
  virtual float SwayDegrees() const { return kSwayDegrees; }
  virtual float JoltDegrees() const = 0;
  virtual float ShadowDrop() const = 0;
  virtual int Interval() const { return m_nAttackDelay; }
  virtual bool TripsOverFallen() const { return false; }
  virtual float StrikeReach(const Ally& target) const { return ContactDistanceTo(target); }
  virtual void Act() = 0;
  // The blow at the end of a lunge. False when it lands on nobody, and the walker stays where it is.
  virtual bool Strike(Ally& target) = 0;
  virtual void SetDamageEffect(const Effect& effect) = 0;
  virtual void OnHeld() {}
  virtual void OnReleased() {}
  virtual void OnDeath() = 0;

  float ContactDistanceTo(const Ally& target) const;
  void SetAttack(Ally& target);
  Ally* FirstTouched() const;
  Ally* FindVictim(const Search& search) const;

  int m_nStunBy = -1;  // Hero slots.
  int m_nDotBy = -1;
  std::optional<std::int32_t> m_nSkillStartTime;
  std::int32_t m_nDotTickTime = 0;

 protected:
  EffectSprite* m_pDamageEffect = nullptr;
  EffectSprite* m_pDebufEffect = nullptr;
  EffectSprite* m_pNormalExploreEffect = nullptr;
  EffectSprite* m_pSkillLoadEffect = nullptr;
  EffectSprite* m_pSkillExploreEffect = nullptr;
};

}  // namespace tavin::battle
