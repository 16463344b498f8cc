// Where units stand when a battle begins: loose columns, eleven deep.
#pragma once

#include "core/engine.h"
#include "core/human.h"

namespace tavin::battle {

// How far a unit stands off its place in the column, forward when positive.
int DrawScatter();
// The unit at `index` of the column at `x`, `stride` along the field for each step of scatter.
Vec2 PlaceInColumn(double x, int stride, int index, int scatter);

// Heroes stand with the soldiers who fight as they do, and well clear of the HUD's bottom panel.
Vec2 DrawChampionPlace(HUMAN_TYPE heroType);
inline constexpr float kChampionMargin = 100;

}  // namespace tavin::battle
