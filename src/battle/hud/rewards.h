// What a battle is worth: its grade, and the resources and experience that follow from it.
#pragma once

#include "battle/stage.h"
#include "core/economy.h"
#include "core/human.h"

namespace tavin::battle {

// Multiplies every reward of a win.
enum Grade : int { kGradeC = 1, kGradeB, kGradeA, kGradeS };

// Of those who stood on the field.
struct Losses {
  int heroes = 0, deadHeroes = 0;
  int soldiers = 0, deadSoldiers = 0;
};
Grade WinningGrade(const Losses& losses);

Resources WinReward(const Stage& stage, Grade grade);
Resources LossReward(const Stage& stage);

// Heroes with a low class number learn faster.
int HeroExp(const Stage& stage, Grade grade, int classNo);
int SoldierExp(const Stage& stage, Grade grade, SoldierKind kind);
int PetExp(const Stage& stage, Grade grade);

// Says whether the gain brought a level; whatever is left over then is lost.
bool GainExp(Human& record, int gain);

}  // namespace tavin::battle
