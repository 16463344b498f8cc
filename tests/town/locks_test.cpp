// The locks, the rise of the boundary level, and the way to the back side and the ending.
#include "town/town_test.h"

namespace tavin {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsSupersetOf;

using LocksTest = TownTest;

constexpr int kOpeningMilliseconds = 3600;  // The slowest: seven frames on the back side.

void OpenAllBut(Lock shut) {
  for (const Lock lock : kAllLocks) StateOf(lock) = LOCK_STATE_OPEN;
  StateOf(shut) = LOCK_STATE_LOCKED;
}

TEST_F(LocksTest, EachKindOpensOnItsOwnCondition) {
  Start([] {
    SetBoundaryLevel(1);
    g_llTOTALAWAKEPOINT = 1395;
    g_llTotalPopulation = 13;
    g_bNigrumDungeonClear[1].fill(true);
    g_bNigrumDungeonClear[1][6] = false;
  });
  EXPECT_THAT(Texts(), IsSupersetOf({"[awake:835]", "[awake:1945]", "[human:9]", "[human:18]"}));
  const int stones = g_nMagicStone;
  Revisit();
  Wait(kOpeningMilliseconds);
  EXPECT_EQ(Shown(), GAME_MSG_MAGIC_STONE_REWARD);

  LaunchToTown();
  EXPECT_THAT(g_nResourceLockState, ElementsAre(LOCK_STATE_OPEN, LOCK_STATE_OPEN, LOCK_STATE_LOCKED));
  EXPECT_THAT(g_nHumanLockState, ElementsAre(LOCK_STATE_OPEN, LOCK_STATE_LOCKED, LOCK_STATE_LOCKED));
  EXPECT_THAT(g_nDungeonLockState, ElementsAre(LOCK_STATE_OPEN, LOCK_STATE_LOCKED, LOCK_STATE_LOCKED));
  EXPECT_EQ(g_nMagicStone, stones + 1);
  EXPECT_FALSE(Sees("[awake:835]"));
}

TEST_F(LocksTest, TheLastLockRaisesTheLevelOnceHoweverOftenItIsChecked) {
  Start([] {
    OpenAllBut({kResourceLock, 2});
    g_llTOTALAWAKEPOINT = 100;
  });
  Buy(kGrass);
  Buy(kResidence);
  ASSERT_EQ(g_nCurBoundaryLevel, 0) << "the second purchase must come while the lock is opening";
  Wait(2 * kOpeningMilliseconds);
  EXPECT_EQ(g_nCurBoundaryLevel, 1);
  EXPECT_THAT(g_nResourceLockState, Each(LOCK_STATE_LOCKED));
  EXPECT_TRUE(Sees("[awake:1945]"));
  EXPECT_EQ(TileAt(6, 14, kFrontSide).m_nState, TILE_STATE_OPEN);
  EXPECT_EQ(TileAt(5, 14, kFrontSide).m_nState, TILE_STATE_LOCKED);
}

TEST_F(LocksTest, LevelFiveOpensTheBackSide) {
  Start([] {
    SetBoundaryLevel(4);
    OpenAllBut({kHumanLock, 2});
    g_llTOTALAWAKEPOINT = 65000;
  });
  Tap("back4.png");
  EXPECT_EQ(Shown(), GAME_MSG_BACK_SIDE_LOCKED);
  TapOK();

  Buy(kGrass);
  WaitFor("rizezi_RE_rock_cut005.png");
  EXPECT_FALSE(Sees("lock_dunjeon1.png"));
  Flip();
  EXPECT_TRUE(Sees("[awake:100000]"));
  Buy(kOceanPenUID);
  PaintOpenTiles();
  Tap("down.png");  // Puts the pen away.
  LongPress(kGatePlace);
  EXPECT_TRUE(Sees("DUNGEON LEVEL 6"));
  Tap("ESC2.png");

  LaunchToTown();
  EXPECT_FALSE(Sees("ground_ocean.png"));
  Flip();
  EXPECT_THAT(FindAll("ground_ocean.png"), testing::SizeIs(25));
}

TEST_F(LocksTest, ClearedLandmarksLeadToTheEndingEvenAfterARelaunch) {
  Start([] {
    SetBoundaryLevel(kLastLevel);
    g_llTOTALAWAKEPOINT = g_llTotalPopulation = 1'000'000'000;
    g_nDungeonLockState.fill(LOCK_STATE_OPEN);
    for (const int landmark : {kVadivedavUID, kDidozazoUID, kVoridUID}) {
      std::fill_n(g_bFieldDungeonClear[landmark].begin(), FieldStageCount(landmark), true);
    }
  });
  Flip();
  EXPECT_THAT(Texts(), IsSupersetOf({"[Vadivedav]", "[Didozazo]", "[Vorid]", "[Vide razuz]"}));
  Wait(kOpeningMilliseconds);
  EXPECT_TRUE(Sees("[Vide razuz]"));
  EXPECT_FALSE(Sees("[Vorid]"));

  PrepareTown([] { g_bFieldDungeonClear[kVideRazuzUID][0] = true; });
  LaunchToTown();
  Flip();
  WaitForScene("Ending");
  LaunchToTown();
  EXPECT_EQ(g_nCurBoundaryLevel, kEndingLevel);
  EXPECT_TRUE(Sees("rizezi_RE_rock_eye001.png"));
}

TEST_F(LocksTest, NoStackCountShowsThroughALockOrItsLabel) {
  for (const int level : {0, kFirstBackLevel}) {
    Start([&] {
      SetBoundaryLevel(level);
      PaintWholeSide(kBackSide);
      ForEachOnDisc([](TilePos at) {
        PutStack(kWell, 2, at);
        PutStack(kGrass, 3, at, kBackSide);
      });
    });
    if (level == kFirstBackLevel) Flip();
    const std::vector<Sighting> seen = OnScreen();
    const auto isLock = [](const Sighting& part) {
      return part.frame.value_or("").starts_with("lock_") || part.text.value_or("").starts_with("[");
    };
    int locks = 0;
    for (auto lock = seen.begin(); lock != seen.end(); ++lock) {
      if (!isLock(*lock)) continue;
      ++locks;
      EXPECT_TRUE(std::none_of(lock + 1, seen.end(),
                               [&](const Sighting& count) {
                                 return count.text && std::isdigit(count.text->front()) &&
                                        count.box.Intersects(lock->box);
                               }))
          << level << ' ' << lock->frame.value_or(*lock->text);
    }
    EXPECT_EQ(locks, 15);
  }
}

TEST_F(LocksTest, NoSavedMixOfStatesStopsTheLevelFromRising) {
  const std::array<std::function<void()>, 3> mixes{
      [] { g_nHumanLockState[1] = LOCK_STATE_NONE; },
      [] { g_nHumanLockState = g_nResourceLockState = g_nDungeonLockState = {}; },
      [] {
        for (const Lock lock : kAllLocks) StateOf(lock) = LOCK_STATE_OPEN;
      },
  };
  for (const auto& mix : mixes) {
    Start([&] {
      SetBoundaryLevel(2);
      mix();
      g_llTOTALAWAKEPOINT = g_llTotalPopulation = 6000;
      g_bNigrumDungeonClear[2].fill(true);
    });
    Revisit();
    Wait(kOpeningMilliseconds);
    EXPECT_EQ(g_nCurBoundaryLevel, 3);
  }
}

}  // namespace
}  // namespace tavin
