/*
 * Sets the monkey loose on each saved game, a thousand events a seed, and fails when it throws.
 * Seed and the saved game's name feed one Chance, which picks screen and start time and then
 * drives the monkey, so the draws before Play shape the gestures after it.
 */
#include "robustness/monkey.h"

#include <gtest/gtest.h>

#include <iostream>

#include "robustness/saved_games.h"

namespace tavin {

// googletest finds this through the namespace of SavedGame, so it can't move into the unnamed one.
void PrintTo(const SavedGame& game, std::ostream* out) { *out << game.name; }

namespace {

constexpr int kEventsPerRound = 1'000;
constexpr int kLongRunRounds = 64;  // Over all the saved games, a million events.
constexpr std::array kScreens{Size{1920, 1080}, Size{1024, 768}, Size{2400, 1080}, Size{2560, 1080}};

class MonkeyTest : public testing::TestWithParam<SavedGame> {};

TEST_P(MonkeyTest, BreaksNothingAndIsNeverTrapped) {
  for (const int seed : Seeds(kLongRunRounds)) {
    // Said beforehand, since a sanitizer's report ends the program.
    std::cout << "seed " << seed << std::endl;
    Chance chance(seed, GetParam().name);
    Player player;
    player.Options().size = chance.OneOf(kScreens);
    player.Options().startTime += chance.Below(2'000'000'000);
    GetParam().WriteFor(player);
    player.Launch();
    EXPECT_NO_THROW(Monkey(player, chance, Monkey::Saves::kSound).Play(kEventsPerRound)) << "seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Robustness, MonkeyTest, testing::ValuesIn(kSavedGames),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tavin
