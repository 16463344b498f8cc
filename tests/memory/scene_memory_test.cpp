// What the game keeps of the scenes that it has left.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/catalogue.h"
#include "live_blocks.h"
#include "support/battle_player.h"

namespace tavin {
namespace {

class SceneMemoryTest : public testing::Test, public BattlePlayer {
 protected:
  // Every scene, each composed for a picture and left half a second after it runs, the battles once they
  // are fighting.
  void Tour() {
    const KICon& dungeon = *std::ranges::find(g_pKICON, OBJ_KIND_FIELD_DUNGEON, &KICon::m_nKind);
    EnterGate(1, 3);
    WaitForFight();
    Director::Get().Compose();
    EnterDungeon(dungeon.m_nUID, 1);
    WaitForFight();
    Director::Get().Compose();
    for (const SceneId scene :
         {SceneId::kFrontSide, SceneId::kBackSide, SceneId::kShop, SceneId::kPurchaseHistory,
          SceneId::kPictureBook, SceneId::kSettings, SceneId::kPrologue, SceneId::kTerms,
          SceneId::kTutorialPages, SceneId::kEnding}) {
      Open(scene);
      Wait(500);
      Director::Get().Compose();
    }
    TakeSounds();
    TakeCalls();
  }
};

// A scene's nodes, actions and labels go with it, and nothing that outlives scenes, such as a listener or
// a cache, gains by its being built again. The glyph cache still learns a letter now and then.
TEST_F(SceneMemoryTest, ScenesLeaveNothingBehindOnceTheyAreGone) {
  constexpr int kRounds = 8;
  Enlist({.soldiers = {20, 20, 10}});
  for (int settling = 0; settling < 2; ++settling) Tour();
  const LiveBlocks settled = CountLiveBlocks();
  for (int round = 0; round < kRounds; ++round) Tour();
  const LiveBlocks live = CountLiveBlocks();
  EXPECT_LT(live.blocks - settled.blocks, kRounds);
  EXPECT_LT(live.bytes - settled.bytes, kRounds * 256);
}

}  // namespace
}  // namespace tavin
