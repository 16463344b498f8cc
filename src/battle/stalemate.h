// Notices a fight that neither side can finish, as when healers mend all the damage that is dealt.
#pragma once

#include <cstdint>
#include <limits>

namespace tavin::battle {

class Stalemate {
 public:
  static constexpr int kSeconds = 60;

  // Call once a second with the hit points of each side. True when neither has been brought lower than ever
  // before for kSeconds on end.
  bool Observe(std::int64_t armyHP, std::int64_t enemyHP) {
    const bool progress = armyHP < m_lowestArmyHP || enemyHP < m_lowestEnemyHP;
    if (armyHP < m_lowestArmyHP) m_lowestArmyHP = armyHP;
    if (enemyHP < m_lowestEnemyHP) m_lowestEnemyHP = enemyHP;
    m_quietSeconds = progress ? 0 : m_quietSeconds + 1;
    return m_quietSeconds >= kSeconds;
  }

 private:
  std::int64_t m_lowestArmyHP = std::numeric_limits<std::int64_t>::max();
  std::int64_t m_lowestEnemyHP = std::numeric_limits<std::int64_t>::max();
  int m_quietSeconds = 0;
};

}  // namespace tavin::battle
