// The battle field behind a gate, where the Nigrum wait.
#pragma once

#include <memory>

#include "battle/field.h"
#include "battle/nigrum/roster.h"

namespace tavin::battle {

class KDungeon : public BattleField {
 public:
  // The stage that g_nStageLevel and g_nStageNum name.
  static std::unique_ptr<Scene> scene() { return SceneWithHud<KDungeon>(); }

  KDungeon();

 private:
  EnemyRows SetEnemy() override;
  void InitNigrum(const Human& record, const NigrumSquad& squad);
};

}  // namespace tavin::battle
