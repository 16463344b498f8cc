// What happened in a playthrough, and the report that is made of it.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/progress.h"
#include "playthrough/campaign.h"

namespace tavin::bot {

// The whole save folder, by file name.
using SaveCopy = std::map<std::string, std::string>;

struct BattleEntry {
  int level;  // Of the planet.
  Target target;
  bool repeat;
  Outcome outcome;
  // Afterwards.
  std::string army;
  std::int64_t funds;
};

struct LevelEntry {
  double seconds = 0;
  double waitingSeconds = 0;
  double longestWait = 0;
  int purchases = 0;
  // On leaving the level.
  int soldierLevel = 0, heroLevel = 0;

  SaveCopy onEntering;       // With the ranks filled.
  SaveCopy beforeLastStage;  // Of the level's gate, for the attempt that won it.
};

struct Journal {
  std::array<LevelEntry, kEndingLevel> levels;
  std::vector<BattleEntry> battles;
  int relaunches = 0;

  double Seconds() const;
  // The share of the battles whose fight lasted that long.
  double ShareLasting(double shortest, double longest) const;
  // A Markdown table with a row for each level.
  std::string Report() const;
  // A line for each battle, for whoever tunes the tables.
  std::string BattleLog() const;
};

}  // namespace tavin::bot
