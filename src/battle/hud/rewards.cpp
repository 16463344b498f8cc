/*
 * Turns the losses of a battle into a grade, and the grade and the stage into resources and
 * experience. Boss fields multiply a step, which grows with the dungeon, by a score or a factor
 * from the stage; other fields use formulas linear in level and stage number, with different
 * constants for early and later levels. The arithmetic is in integers, so the place of each
 * division matters. Only GainExp changes anything, namely the record it is given.
 */
#include "battle/hud/rewards.h"

#include <algorithm>

namespace tavin::battle {
namespace {

constexpr int kLastEarlyDungeon = 120;
constexpr int kFirstLateNatural = 296;
constexpr int kNaturalExpOrigin = 225;

float Percent(int part, int whole) {
  // An army without soldiers counts as having lost none, so it doesn't lower the grade.
  return whole == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole) * 100;
}

Resources WithHalves(int ether) { return {ether, ether / 2, ether / 2}; }

// How far into the game a field dungeon lies. Resources, the experience of heroes and pets, and that of
// soldiers each measure it in their own way; all fall back on `rank` where the division leaves nothing.
int Step(const Stage& stage, int step, int rank) {
  // The fallback applies only when the quotient is 0, and the evolution level is a floor under
  // both. A step of 0 with rank 2 and evolution level 3 gives 3.
  return std::max(step == 0 ? rank : step, stage.evolLevel);
}

int BossStep(const Stage& stage) {
  const int id = stage.dungeonId;
  // With a divisor of 3, dungeon 30 gives (10 + 30) / 6 = 6. With a divisor of 1, dungeon 2 gives
  // 4 / 6 = 0 and falls back on its id, 2.
  if (!stage.IsNatural()) return Step(stage, (id / stage.EvolDivisor() + id) / 6, id);
  const int sixth = stage.NaturalNumber() / 6;
  return Step(stage, sixth / stage.EvolDivisor() + sixth, stage.NaturalNumber());
}

int ExpStep(const Stage& stage) {
  const int id = stage.dungeonId;
  if (!stage.IsNatural()) return Step(stage, id / stage.EvolDivisor(), id);
  return Step(stage, (id - kNaturalExpOrigin) / stage.EvolDivisor(), stage.NaturalNumber());
}

int SoldierStep(const Stage& stage) {
  const int id = stage.dungeonId;
  // The division comes first and drops its remainder before the doubling: dungeon 125 with a
  // divisor of 2 gives 62 * 2 = 124.
  if (!stage.IsNatural()) return Step(stage, id / stage.EvolDivisor() * (id > kLastEarlyDungeon ? 2 : 1), id);
  // The distance is cut to a third only below kFirstLateNatural: id 285 gives 60 / 3 = 20, while
  // id 296 gives the full 71.
  const int distance = (id - kNaturalExpOrigin) / (id < kFirstLateNatural ? 3 : 1);
  return Step(stage, distance / stage.EvolDivisor(), stage.NaturalNumber() / 3);
}

int HeroBossScore(const Stage& stage) {
  const int n = stage.number;
  switch (stage.dungeonId) {
    case kVadivedavUID: return 50 * n + 150;
    case kDidozazoUID: return 100 * n + 500;
    case kVoridUID: return 150 * n + 1500;
    default: return 10 * (n + stage.evolLevel) + (stage.dungeonId > kLastEarlyDungeon ? 60 : 10);
  }
}

int SoldierBossScore(const Stage& stage, SoldierKind kind) {
  const int id = stage.dungeonId;
  const int n = stage.number;
  const bool warrior = kind == kWarrior;
  // The three special dungeons must be tested first, since the general formulas below accept any
  // id.
  if (id == kVadivedavUID) return warrior ? 150 * n + 1500 : 300 * n + 3000;
  if (id == kDidozazoUID) return warrior ? 200 * n + 6000 : 400 * n + 8000;
  if (id == kVoridUID) return warrior ? 300 * n + 15000 : 500 * n + 12500;

  const int depth = n + stage.evolLevel;
  // At depth 5 a sniper gets 120 + 90 = 210 and the other kinds 270. In the next case it is the
  // warrior who gets the smaller addition.
  if (id <= kLastEarlyDungeon) return 30 * (depth - 1) + (kind == kSniper ? 90 : 150);
  if (stage.IsNatural() && id < kFirstLateNatural) return 30 * (depth - 1) + (warrior ? 90 : 150);
  return stage.IsNatural() && warrior ? 100 * depth + 1400 : 70 * depth + 980;
}

}  // namespace

Grade WinningGrade(const Losses& losses) {
  // A better grade is a larger number, so std::min below acts as a cap. One dead hero of three is
  // 33% and gives A; 25% dead soldiers cap that at B, 35% leave it at A, and 40% make it C.
  const float heroes = Percent(losses.deadHeroes, losses.heroes);
  const Grade grade = heroes < 10 ? kGradeS : heroes < 40 ? kGradeA : heroes < 70 ? kGradeB : kGradeC;

  const float soldiers = Percent(losses.deadSoldiers, losses.soldiers);
  if (soldiers < 10) return grade;
  if (soldiers < 20) return std::min(grade, kGradeA);
  if (soldiers < 30) return std::min(grade, kGradeB);
  // A hard-won battle is forgiven, up to a point.
  return soldiers < 40 ? grade : kGradeC;
}

Resources WinReward(const Stage& stage, Grade grade) {
  const int n = stage.number;
  if (stage.IsBossField()) {
    const int beginnersBonus = stage.dungeonId <= 9 ? 2 : 1;
    return WithHalves(n * stage.evolLevel * 100 * BossStep(stage) * grade * beginnersBonus);
  }
  const int level = stage.level;
  // Both the slope and the base change after level 5: for stage 1 the factor is 1500 at level 5
  // and 3750 at level 6.
  return WithHalves(grade * (50 * n + (level <= 5 ? 300 * (level - 1) + 250 : 200 * level + 2500)));
}

Resources LossReward(const Stage& stage) { return WithHalves((stage.level + stage.number) * 100); }

int HeroExp(const Stage& stage, Grade grade, int classNo) {
  const int talent = 12 - classNo;
  // The division by 5 comes last, so only the end result is rounded down: talent 10, step 6, score
  // 60 and grade 2 give 7200 / 5 = 1440.
  if (stage.IsBossField()) return talent * ExpStep(stage) * HeroBossScore(stage) * grade / 5;
  const int score = stage.level <= 5 ? 20 * stage.level + 10 * stage.number + 60
                                     : 40 * stage.level + 20 * stage.number + 180;
  return talent * grade * score / 2;
}

int SoldierExp(const Stage& stage, Grade grade, SoldierKind kind) {
  if (stage.IsBossField()) return SoldierStep(stage) * SoldierBossScore(stage, kind) * grade / 5;
  const int level = stage.level;
  const int n = stage.number;
  if (level <= 4) return ((level - 1) * 20 + (n + 1) * 10) * grade / 5;
  // Wizards stay on this formula beyond level 7. At level 8, stage 1 and grade 1 a wizard earns
  // 940, a warrior 1540 and a sniper 2480.
  if (level <= 7 || kind == kWizard) return (40 * level + 20 * n + 600) * grade;
  return (kind == kWarrior ? 40 * level + 20 * n + 1200 : 80 * level + 40 * n + 1800) * grade;
}

int PetExp(const Stage& stage, Grade grade) {
  const int n = stage.number;
  if (stage.IsBossField()) return ExpStep(stage) * (stage.evolLevel + n + 2) * 70 * grade / 5;
  if (stage.level <= 5) return (30 * n + 40 * (stage.level - 1) + 60) * grade;
  return (40 * stage.level + 30 * n + 350) * grade / 5;
}

bool GainExp(Human& record, int gain) {
  // The sum is taken in 64 bits so that a large gain can't overflow. Reaching the need exactly
  // brings no level: with 90 of 100, a gain of 10 stays at 100, and 11 levels up. One call raises
  // at most one level.
  if (std::int64_t{record.m_nExp} + gain <= record.m_nNeedExp) {
    record.m_nExp += gain;
    return false;
  }
  ++record.m_nLevel;
  record.m_nExp = 0;
  return true;
}

}  // namespace tavin::battle
