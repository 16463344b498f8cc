// The battle policy: which stage to fight next. It knows no odds, and learns from its defeats as a person
// would.
#pragma once

#include <compare>
#include <map>
#include <optional>
#include <vector>

#include "playthrough/income.h"

namespace tavin::bot {

struct Target {
  int uid;  // Of the gate, building or natural object.
  int stage;

  auto operator<=>(const Target&) const = default;
  bool IsGate() const { return uid >= kFirstGateUID && uid < kFirstNaturalUID; }
};

struct Outcome {
  bool won = false;
  double fightSeconds = 0;  // From the start sign to the result.
  double armyLeft = 0;      // The share of its units that still stand.
  double enemyLeft = 0;     // The share of its hit points.
  Resources losses;         // The price of replacing the fallen.
};

class Campaign {
 public:
  // Each of these passes over what has proved too hard for an army like the present one.
  // The next stage of the level's gate or, at the last level, of a landmark.
  std::optional<Target> StageForLocks() const;
  // The easiest stage not yet cleared, of the field dungeons that stand on the planet.
  std::optional<Target> NewFieldStage() const;
  // Whether a field dungeon that doesn't stand there yet could be begun.
  bool Dares(int uid) const { return Dares(Target{uid, 1}); }

  // The cleared field stage that should pay best for its time, in resources or in experience.
  enum class Want { kResources, kExperience };
  std::optional<Target> BestRepeat(Want want) const;
  std::optional<Income> BestIncome() const;

  void Learn(Target target, double armyMight, const Outcome& outcome);

 private:
  struct Memory {
    Target target;
    double armyMight;
    Outcome outcome;
    int battle;
  };

  bool Dares(Target target) const;
  static Income IncomeFrom(const Memory& win, double armyMight);

  std::vector<Memory> m_setbacks;
  std::map<Target, Memory> m_fieldWins;
  int m_battles = 0;
};

}  // namespace tavin::bot
