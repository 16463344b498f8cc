// How many bosses a stage of a field dungeon holds, and at what level.
#pragma once

#include <array>

#include "battle/stage.h"

namespace tavin::battle {

// By row. The first row of an ordinary dungeon swells with the heroes that the player brings.
std::array<int, 3> SetBossNum(const Stage& stage, int heroes);

int BossLevel(const Stage& stage);

}  // namespace tavin::battle
