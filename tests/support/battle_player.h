// A player who goes straight into a battle, with whatever army the test gives it.
//
//   Enlist({.soldiers = {20, 20, 10}, .heroes = {{kExceed, 5}}});
//   EnterGate(1, 3);
//   FightToResult();
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "battle/field.h"
#include "battle/hud/dungeon_hud.h"
#include "support/player.h"

namespace tavin {

struct Recruit {
  int uid;
  int level = 1;
};

struct Forces {
  std::array<int, kSoldierKinds> soldiers = {};
  int soldierLevel = 1;
  std::vector<Recruit> heroes = {};  // Slot by slot.
  Recruit pet = {0};
};

class BattlePlayer : public virtual Player {
 public:
  static constexpr int kLongestBattle = 600'000;  // Milliseconds of game time.

  // Launches a game that owns just these, and stops in the town. `more` may add to the saves.
  void Enlist(const Forces& forces, const std::function<void()>& more = {});
  // Changes the running game's army and saves it.
  static void Equip(const Forces& forces);

  // Each sets the stage up as the town would and opens its field; the fight hasn't started yet.
  void EnterGate(int level, int stage);
  // Sets the globals as the stage list would, and leaves the scene change to the caller.
  static void ChooseGate(int level, int stage);
  void EnterDungeon(int id, int stage);
  void EnterBosses(int id, int stage, const std::array<int, 3>& bosses);

  void WaitForFight();
  // Waits for the result panel, with the rewards paid. Says whether the battle was won.
  bool FightToResult(bool firingSkills = false);
  void FireSkill(int slot);
  // Closes the result panel and what is over it, and waits for the town.
  void GoHome();

  battle::BattleField& Field() { return LayerOf<battle::BattleField>(); }
  battle::KDungeonHUD& Hud() { return LayerOf<battle::KDungeonHUD>(); }
};

}  // namespace tavin
