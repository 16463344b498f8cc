// A unit of the player's side: a soldier, a hero, the pet or a summoned creature.
#pragma once

#include <cstdint>
#include <optional>

#include "battle/search.h"
#include "battle/unit.h"

namespace tavin::battle {

class Enemy;

class Ally : public Unit {
 public:
  bool IsSoldier() const { return m_nType >= HUMAN_TYPE_BASE_WARRIOR && m_nType <= HUMAN_TYPE_BASE_WIZARD; }
  bool IsPet() const { return m_nType == HUMAN_TYPE_PET; }
  bool IsCreature() const { return m_nType == HUMAN_TYPE_SUMMON; }
  bool IsChampion() const { return IsHero() || IsPet(); }
  // Healers don't bother with a scratch.
  bool IsWounded() const;
  bool IsProtected() const { return m_nProtectedBy >= 0; }
  // Whether an enemy's skill reaches it. The fallen still soak up damage, except for creatures.
  bool IsExposed() const { return !IsProtected() && (!IsCreature() || CanBeTargeted()); }
  bool Touches(const Rect& area) const;
  std::int64_t TenthOfMaxHP() const;

  // Its target is null when it has let go, and may have died since it was chosen.
  Enemy* Target() const;
  Enemy* ClaimTarget(const Search& search);
  // The same for an attacker's turn: when it finds nobody left to fight, the battle is won.
  Enemy* SearchEnemy(const Search& search);
  // An attacker's turn has found nobody left to fight, and so the battle is won. Only a turn decides: a
  // search that finds nobody at any other time decides nothing.
  void FoundNobodyToFight();

  // Every change of its hit points comes through here.
  void SetHP(std::int64_t damage, int heal);
  // The same for a blow, with the attacker's effect.
  void Hit(std::int64_t damage, int effect);
  void SetDamageEffect(int effect);

  // An enemy has walked into it.
  virtual void EngageBack() {}
  // Whether something else than a fight is waiting for the end of its walk.
  virtual bool TakeOverArrival() { return false; }
  // An enemy's skill.
  virtual void HoldBy(const Enemy& holder);
  void ReleaseFrom(const Enemy& holder);

  // The growth skill: for a while it is larger and stronger by a tenth for each level of the caster.
  void Enlarge(int casterLevel);
  void ResetScale();

  void Halt() override;
  void SetEndAttack() override;

  int m_nProtectedBy = -1;  // The slot of the hero whose aura shields it from all damage.

 protected:
  using Unit::Unit;

  void AddEffects(Plane plane);
  // Heroes' shadows lie this deep under their middle, and the pet's does too until a Nigrum fight begins.
  float ChampionShadowDrop() const { return Height() * 0.75f; }
  // Stands up again at `place`, whole and free.
  void Revive(Vec2 place);
  // The flight of a missile from here to `aim`: straight, unless it `lobs` and the way is long.
  Action Shot(Vec2 aim, bool lobs) const;

  // Creatures have neither.
  EffectSprite* m_pDamageEffect = nullptr;
  EffectSprite* m_pDebuffEffect = nullptr;

 private:
  struct Growth {
    float baseScale;
    std::int64_t attackBackup;
    int skillPowerBackup;
  };

  virtual float JoltDegrees() const { return IsChampion() ? -30 : 60; }
  virtual void OnDeath() = 0;
  // Looks for an enemy anew when the growth skill ends.
  virtual void Regroup() {}

  void ScaleBody(float scale);

  const Enemy* m_pHeldBy = nullptr;
  std::optional<Growth> m_growth;
  std::optional<float> m_goalScale;
};

}  // namespace tavin::battle
