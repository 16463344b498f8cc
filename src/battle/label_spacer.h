// Keeps the enemies' labels readable. In a small fight a label steps up over whatever is in its way; in a
// crowd only those that find room are shown, and the bars speak for the rest.
#pragma once

#include <vector>

#include "core/engine.h"

namespace tavin::battle {

class Army;
class Enemy;
class EnemySide;

class LabelSpacer {
 public:
  // Every frame, after the gauges are placed. It acts only now and then, so that the labels keep calm.
  void Space(const Army& army, const EnemySide& enemies);

 private:
  void FindRoom(Enemy& enemy, bool crowded);

  int m_frames = 0;
  std::vector<Rect> m_taken;
  std::vector<Enemy*> m_queue;
};

}  // namespace tavin::battle
