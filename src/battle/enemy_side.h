// All the enemies of a battle, in groups: the twelve Nigrum kinds, or the three rows of bosses.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/enemy.h"
#include "battle/search.h"

namespace tavin::battle {

inline constexpr int kMaxEnemiesInGroup = 50;

class EnemySide {
 public:
  // In the order of their indices.
  void Enlist(std::unique_ptr<Enemy> enemy);

  const std::vector<Group<Enemy>>& Groups() const { return m_groups; }
  // The dead too, group by group.
  const std::vector<Enemy*>& Everyone() const { return m_everyone; }
  int Remaining(int group) const;
  int Standing() const { return static_cast<int>(m_everyone.size()) - m_nDeathNum; }
  bool AnyAlive() const { return Standing() > 0; }
  std::int64_t TotalHP() const;
  void CountDeath(const Enemy& enemy);

  // Finds an enemy to attack, one that nobody else has claimed if possible, and claims it.
  Enemy* Claim(const Search& search) const;

  // The steps of a frame; see Enemy.
  void StartGame();
  void Collide();
  void TakeTurns();
  void CheckDotDamage();
  void CheckSkillAttack();
  void CheckSniperEffectROT();
  void Sort();

 private:
  void ForEachLiving(void (Enemy::*step)());

  std::vector<Group<Enemy>> m_groups;
  std::vector<Enemy*> m_everyone;
  // Beside each of them, whether it sorts when dead: the fallen of a long fight, half of its enemies, are
  // then passed over without their hidden bodies being read.
  std::vector<char> m_sortsWhenDead;
  std::vector<int> m_remaining;
  int m_nDeathNum = 0;
};

}  // namespace tavin::battle
