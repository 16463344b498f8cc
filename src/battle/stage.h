// The stage being fought, as the town chose it.
#pragma once

#include "core/flow.h"
#include "core/records.h"

namespace tavin::battle {

enum class FieldKind { kNigrum, kBoss };

struct Stage {
  FieldKind field = FieldKind::kNigrum;
  int level = 1;
  int number = 1;
  // Boss fields only: the building or natural object that holds the dungeon, and its catalogue level.
  int dungeonId = 0;
  int evolLevel = 0;

  static Stage Chosen(FieldKind field) {
    return {field, g_nStageLevel, g_nStageNum, g_nCurrentDungeonID, g_nEvolNum};
  }

  bool IsBossField() const { return field == FieldKind::kBoss; }
  // The first natural object is a pen, so their dungeons are numbered from the one after it.
  bool IsNatural() const { return dungeonId > kFirstNaturalUID; }
  int NaturalNumber() const { return dungeonId - kFirstNaturalUID; }
  // Boss levels and rewards are divided by this, so they rise as the dungeon's object develops.
  int EvolDivisor() const { return evolLevel == 6 ? 1 : 6 - evolLevel; }
};

}  // namespace tavin::battle
