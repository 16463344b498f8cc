// Notices a fight that neither side can finish, as when healers mend all the damage that is dealt.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tavin::battle {

class Stalemate {
 public:
  static constexpr int kSeconds = 60;

  // Call once a second. True when neither the number of units standing, on both sides together, nor the
  // enemies' hit points have fallen lower than ever before for kSeconds on end.
  bool Observe(int standing, std::int64_t enemyHP) {
    const bool progress = standing < m_fewestStanding || enemyHP < m_lowestEnemyHP;
    m_fewestStanding = std::min(m_fewestStanding, standing);
    m_lowestEnemyHP = std::min(m_lowestEnemyHP, enemyHP);
    m_quietSeconds = progress ? 0 : m_quietSeconds + 1;
    return m_quietSeconds >= kSeconds;
  }

 private:
  int m_fewestStanding = std::numeric_limits<int>::max();
  std::int64_t m_lowestEnemyHP = std::numeric_limits<std::int64_t>::max();
  int m_quietSeconds = 0;
};

}  // namespace tavin::battle
