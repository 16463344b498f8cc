// The locks, the rise of the boundary level, and the way to the back side and the ending.
#include "support/painted.h"
#include "town/town_test.h"

namespace tavin {
namespace {

using testing::_;
using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsSupersetOf;

using LocksTest = TownTest;

constexpr int kOpeningMilliseconds = 3600;  // The slowest: seven frames on the back side.

// Leaves one lock between the town and its next level. The loop opens that lock too, so it has to
// be shut after the loop.
void OpenAllBut(Lock shut) {
  for (const Lock lock : kAllLocks) StateOf(lock) = LOCK_STATE_OPEN;
  StateOf(shut) = LOCK_STATE_LOCKED;
}

TEST_F(LocksTest, EachKindOpensOnItsOwnCondition) {
  Start([] {
    SetBoundaryLevel(1);
    // 1395 awake points suffice for two resource locks but not for the one at 1945, and 13
    // inhabitants for the human lock at 9 but not for the next. The seventh stage, left uncleared,
    // holds back the second and third dungeon locks.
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
  // Four or five locks opening wouldn't change this: just the dungeon lock pays, so one stone is
  // added although the resource and human locks opened too.
  EXPECT_EQ(g_nMagicStone, stones + 1);
  EXPECT_FALSE(Sees("[awake:835]"));
}

TEST_F(LocksTest, TheLastLockRaisesTheLevelOnceHoweverOftenItIsChecked) {
  Start([] {
    OpenAllBut({kResourceLock, 2});
    g_llTOTALAWAKEPOINT = 100;
  });
  // Each purchase has the locks checked. The first sets the last lock opening, and the second
  // comes before that has finished, when a careless check could start it again.
  Buy(kGrass);
  Buy(kResidence);
  ASSERT_EQ(g_nCurBoundaryLevel, 0) << "the second purchase must come while the lock is opening";
  // Twice the time, so that a second opening started by the second purchase would also have run
  // its course and shown itself in the level.
  Wait(2 * kOpeningMilliseconds);
  EXPECT_EQ(g_nCurBoundaryLevel, 1);
  // The new level begins with its own locks, shut again.
  EXPECT_THAT(g_nResourceLockState, Each(LOCK_STATE_LOCKED));
  EXPECT_TRUE(Sees("[awake:1945]"));
  // These two neighbours lie on either side of the new boundary, so the pair fixes how far it has
  // moved.
  EXPECT_EQ(TileAt(6, 14, kFrontSide).m_nState, TILE_STATE_OPEN);
  EXPECT_EQ(TileAt(5, 14, kFrontSide).m_nState, TILE_STATE_LOCKED);
}

TEST_F(LocksTest, TheLastDungeonLockPaysItsStoneAfterRaisingTheLevel) {
  Start([] {
    OpenAllBut({kDungeonLock, 2});
    g_bNigrumDungeonClear[0].fill(true);
  });
  const int stones = g_nMagicStone;
  Revisit();
  Wait(kOpeningMilliseconds);
  EXPECT_EQ(g_nCurBoundaryLevel, 1);
  // The raise shuts the locks for the new level, yet the stone earned by the lock that caused it
  // must not be lost. The label below already belongs to level 1.
  EXPECT_EQ(Shown(), GAME_MSG_MAGIC_STONE_REWARD);
  EXPECT_EQ(g_nMagicStone, stones + 1);
  EXPECT_TRUE(Sees("[awake:835]"));
}

TEST_F(LocksTest, LevelFiveOpensTheBackSide) {
  Start([] {
    SetBoundaryLevel(4);
    OpenAllBut({kHumanLock, 2});
    g_llTOTALAWAKEPOINT = 65000;
  });
  // At level 4 the way to the back is still closed, and the button answers with a message.
  Tap("back4.png");
  EXPECT_EQ(Shown(), GAME_MSG_BACK_SIDE_LOCKED);
  TapOK();

  // The purchase is there to have the locks checked, which opens the last one and raises the level
  // to 5.
  Buy(kGrass);
  WaitFor("rizezi_RE_rock_cut005.png");
  EXPECT_FALSE(Sees("lock_dunjeon1.png"));
  Flip();
  EXPECT_TRUE(Sees("[awake:100000]"));
  Buy(kOceanPenUID);
  PaintOpenTiles();
  Tap("down.png");  // Puts the pen away.
  LongPress(kGatePlace);
  // Levels count from 0 and the gate's title from 1, so level 5 reads as 6.
  EXPECT_TRUE(Sees("DUNGEON LEVEL 6"));
  Tap("ESC2.png");

  LaunchToTown();
  // The town starts on its front side, where nothing was painted with the ocean pen. The 25 tiles
  // have to turn up after the flip.
  EXPECT_FALSE(Sees("ground_ocean.png"));
  Flip();
  EXPECT_THAT(FindAll("ground_ocean.png"), testing::SizeIs(25));
}

TEST_F(LocksTest, ClearedLandmarksLeadToTheEndingEvenAfterARelaunch) {
  Start([] {
    SetBoundaryLevel(kLastLevel);
    g_llTOTALAWAKEPOINT = g_llTotalPopulation = 1'000'000'000;
    g_nDungeonLockState.fill(LOCK_STATE_OPEN);
    // The landmark's UID is the index of its stages. Just as many are marked as the landmark has,
    // and Vide razuz is left out, so three of the four landmark locks can open.
    for (const int landmark : {kVadivedavUID, kDidozazoUID, kVoridUID}) {
      std::fill_n(g_bFieldDungeonClear[landmark].begin(), FieldStageCount(landmark), true);
    }
  });
  Flip();
  EXPECT_THAT(Texts(), IsSupersetOf({"[Vadivedav]", "[Didozazo]", "[Vorid]", "[Vide razuz]"}));
  Wait(kOpeningMilliseconds);
  EXPECT_TRUE(Sees("[Vide razuz]"));
  EXPECT_FALSE(Sees("[Vorid]"));

  // The remaining landmark is cleared between two launches, so the ending has to come from the
  // saved state and not from a battle just won.
  PrepareTown([] { g_bFieldDungeonClear[kVideRazuzUID][0] = true; });
  LaunchToTown();
  Flip();
  WaitForScene("Ending");
  // The relaunch checks that reaching the ending was saved as a level of its own.
  LaunchToTown();
  EXPECT_EQ(g_nCurBoundaryLevel, kEndingLevel);
  EXPECT_TRUE(Sees("rizezi_RE_rock_eye001.png"));
}

// The labels stand one picture's width from their locks, and under the stacks' counts, which are drawn over
// them. The pictures are sized so that at every level, with every open tile stacked high, nothing of the
// locks, their labels, the counters and the counts lies on another.
TEST_F(LocksTest, LocksLabelsAndCountersKeepClearOfEachOther) {
  struct Sight {
    int level;
    Side side;
  };
  for (const auto [level, side] : {Sight{0, kFrontSide}, Sight{2, kFrontSide}, Sight{4, kFrontSide},
                                   Sight{5, kBackSide}, Sight{8, kBackSide}, Sight{9, kBackSide}}) {
    SCOPED_TRACE(level);
    Start([level, side] {
      SetBoundaryLevel(level);
      PaintWholeSide(kBackSide);
      // The counters get long numbers and every open tile a stack of three digits, so the texts
      // crowd the locks as much as this town allows.
      SetTotals(999'999'999'999);
      g_nMagicStone = 99'999;
      OpenBoundary(side);
      ForEachOnDisc([side](TilePos at) {
        if (TileAt(at, side).m_nState == TILE_STATE_OPEN) PutStack(kWell, 888, at, side);
      });
    });
    if (side == kBackSide) Flip();

    std::vector<std::pair<Rect, std::string>> locks, labels, plates, counts;
    for (const Sighting& seen : OnScreen()) {
      const std::string frame = seen.frame.value_or(""), text = seen.text.value_or("");
      // Locks and resource icons are measured by their painted part, since the empty margins of
      // two pictures may overlap without harm. Plates and texts count with their whole box.
      if (frame.starts_with("lock_")) locks.emplace_back(PaintedBox(seen.box, frame), frame);
      if (frame == "caption_plate.png") plates.emplace_back(seen.box, frame);
      if (text.starts_with("[")) labels.emplace_back(seen.box, text);
      // A text of digits alone is a stack's count. Labels have brackets and long counters have
      // commas, so neither gets in here.
      if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos)
        counts.emplace_back(seen.box, text);
      if (frame == "ether7.png" || frame == "anu7.png" || frame == "quaq7.png" || frame == "magicstone2.png")
        plates.emplace_back(PaintedBox(seen.box, frame), frame);
    }
    ASSERT_EQ(locks.size(), level == kLastLevel ? 7u : 9u);
    // The three dungeon locks carry no label: nine locks have six labels, and the seven of the
    // last level have four.
    ASSERT_EQ(labels.size(), locks.size() - 3);
    EXPECT_GT(counts.size(), 20u);

    const auto apart = [](const auto& some, const auto& others) {
      for (const auto& [box, name] : some) {
        for (const auto& [other, otherName] : others) {
          // When a list is compared with itself, a box would lie on itself. The addresses tell the
          // same entry apart from an equal one, which works because the loops bind references and
          // not copies.
          if (&box == &other) continue;
          EXPECT_FALSE(box.Intersects(other)) << name << " on " << otherName;
        }
      }
    };
    apart(locks, plates);
    apart(plates, plates);
    apart(counts, locks);
    apart(counts, labels);
    for (const auto& [lock, name] : locks) {
      EXPECT_LE(lock.Top(), WinSize().height) << name;
    }

    // Beside each label, at its height, stands its lock.
    for (const auto& [label, text] : labels) {
      const bool resource = text.starts_with("[awake") || text == "[Vadivedav]" || text == "[Vide razuz]";
      // On the back side the resource labels stand half a picture further out, and at the last
      // level so do the others. The lock lies to the right of a resource label and to the left of
      // the rest.
      const bool wide = side == kBackSide && (resource || level == kLastLevel);
      const float gap = FrameSize("lock_resources1.png").width * (wide ? 1.5f : 1);
      const Vec2 lockAt = label.Center() + Vec2{resource ? gap : -gap, 0};
      EXPECT_TRUE(std::ranges::any_of(locks, [&](const auto& lock) {
        return std::abs(lock.first.Center().x - lockAt.x) < 1 &&
               std::abs(lock.first.Center().y - lockAt.y) < 1;
      })) << text;
    }
  }
}

// A screen of 2400 x 1080 is 864 high. Only a lock whose place lies above it comes down, just into sight.
TEST_F(LocksTest, OnAFlatScreenOnlyALockAboveItsTopComesDown) {
  Options().size = {2400, 1080};
  const auto centresOf = [this](std::string_view frame) {
    std::vector<float> ys;
    for (const Rect& box : FindAll(frame)) ys.push_back(box.Center().y);
    // Sorted from low to high, so the expectations don't depend on the drawing order.
    std::ranges::sort(ys);
    return ys;
  };
  for (const int level : {3, 4}) {
    SCOPED_TRACE(level);
    Start([&] { SetBoundaryLevel(level); });
    // The locks at the sides stand at the middle of the screen and one reach above and below it.
    // The reach grows with the boundary, which is why level 4 needs more height than level 3.
    const float height = WinSize().height, middle = height / 2,
                reach = 40.0f * BoundaryScope(kFrontSide, level);
    ASSERT_EQ(height, 864);
    const float dungeon = middle + reach + 1.5f * FrameSize("lock_resources1.png").width / 2;
    // The picture is drawn at half its size, so its centre lies a quarter of the full height below
    // the screen's top. For a picture 200 high that is 50, and its upper edge just touches the
    // top.
    const float pulledIn = height - FrameSize("lock_dunjeon1.png").height * 0.5f / 2;
    EXPECT_THAT(centresOf("lock_dunjeon1.png"),
                ElementsAre(FloatNear(level == 3 ? dungeon : pulledIn, 0.01f), _, _));
    EXPECT_THAT(centresOf("lock_dunjeon1.png"), Each(FloatNear(centresOf("lock_dunjeon1.png")[0], 0.01f)));
    for (const std::string_view side : {"lock_resources1.png", "lock_population1.png"}) {
      EXPECT_THAT(centresOf(side), ElementsAre(FloatNear(middle - reach, 0.01f), FloatNear(middle, 0.01f),
                                               FloatNear(middle + reach, 0.01f)));
    }
  }
}

TEST_F(LocksTest, NoSavedMixOfStatesStopsTheLevelFromRising) {
  // A state of none among the human locks, nothing but blank states, and locks that are all open
  // already. In the last case no lock is left whose opening could raise the level, so the visit
  // itself has to notice it.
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
