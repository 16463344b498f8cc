// Notices a fight that would never end: only healers are left to the player, and the enemy can't kill them.
#pragma once

namespace tavin::battle {

class Stalemate {
 public:
  static constexpr int kSeconds = 60;

  // Call once a second. True when the army has had no way to win, and has lost nobody, for kSeconds on end.
  // While it has one, however slim, the fight goes on: giving up is the player's choice.
  bool Observe(bool canWin, int standing) {
    m_quietSeconds = canWin || standing != m_standing ? 0 : m_quietSeconds + 1;
    m_standing = standing;
    return m_quietSeconds >= kSeconds;
  }

 private:
  int m_standing = 0;
  int m_quietSeconds = 0;
};

}  // namespace tavin::battle
