// The rules that need no screen: rosters, levels, grades and rewards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/boss/roster.h"
#include "battle/hud/rewards.h"
#include "battle/nigrum/roster.h"
#include "battle/search.h"

namespace tavin::battle {
namespace {

using testing::ElementsAre;

// The fields after the number keep their defaults, so a gate stage names no dungeon.
Stage Gate(int level, int number) { return {FieldKind::kNigrum, level, number}; }
// The evolution level goes in twice, as the stage's level and as its last field, so the two cannot
// disagree in these tests.
Stage Dungeon(int id, int evolLevel, int number) {
  return {FieldKind::kBoss, evolLevel, number, id, evolLevel};
}

// Units remember their targets by group and index; a place that holds nobody gives nobody, never a neighbour.
TEST(Search, APlaceOutsideTheGroupsNamesNobody) {
  std::vector<std::vector<std::unique_ptr<int>>> groups(2);
  // Group 1 stays empty, so the list below covers a negative group, a negative index, an index
  // just past the end, an empty group and a group past the last.
  groups[0].push_back(std::make_unique<int>(7));
  EXPECT_EQ(UnitAt(groups, 0, 0), groups[0][0].get());
  for (const auto& [kind, index] : {std::pair{-1, 0}, {0, -1}, {0, 1}, {1, 0}, {2, 0}}) {
    EXPECT_EQ(UnitAt(groups, kind, index), nullptr) << kind << ", " << index;
  }
}

TEST(Roster, NigrumSquadsGrowWithTheStage) {
  EXPECT_THAT(NigrumRoster(7, 15),
              ElementsAre(NigrumSquad{NIGRUM_KIND_GIANT, 35}, NigrumSquad{NIGRUM_KIND_KING, 35},
                          NigrumSquad{NIGRUM_KIND_ASSASSIN, 30}));
  // The samples stand on both sides of each step: 5 dragons at stage 5, 8 at stages 6 and 10, and
  // 11 at stage 11.
  for (const auto& [stage, dragons] : {std::pair{5, 5}, {6, 8}, {10, 8}, {11, 11}}) {
    EXPECT_EQ(NigrumRoster(10, stage).front(), (NigrumSquad{NIGRUM_KIND_DRAGON, dragons})) << stage;
  }
  // A level without squads gives an empty roster, so a caller must look before it takes the front.
  EXPECT_TRUE(NigrumRoster(11, 1).empty());
}

TEST(Roster, BossCountsFollowTheDungeonAndTheHeroes) {
  EXPECT_THAT(SetBossNum(Dungeon(1, 1, 3), 3), ElementsAre(3, 3, 4));
  // For this dungeon only the first count moves with the heroes: 6 with none, 8 with two and 10
  // with three, while 4 and 3 stay.
  EXPECT_THAT(SetBossNum(Dungeon(40, 1, 2), 0), ElementsAre(6, 4, 3));
  EXPECT_THAT(SetBossNum(Dungeon(40, 1, 2), 2), ElementsAre(8, 4, 3));
  EXPECT_THAT(SetBossNum(Dungeon(40, 1, 2), 3), ElementsAre(10, 4, 3));
  EXPECT_THAT(SetBossNum(Dungeon(kVadivedavUID, 3, 2), 3), ElementsAre(2, 1, 0));
  EXPECT_THAT(SetBossNum(Dungeon(kDidozazoUID, 3, 2), 3), ElementsAre(20, 0, 1));
  // The same dungeon fields 20 and 1 at stage 2. A stage it does not have gives three zeros.
  EXPECT_THAT(SetBossNum(Dungeon(kDidozazoUID, 3, 3), 3), ElementsAre(0, 0, 0));
  EXPECT_THAT(SetBossNum(Dungeon(kVoridUID, 3, 4), 3), ElementsAre(0, 0, 0));
  EXPECT_THAT(SetBossNum(Dungeon(kVideRazuzUID, 3, 1), 0), ElementsAre(15, 10, 1));
}

TEST(Roster, BossLevel) {
  EXPECT_EQ(BossLevel(Dungeon(210, 2, 3)), 160);
  EXPECT_EQ(BossLevel(Dungeon(230, 1, 1)), 19);
  EXPECT_EQ(BossLevel(Dungeon(1, 4, 1)), 4);
}

// With no hero lost, 9 dead soldiers in 100 keep the S and 11 lower it to A. A lone hero's death
// gives C even when every soldier lives, and a row of zeros must get through without dividing by
// zero.
TEST(Rewards, GradeIsTheHeroesCappedByTheSoldiers) {
  const struct {
    Losses losses;
    Grade grade;
  } cases[] = {
      {{0, 0, 0, 0}, kGradeS},    {{3, 0, 100, 9}, kGradeS},  {{3, 0, 100, 11}, kGradeA},
      {{3, 1, 100, 0}, kGradeA},  {{3, 1, 100, 25}, kGradeB}, {{3, 2, 100, 15}, kGradeB},
      {{3, 0, 100, 35}, kGradeS}, {{3, 0, 100, 40}, kGradeC}, {{1, 1, 100, 0}, kGradeC},
  };
  for (const auto& [losses, grade] : cases) {
    EXPECT_EQ(WinningGrade(losses), grade) << losses.deadHeroes << " heroes, " << losses.deadSoldiers;
  }
}

TEST(Rewards, Resources) {
  EXPECT_EQ(WinReward(Gate(3, 7), kGradeA), (Resources{3600, 1800, 1800}));
  // In the full samples ether is twice each of the other two resources, so these lines compare
  // ether alone.
  EXPECT_EQ(WinReward(Gate(6, 2), kGradeC).ether, 3800);
  EXPECT_EQ(LossReward(Gate(2, 4)), (Resources{600, 300, 300}));
  EXPECT_EQ(WinReward(Dungeon(5, 2, 1), kGradeC).ether, 800);
  EXPECT_EQ(WinReward(Dungeon(100, 1, 2), kGradeB).ether, 8000);
  EXPECT_EQ(WinReward(Dungeon(275, 1, 1), kGradeC).ether, 1200);
}

TEST(Rewards, Experience) {
  const struct {
    Stage stage;
    int hero, warrior, sniper, wizard, pet;
  } cases[] = {
      {Gate(2, 3), 2600, 48, 48, 48, 760},
      {Gate(6, 3), 9600, 3600, 3600, 3600, 544},
      {Gate(8, 3), 11200, 6320, 10240, 3920, 608},
      {Dungeon(100, 2, 3), 12000, 5400, 4200, 5400, 9800},
      {Dungeon(160, 2, 3), 35200, 85120, 85120, 85120, 15680},
      {Dungeon(kVadivedavUID, 3, 1), 107200, 176880, 353760, 353760, 22512},
      {Dungeon(285, 2, 3), 13200, 840, 1080, 1080, 5880},
      {Dungeon(305, 2, 3), 17600, 30400, 21280, 21280, 7840},
  };
  for (const auto& expected : cases) {
    const Stage& stage = expected.stage;
    // The rows carry no names, so the trace tells which stage a failed number belongs to.
    SCOPED_TRACE(testing::Message() << "level " << stage.level << ", dungeon " << stage.dungeonId);
    EXPECT_EQ(HeroExp(stage, kGradeS, 2), expected.hero);
    EXPECT_EQ(SoldierExp(stage, kGradeS, kWarrior), expected.warrior);
    EXPECT_EQ(SoldierExp(stage, kGradeS, kSniper), expected.sniper);
    EXPECT_EQ(SoldierExp(stage, kGradeS, kWizard), expected.wizard);
    EXPECT_EQ(PetExp(stage, kGradeS), expected.pet);
  }
}

// Level 6 lies past the 1 to 5 that content_test.cpp demands of the dungeons in the tables, yet
// the rules must still give finite rewards for it.
TEST(Rewards, CatalogueLevelSixDividesByOne) {
  const Stage stage = Dungeon(12, 6, 1);
  EXPECT_EQ(BossLevel(stage), 19);
  EXPECT_EQ(WinReward(stage, kGradeC).ether, 3600);
  EXPECT_EQ(PetExp(stage, kGradeC), 1512);
}

TEST(Rewards, ALevelNeedsMoreThanTheGaugeHoldsAndKeepsNoRest) {
  Human hero;
  hero.m_nExp = 90;
  hero.m_nNeedExp = 100;
  // 90 and 10 make exactly the 100 needed, which fills the gauge but does not yet raise the level.
  EXPECT_FALSE(GainExp(hero, 10));
  EXPECT_EQ(hero.m_nExp, 100);
  // The gauge now stands at 5,100 against 100. That still ends at level 2 with an empty gauge,
  // because the surplus is dropped and not spent on further levels.
  EXPECT_TRUE(GainExp(hero, 5000));
  EXPECT_EQ(hero.m_nLevel, 2);
  EXPECT_EQ(hero.m_nExp, 0);
}

}  // namespace
}  // namespace tavin::battle
