// Books the outcome of a battle into the player's state and save files. Nothing here touches the screen.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "battle/hud/rewards.h"
#include "core/messages.h"
#include "core/people.h"

namespace tavin::battle {

// How the army came out of it.
struct Casualties {
  std::array<bool, kHeroSlots> heroFought{};
  std::array<bool, kSoldierKinds> soldiersFought{};
  std::array<int, kSoldierKinds> soldiersLeft{};
  Losses losses;
};

// What a hero or a kind of soldier has learnt.
struct Lesson {
  enum class Kind { kExperience, kLevelUp, kAtLimit };
  Kind kind;
  int gain;
  const Human* record;  // As it is now.
};

// For the result panel.
struct Spoils {
  Grade grade = kGradeC;
  Resources resources;
  std::array<std::optional<Lesson>, kHeroSlots> heroes;
  std::array<std::optional<Lesson>, kSoldierKinds> soldiers;
  std::vector<GAME_MSG> messages;  // About stones and pets, which are already granted.
};

Spoils SetReWard(const Stage& stage, const Casualties& casualties, bool win);
// The dead stay dead, and nothing is gained.
void SettleRetreat(const Casualties& casualties);

}  // namespace tavin::battle
