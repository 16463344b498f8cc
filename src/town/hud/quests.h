// Quests and secrets: they watch the stacks on both sides of the planet, and pay as soon as a goal is
// reached.
#pragma once

#include <optional>
#include <string>

#include "core/economy.h"
#include "core/messages.h"
#include "core/planet.h"

namespace tavin {

// A reward that has been paid, for the message box to announce.
struct Accomplishment {
  GAME_MSG message = GAME_MSG_QUEST_DONE;
  std::string text;
  Resources reward = {};
  bool listsZeros = false;  // A quest's own reward names all three resources.
  bool magicStone = false;
};

struct FoundStack {
  int count = 0;
  KObject* stack = nullptr;  // On whichever side it stands; null when there is none.
};

// The largest stack of that id that was below `countBelow` before its last combine and, if `stackBelow` is
// given, still is below that. The first of equals wins.
FoundStack FindMaxBuildingInField(int uid, int countBelow, std::optional<int> stackBelow = {});

// Both bring the progress up to date, pay and save what is due, and return the last thing completed.
std::optional<Accomplishment> CheckQuestAchievement();
std::optional<Accomplishment> CheckSecretAchievement(int uid, Side sideOnShow);

}  // namespace tavin
