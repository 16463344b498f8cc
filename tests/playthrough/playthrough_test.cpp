// The game can be won, and at the pace it was designed for. docs/balance.md holds the reports printed here.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "core/flow.h"
#include "core/saves.h"
#include "playthrough/bot.h"
#include "playthrough/fight.h"

namespace tavin::bot {
namespace {

constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;

// A playthrough saves after every purchase and every battle.
void KeepSavesInMemory() {
  if (std::filesystem::is_directory("/dev/shm")) setenv("TMPDIR", "/dev/shm", /*overwrite=*/0);
}

enum class Heroes { kAtHome, kWithoutSkills, kWithSkills };

// Sends the army of a copied save against the last stage of a level's gate.
Outcome TryLastStage(const SaveCopy& saves, int level, Heroes heroes) {
  BattlePlayer player;
  for (const auto& [name, bytes] : saves) player.WriteSave(name, bytes);
  player.LaunchToTown();
  if (heroes == Heroes::kAtHome) {
    g_nSlotHeroID.fill(-1);
    SaveHeroFile();
  }
  player.EnterGate(level + 1, kNigrumStages);
  return Fight(player, heroes == Heroes::kWithSkills);
}

// From -1, a rout, to 1, a win without a scratch.
double Margin(const Outcome& outcome) { return outcome.armyLeft - outcome.enemyLeft; }

Journal PlayFrom(std::int64_t startTime) {
  WholePlayer player;
  player.Options().startTime = startTime;
  Bot bot(player);
  EXPECT_NO_THROW(bot.PlayToTheEnd(30 * kHour));
  if (std::getenv("TAVIN_BATTLE_LOG")) std::cout << bot.GetJournal().BattleLog();
  std::cout << bot.GetJournal().Report();

  EXPECT_EQ(g_nGameState, GAME_STATE_ENDING_PARADE);
  EXPECT_EQ(g_nPurchaseMagicStone, 0);
  EXPECT_THAT((std::array{g_bPickTileTutorial, g_bPickResourceTutorial, g_bBaseWorkerTutorial,
                          g_bPickOBJTutorial, g_bEnterDungeonTutorial, g_bPetTutorial, g_bSynthesisTutorial,
                          g_bCALLSummonHeroTutorial, g_bEquipHeroTutorial}),
              testing::Each(true));
  return bot.GetJournal();
}

void ExpectAGoodPace(const Journal& journal) {
  EXPECT_GT(journal.relaunches, 5);
  EXPECT_TRUE(journal.battles.front().outcome.won);
  EXPECT_LE(journal.levels.front().seconds, 30 * kMinute);
  EXPECT_GE(journal.Seconds(), 6 * kHour);
  EXPECT_LE(journal.Seconds(), 30 * kHour);
  for (const LevelEntry& level : journal.levels) {
    EXPECT_LE(level.seconds, journal.Seconds() / 3);
    EXPECT_LE(level.longestWait, 15 * kMinute);
  }
  const double share = journal.ShareLasting(15, 90);
  std::cout << Format("%.0f %% of the fights last 15 to 90 seconds.\n", 100 * share);
  EXPECT_GE(share, 0.6);
}

void ExpectThatStrengthMatters(const Journal& journal) {
  double closest = -1;
  for (int level = 0; level + 2 <= kLastLevel; ++level) {
    const Outcome outcome = TryLastStage(journal.levels[level].onEntering, level + 2, Heroes::kWithSkills);
    EXPECT_FALSE(outcome.won) << "entering level " << level;
    closest = std::max(closest, Margin(outcome));
  }
  std::cout << Format("Margin two levels up: %.2f at best.\n", closest);
}

// Fights the last stage of each gate again, with the army that won it.
void ExpectThatHeroesMatter(const Journal& journal) {
  const auto meanMargin = [&](Heroes heroes) {
    double sum = 0;
    for (int level = 0; level <= kLastLevel; ++level) {
      sum += Margin(TryLastStage(journal.levels[level].beforeLastStage, level, heroes));
    }
    return sum / kEndingLevel;
  };
  const double atHome = meanMargin(Heroes::kAtHome);
  const double withoutSkills = meanMargin(Heroes::kWithoutSkills);
  const double withSkills = meanMargin(Heroes::kWithSkills);
  std::cout << Format(
      "Margin at the last stages: %.2f without heroes, %.2f with them, %.2f with their skills.\n", atHome,
      withoutSkills, withSkills);
  EXPECT_GE(withSkills, atHome + 0.4);
  EXPECT_GE(withSkills, withoutSkills + 0.15);
}

// The start time seeds every random draw.
std::vector<std::int64_t> StartTimes() {
  if (const char* chosen = std::getenv("TAVIN_START_TIME")) return {std::stoll(chosen)};
  return {1'700'000'000'000, 1'765'432'109'876, 1'800'000'123'456};
}

class Playthrough : public testing::TestWithParam<std::int64_t> {};

TEST_P(Playthrough, ReachesTheEndingAtAGoodPace) {
  KeepSavesInMemory();
  const Journal journal = PlayFrom(GetParam());
  ASSERT_FALSE(HasFailure());
  ExpectAGoodPace(journal);
  ExpectThatStrengthMatters(journal);
  ExpectThatHeroesMatter(journal);
}

INSTANTIATE_TEST_SUITE_P(FromEach, Playthrough, testing::ValuesIn(StartTimes()));

TEST(StartingTroops, WinTheFirstStageOfTheFirstGateAndOfTheFirstBuilding) {
  for (const bool gate : {true, false}) {
    BattlePlayer player;
    player.PrepareReturningPlayer();
    player.LaunchToTown();
    gate ? player.EnterGate(1, 1) : player.EnterDungeon(g_pKICON.front().m_nUID, 1);
    EXPECT_TRUE(player.FightToResult()) << gate;
  }
}

// Healers who can't be killed and can't kill: the game lets them fight on, and the bot leaves by the exit
// button once the enemy has stopped losing hit points.
TEST(Retreat, EndsAFightThatCannotBeWon) {
  BattlePlayer player;
  player.Enlist({.soldiers = {0, 0, 10}});
  player.EnterGate(1, 1);
  player.WaitForFight();
  for (battle::Enemy* enemy : player.Field().Enemies().Everyone()) enemy->m_llAttack = 0;
  const Outcome outcome = Fight(player);
  EXPECT_FALSE(outcome.won);
  EXPECT_NEAR(outcome.fightSeconds, 30, 1);
  EXPECT_EQ(outcome.armyLeft, 1);
  player.GoHome();
  EXPECT_EQ(SoldierRow(kWizard).m_nOwnedCount, 10);
}

}  // namespace
}  // namespace tavin::bot
