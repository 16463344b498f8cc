// The player's side of a battle, the same on both fields.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "battle/army/creature.h"
#include "battle/army/hero.h"
#include "battle/army/pet.h"
#include "battle/army/soldier.h"
#include "core/catalogue.h"

namespace tavin::battle {

// Soldiers beyond these stay in reserve, and come home whatever happens.
inline constexpr int kMaxSoldiersOfAKind = 100;
inline constexpr int kMaxCreaturesOfAKind = 30;

class Army {
 public:
  using SoldierGroups = std::array<Group<Soldier>, kSoldierKinds>;

  explicit Army(BattleField& field) : m_field(field) {}

  // Puts the equipped heroes, the chosen pet and the soldiers on the field.
  void Muster();

  // Its units, the dead among them.
  const SoldierGroups& Soldiers() const { return m_soldiers; }
  const Group<Hero>& Heroes() const { return m_heroes; }  // In slot order, without the empty slots.
  const std::vector<Group<Creature>>& Creatures() const { return m_creatures; }
  // The soldiers, the heroes, the pet and the creatures, in that order.
  const std::vector<Ally*>& Everyone() const { return m_everyone; }
  // These may be null.
  Hero* HeroInSlot(int slot) const;
  Pet* LivingPet() const { return m_pet && !m_pet->IsDead() ? m_pet.get() : nullptr; }
  Ally* At(HUMAN_TYPE type, int kind, int index) const;

  // Counts; the first two include the reserve.
  int SoldierNum(int kind) const { return m_nSoldierNum[kind]; }
  int SoldiersLeft(int kind) const { return m_nSoldierNum[kind] - m_nDeathNum[kind]; }
  int DeathNum(int kind) const { return m_nDeathNum[kind]; }
  void CountSoldierDeath(int kind, int change);
  // Creatures alone don't keep a battle going.
  bool IsBeaten() const;
  bool AnyAlive() const;
  // Whether anyone lives who looks for enemies to fight: not a wizard, nor a support hero.
  bool AnyAttacker() const;

  // The summoner's skill: the row of the best creature that a roll below its level allows, or -1.
  int SetSummonCreature(int heroLevel) const;
  void Summon(int row, Vec2 place);

  // The steps of a frame.
  void StartGame();
  void TakeTurns();
  void CheckSkillAttack();
  void Sort();
  void HeroCollide();
  void CheckSniperEffectROT();
  void WarriorCollide();
  void SortAndCollideCreatures();
  void CageEnemies();

 private:
  void InitHero();
  void InitPet();
  void InitSoldier();
  void SummonBattleState();
  void SoldierBattleState();
  bool HasRoomFor(int creatureRow) const;

  BattleField& m_field;
  SoldierGroups m_soldiers;
  Group<Hero> m_heroes;
  std::unique_ptr<Pet> m_pet;
  std::vector<Group<Creature>> m_creatures;  // Empty until the first is called.
  std::vector<Ally*> m_everyone;

  std::array<int, kSoldierKinds> m_nSoldierNum{};
  std::array<int, kSoldierKinds> m_nDeathNum{};
  int m_nBaulArrID = -1;  // The summoner's slot; of two, the later.
};

}  // namespace tavin::battle
