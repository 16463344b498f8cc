// Quests and secrets, completed by combining.
#include "town/town_test.h"

namespace tavin {
namespace {

using QuestsTest = TownTest;

// The table must hold a row for this pair, since the search result is dereferenced unchecked. The
// reference is to the table's own row, so one taken before a relaunch reads what the row holds
// afterwards.
KAcchievement& Watching(std::span<KAcchievement> table, int uid, ACHIEVE_KIND kind) {
  return *std::ranges::find_if(
      table, [&](const KAcchievement& goal) { return goal.m_nTargetUID == uid && goal.m_nKind == kind; });
}

TEST_F(QuestsTest, FiveBuildingsDevelopIntoTheNext) {
  Start();
  for (int bought = 0; bought < 5; ++bought) {
    Buy(kResidence);
    if (Shown() == GAME_MSG_QUEST_DONE) TapOK();
  }
  const auto tiles = TilesWith(kResidence);
  // Three carries stack four of the five residences, 4 / 5 = 80 percent; the fifth is kept back to
  // complete the quest.
  for (int next = 1; next < 4; ++next) Carry(tiles[next], tiles[0]);
  const KAcchievement& quest = Watching(g_pQuest, kResidence, ACHIEVE_KIND_EVOLVE);
  EXPECT_FLOAT_EQ(quest.m_fProgress, 80);
  EXPECT_FALSE(FindCatalogueRow(kCottage)->m_bUnlocked);

  // Taken before the last carry, because completing the quest adds the reward to the totals.
  const Resources before = Totals();
  const Resources reward = PriceOfItem(kResidence) * quest.m_nRewardMultiplier;
  Carry(tiles[4], tiles[0]);
  EXPECT_TRUE(SeesTextWith("building is successfully developed!"));
  EXPECT_TRUE(Sees(WithCommas(reward.anu)));
  EXPECT_TRUE(Sees(FindCatalogueRow(kCottage)->m_strFrame));

  // The checks below read a town that was loaded again, so they fail if the result was shown but
  // not saved.
  LaunchToTown();
  EXPECT_EQ(Totals() - before, reward);
  EXPECT_EQ(Front(tiles[0]).m_nUID, kCottage);
  EXPECT_EQ(Front(tiles[0]).m_nCount, 1);
  EXPECT_TRUE(FindCatalogueRow(kCottage)->m_bUnlocked);
  EXPECT_EQ(FindCatalogueRow(kResidence)->m_nPlacedCount, 0);
  EXPECT_EQ(quest.m_nDoneCount, 1);
}

TEST_F(QuestsTest, AStoneIsSavedWithTheStackThatPaidForIt) {
  Start([] {
    // Two and two make four: three pay for the stone, and the one left is the count of 1 checked
    // after the relaunch.
    PutStack(kMansion, 2, {12, 8});
    PutStack(kMansion, 2, {12, 10});
  });
  const int stones = g_nMagicStone;
  Buy(kOceanPenUID);  // The message must also close when it interrupts painting.
  Carry({12, 8}, {12, 10});
  EXPECT_TRUE(SeesTextWith("You earned the magic stone by completing it!"));
  TapOK();
  EXPECT_FALSE(Sees("window_messege.png"));

  LaunchToTown();
  EXPECT_EQ(g_nMagicStone, stones + 1);
  EXPECT_EQ(Front({12, 10}).m_nCount, 1);
  EXPECT_EQ(FindCatalogueRow(kMansion)->m_nPlacedCount, 1);
}

TEST_F(QuestsTest, ASecretWantsItsExactCount) {
  Start([] {
    PutStack(kWell, 2, {8, 8});
    PutStack(kWell, 2, {8, 10});
    PutStack(kWell, 2, {10, 8});
    PutStack(kWell, 1, {10, 10});
  });
  // Two and two make four, past the exact three, so no secret may show; two and one later make
  // three.
  Carry({8, 8}, {8, 10});
  EXPECT_NE(Shown(), GAME_MSG_SECRET_DONE);
  if (Shown() == GAME_MSG_QUEST_DONE) TapOK();

  // Read only now, so that a quest reward from the first carry stays out of the difference.
  const Resources before = Totals();
  Carry({10, 8}, {10, 10});
  EXPECT_EQ(Shown(), GAME_MSG_SECRET_DONE);
  LaunchToTown();
  const KAcchievement& secret = Watching(g_pSecret, kWell, ACHIEVE_KIND_COMBINE);
  EXPECT_EQ(Totals() - before, PriceOfItem(kWell) * secret.m_nRewardMultiplier);
  EXPECT_EQ(secret.m_nState, ACHIEVE_STATE_DONE);
  EXPECT_EQ(Front({10, 10}).m_nCount, 3);
}

TEST_F(QuestsTest, TheStackThatDevelopsIsTheOneThatWasFound) {
  constexpr TilePos kShared{9, 9};
  Start([&] {
    // The well has the same position on the other side, so a lookup that ignores the side could
    // develop the wrong stack.
    PutStack(kWell, 1, kShared);
    PutStack(kResidence, 5, kShared, kBackSide);
    ObjectAt(kShared, kBackSide).m_nPrevCount = 4;
  });
  Buy(kGrass);
  EXPECT_EQ(Front(kShared).m_nUID, kWell);
  EXPECT_EQ(ObjectAt(kShared, kBackSide).m_nUID, kCottage);
}

TEST_F(QuestsTest, APlacingQuestIsAnnouncedOnce) {
  KAcchievement* quest = nullptr;
  Start([&] {
    quest = &*std::ranges::find(g_pQuest, ACHIEVE_KIND_PLACE, &KAcchievement::m_nKind);
    // One short of the target: the first purchase completes the quest, and the second goes past it
    // without a message.
    PutStack(quest->m_nTargetUID, quest->m_nTargetCount - 1, {9, 9}, kBackSide);
    SetTotals(1'000'000'000);
  });
  Buy(quest->m_nTargetUID);
  EXPECT_TRUE(Sees(quest->m_strName + " You completed it!"));
  TapOK();
  Buy(quest->m_nTargetUID);
  EXPECT_EQ(Shown(), GAME_MSG_NONE);
  EXPECT_EQ(quest->m_nDoneCount, 1);
}

}  // namespace
}  // namespace tavin
