#include "battle/label_spacer.h"

#include <algorithm>
#include <ranges>

#include "battle/army/army.h"
#include "battle/enemy_side.h"

namespace tavin::battle {
namespace {

constexpr int kFramesBetween = 15;
// Up to this many enemies, every one keeps its label.
constexpr int kLargestSmallFight = 12;

// The room that a label wants around it. In a crowd that leaves the bodies to be seen.
constexpr Vec2 kCrowdGap{30, 40};
// A label needs this much more to take a new place than to keep its own, or it would flicker between the two.
constexpr Vec2 kNewPlaceGap{20, 0};

Rect Padded(const Rect& box, Vec2 gap) {
  return {box.origin - gap, {box.size.width + 2 * gap.x, box.size.height + 2 * gap.y}};
}

}  // namespace

void LabelSpacer::Space(const Army& army, const EnemySide& enemies) {
  if (m_frames++ % kFramesBetween != 0) return;

  m_taken.clear();
  for (const Ally* ally : army.Everyone()) {
    if (!ally->IsSoldier() && !ally->IsDead()) m_taken.push_back(ally->LabelBox(0));
  }
  const bool crowded = enemies.Standing() > kLargestSmallFight;
  for (const Enemy* enemy : enemies.Everyone()) {
    if (!crowded && !enemy->IsDead()) m_taken.push_back(enemy->BarBox());
  }

  // First served are those that have a place and the last of their kind, from the rear: that is where a
  // landmark's master stands.
  m_queue.clear();
  for (const bool privileged : {true, false}) {
    for (Enemy* enemy : enemies.Everyone() | std::views::reverse) {
      if (enemy->IsDead()) continue;
      if ((enemy->LabelLine() || enemies.Remaining(enemy->Kind()) == 1) == privileged)
        m_queue.push_back(enemy);
    }
  }
  for (Enemy* enemy : m_queue) FindRoom(*enemy, crowded);
}

void LabelSpacer::FindRoom(Enemy& enemy, bool crowded) {
  const auto isFree = [&](int line) {
    const Vec2 gap = (crowded ? kCrowdGap : Vec2{}) + (line == enemy.LabelLine() ? Vec2{} : kNewPlaceGap);
    const Rect room = Padded(enemy.LabelBox(line), gap);
    return std::ranges::none_of(m_taken, [&](const Rect& box) { return box.Intersects(room); });
  };
  if (crowded && !isFree(0)) return enemy.SetLabelLine(std::nullopt);

  int line = 0;
  while (!isFree(line) && enemy.LabelBox(line + 1).Top() < WinSize().height) ++line;
  enemy.SetLabelLine(line);
  m_taken.push_back(enemy.LabelBox(line));
}

}  // namespace tavin::battle
