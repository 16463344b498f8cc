// The battle field inside a building or natural object, where up to three kinds of boss wait.
#pragma once

#include <memory>

#include "battle/field.h"

namespace tavin::battle {

class KBossMobField : public BattleField {
 public:
  // The stage that the dungeon entry in core/flow.h describes.
  static std::unique_ptr<Scene> scene() { return SceneWithHud<KBossMobField>(); }

  KBossMobField();

 private:
  EnemyRows SetEnemy() override;
  void InitBoss(const Human& record, int row, int count);
};

}  // namespace tavin::battle
