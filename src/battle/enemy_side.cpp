/*
 * Keeps each enemy in two places: a group per kind that owns it, and one flat list of pointers,
 * ordered by kind, that the passes of a frame walk. Deaths change the counters and leave both
 * lists alone, so a pointer or an index stays good for the whole battle.
 */
#include "battle/enemy_side.h"

#include <algorithm>

#include "core/arithmetic.h"

namespace tavin::battle {

void EnemySide::Enlist(std::unique_ptr<Enemy> enemy) {
  const int kind = enemy->Kind();
  if (kind >= std::ssize(m_groups)) {
    m_groups.resize(kind + 1);
    m_remaining.resize(kind + 1);
  }
  // A newcomer goes behind the others of its kind: with kinds 0, 0, 2 listed, another 0 lands at
  // index 2. The flag goes in first, because inserting into the flat list invalidates `place`.
  const auto place = std::ranges::upper_bound(m_everyone, kind, {}, &Enemy::Kind);
  m_sortsWhenDead.insert(m_sortsWhenDead.begin() + (place - m_everyone.begin()), enemy->SortsWhenDead());
  m_everyone.insert(place, enemy.get());
  m_groups[kind].push_back(std::move(enemy));
  ++m_remaining[kind];
}

int EnemySide::Remaining(int group) const { return group < std::ssize(m_remaining) ? m_remaining[group] : 0; }

std::int64_t EnemySide::TotalHP() const {
  std::int64_t total = 0;
  for (const Enemy* enemy : m_everyone) total = SaturatingAdd(total, enemy->m_llHP);
  return total;
}

void EnemySide::CountDeath(const Enemy& enemy) {
  --m_remaining[enemy.Kind()];
  ++m_nDeathNum;
}

Enemy* EnemySide::Claim(const Search& search) const {
  Enemy* enemy = FindPreferringUntargeted(m_groups, search);
  // The last one may be standing on the very spot, where a search for the farthest misses it.
  if (!enemy && !search.nearest) enemy = FindInGroups(m_groups, {.from = search.from});
  if (enemy) enemy->m_bTargeted = true;
  return enemy;
}

void EnemySide::ForEachLiving(void (Enemy::*step)()) {
  // Life is asked at each one's turn, so an enemy felled earlier in the same pass is skipped.
  for (Enemy* enemy : m_everyone) {
    if (!enemy->IsDead()) (enemy->*step)();
  }
}

void EnemySide::StartGame() { ForEachLiving(&Enemy::StartGame); }

// The first pass of a frame over the enemies.
void EnemySide::Collide() {
  VisitFetchingAhead(m_everyone, [](Enemy& enemy) {
    if (!enemy.IsDead()) enemy.Collide();
  });
}

void EnemySide::TakeTurns() {
  // Every living enemy finishes the first step before any of them starts the second.
  ForEachLiving(&Enemy::WorriorAttack);
  ForEachLiving(&Enemy::TakeTurn);
}

void EnemySide::CheckDotDamage() { ForEachLiving(&Enemy::CheckDotDamage); }

void EnemySide::CheckSkillAttack() {
  ForEachLiving(&Enemy::CheckExploreAttack);
  ForEachLiving(&Enemy::CheckSkillAttack);
}

void EnemySide::CheckSniperEffectROT() { ForEachLiving(&Enemy::CheckSniperEffectROT); }

void EnemySide::Sort() {
  for (std::size_t i = 0; i < m_everyone.size(); ++i) {
    Enemy* enemy = m_everyone[i];
    if (enemy->IsDead() && !m_sortsWhenDead[i]) continue;
    if (enemy->Body().IsVisible()) enemy->Sort();
  }
}

}  // namespace tavin::battle
