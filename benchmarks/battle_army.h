// The largest battle that the game can make: 100 troops, the summoner among three heroes, a pet, and the
// last stage of the third gate, whose 120 Nigrum are the most that a stage holds. Everyone can die, and the
// skills are fired as soon as they are ready, so the summoner's creatures pile up as in a long fight.
#pragma once

#include "support/battle_player.h"
#include "support/town_player.h"

namespace tavin {

inline constexpr int kGate = 3;
inline constexpr int kLastStage = 15;
// Long enough for the creatures to pile up.
inline constexpr int kFightSeconds = 300;
inline constexpr int kFightFrames = kFightSeconds * kStepsPerSecond;
// The last seconds of the fight, which the window's benchmark shows.
inline constexpr int kLastSeconds = 20;
inline constexpr int kLastFramesFrom = (kFightSeconds - kLastSeconds) * kStepsPerSecond;

// Launches the game with the army, in the town.
void EnlistLargestArmy(BattlePlayer& player);
// And enters the battle, up to the start of the fight.
void EnterLargestBattle(BattlePlayer& player);

// A commander who goes into the largest battle as a player does: from the front side, by holding its gate
// and tapping the stage.
class Commander : public BattlePlayer, public TownPlayer {
 public:
  // Launches the game with the army, in the town, with the third level's gate open on the front side.
  void EnlistBesideTheGate();
  // Holds the gate until its stages are listed.
  void OpenTheStages();
  // Where the last stage's button is.
  Vec2 LastStage();
};

// Sets the globals as the stage list would.
void ChooseLargestBattle();
// Undrawn, to the last frames.
void FightToLastFrames(BattlePlayer& player);

void FireReadySkills(BattlePlayer& player);
int LivingCreatures(battle::BattleField& field);

}  // namespace tavin
