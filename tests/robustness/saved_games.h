// Saved games from all through the story, each as play could have left it.
#pragma once

#include <array>
#include <string_view>

#include "core/progress.h"
#include "support/player.h"

namespace tavin {

struct SavedGame {
  enum class Means {
    kNoSaves,
    kBeginner,
    kSettled,      // A built-up planet, an army, and locks that are about to open.
    kDefenceless,  // The same with one soldier for an army.
    kCrowded,  // The same with no free tile, and the troops, heroes and brownies just short of their limits.
  };

  std::string_view name;
  Means means;
  int level = 0;
  bool* armedStep = nullptr;

  void WriteFor(Player& player) const;
};

inline constexpr SavedGame kMidGame{"MidGame", SavedGame::Means::kSettled, 2};

inline constexpr std::array kSavedGames = [] {
  using enum SavedGame::Means;
  return std::to_array<SavedGame>({
      {"FirstRun", kNoSaves},
      {"PaintStep", kBeginner, 0, &g_bPickTileTutorial},
      {"ResourceStep", kBeginner, 0, &g_bPickResourceTutorial},
      {"WorkerStep", kBeginner, 0, &g_bBaseWorkerTutorial},
      {"BuildStep", kBeginner, 0, &g_bPickOBJTutorial},
      {"DungeonStep", kSettled, 0, &g_bEnterDungeonTutorial},
      {"PetStep", kSettled, 0, &g_bPetTutorial},
      {"CombineStep", kSettled, 0, &g_bSynthesisTutorial},
      {"SummonStep", kSettled, 0, &g_bSummonHeroTutorial},
      {"EquipStep", kSettled, 1, &g_bEquipHeroTutorial},
      kMidGame,
      {"Defenceless", kDefenceless, 3},
      {"Crowded", kCrowded, 4},
      {"BackSide", kSettled, 6},
      {"LastLevel", kSettled, kLastLevel},
      {"AfterTheEnding", kSettled, kEndingLevel},
  });
}();

}  // namespace tavin
