/*
 * Makes a saved game by loading the town, changing the game's own globals and calling its own save
 * functions. WriteFor runs the whole: Settle opens, paints and builds on the planet, then sets
 * locks, army, brownies and funds, while a beginner gets at most one painted tile. The tutorial
 * flags are set last, just before everything is saved.
 */
#include "robustness/saved_games.h"

#include <algorithm>
#include <vector>

#include "core/economy.h"
#include "core/saves.h"
#include "support/battle_player.h"
#include "support/town_player.h"
#include "town/lists/hiring.h"
#include "town/planet/grid.h"
#include "town/planet/lock_rules.h"
#include "town/town_files.h"

namespace tavin {
namespace {

using enum SavedGame::Means;

void PaintOpenTiles(Side side) {
  ForEachOnDisc([side](TilePos at) {
    if (TileAt(at, side).m_nState == TILE_STATE_OPEN) TileAt(at, side).m_nPaintUID = kEarthPenUID;
  });
}

// Several stacks each of a few things that quests and secrets ask for, so that combining them pays.
void Build(Side side, bool onEveryTile) {
  // With the field dungeon below that makes six things on the front, and ten on the back.
  std::vector uids{1, g_pQuest[20].m_nTargetUID, g_pQuest.back().m_nTargetUID, g_pSecret.front().m_nTargetUID,
                   g_pSecret.back().m_nTargetUID};
  uids.push_back(std::ranges::find(g_pNaturalList, OBJ_KIND_FIELD_DUNGEON, &KICon::m_nKind)->m_nUID);
  if (side == kBackSide) uids.insert(uids.end(), {kVadivedavUID, kDidozazoUID, kVoridUID, kVideRazuzUID});
  int placed = 0;
  ForEachOnDisc([&](TilePos at) {
    // A dungeon tile whose level has been reached gets that level's dungeon, whatever onEveryTile
    // says. One of a later level falls through to the test for building.
    if (const auto level = CheckDungeonArea(at, side); level && *level <= g_nCurBoundaryLevel) {
      PutStack(g_nNigrumDungeonID[*level], 1, at, side);
    } else if (CanBuildOn(at, side) && (onEveryTile || (at.x + at.y) % 2 == 0)) {
      // Things and sizes go round at different rates, so a thing comes in two sizes: on the front,
      // stack 0 is one of the first thing and stack 6 is three of it.
      PutStack(uids[placed % uids.size()], 1 + placed % 4, at, side);
      ++placed;
    }
  });
}

// All of the level's conditions are met and most of its locks are open, so it rises during play.
void ApproachNextLevel() {
  const int level = g_nCurBoundaryLevel;
  // The level is capped at kLastLevel - 1 here and at kLastLevel below, so that the later saved
  // games stay within the tables.
  g_llTOTALAWAKEPOINT = LockThreshold({kResourceLock, 2}, std::min(level, kLastLevel - 1));
  g_llTotalPopulation = g_llTOTALAWAKEPOINT / 100;
  for (int cleared = 0; cleared <= std::min(level, kLastLevel); ++cleared) {
    g_bNigrumDungeonClear[cleared].fill(true);
  }
  // One win in the right place finishes any field dungeon.
  for (auto& stages : g_bFieldDungeonClear) std::fill(stages.begin() + 1, stages.end(), true);
  if (level >= kLastLevel) {
    for (int uid = kVadivedavUID; uid <= kVideRazuzUID; ++uid) g_bFieldDungeonClear[uid].fill(true);
  }
  // Locks with index 2 stay shut, the resource one although its threshold has just been reached.
  for (const Lock lock : kAllLocks) StateOf(lock) = lock.index == 2 ? LOCK_STATE_LOCKED : LOCK_STATE_OPEN;
  g_nAchievementState.front() = LEVEL_ACHIEVEMENT_STATE_REACHED;
}

// Three heroes, chosen by the level, with twins enough to reach the cap of their level limits.
void RaiseArmy(int level, bool crowded) {
  constexpr int kHeroKinds = 30;
  const int soldiers = crowded ? kMaxTroops / kSoldierKinds : 4;
  const int rank = 5 + 9 * level;
  const Forces forces{
      {soldiers, soldiers, soldiers}, rank, {}, {g_nPetFormID[level % kPetLines].front(), 49}};
  BattlePlayer::Equip(forces);
  for (; g_nHeroNum < (crowded ? kMaxHeroes - 1 : 12); ++g_nHeroNum) {
    // Kinds repeat every three heroes, which makes the twins. At level 2, heroes 0, 4 and 8, the
    // ones put in the slots below, work out as kinds 3, 13 and 23.
    SetHero(g_nHeroNum, 1 + (level + 10 * g_nHeroNum) % kHeroKinds, Reader::kShop);
    Human& hero = g_pKHERO[g_nHeroNum];
    hero.m_nHeroMaxLevel = hero.m_nMaxLevelCap - (g_nHeroNum == 0 ? 5 : 15);
    hero.m_nLevel = std::clamp(rank, 1, hero.m_nHeroMaxLevel);
  }
  g_nSlotHeroID = {0, 4, 8};
}

void SummonBrownies(int ofEachKind) {
  for (Human& row : g_pKHumanICON) {
    if (!row.IsBrownie() || row.m_nGrade == kBaseGrade) continue;
    // The owned count and the engineers added must agree, so both come from ofEachKind.
    row.m_nOwnedCount = ofEachKind;
    for (int i = 0; i < ofEachKind; ++i) SetEngineer(g_nEngineerNum++, row.m_nUID, Reader::kShop);
  }
}

void Settle(int level, SavedGame::Means means) {
  const bool crowded = means == kCrowded;
  for (const Side side : {kFrontSide, kBackSide}) {
    if (side == kBackSide && level < kFirstBackLevel) break;
    // The loop counts in the global itself, and the call after it opens the last boundary. At
    // level 2 that is one call each at 0, 1 and 2, and the global is left at 2 for Build and
    // ApproachNextLevel to read.
    for (g_nCurBoundaryLevel = 0; g_nCurBoundaryLevel < level; ++g_nCurBoundaryLevel) OpenBoundary(side);
    OpenBoundary(side);
    PaintOpenTiles(side);
    Build(side, crowded);
  }
  ApproachNextLevel();
  if (means == kDefenceless) {
    BattlePlayer::Equip({.soldiers = {1, 0, 0}});
  } else {
    RaiseArmy(level, crowded);
  }
  SummonBrownies(crowded ? 150 : 1);
  // At level 0 this comes to nothing, and the magic stones are all that is given.
  Earn(Resources{1, 1, 1} * 10'000'000 * level);
  AddMagicStones(25);
}

void SaveEverything() {
  SaveAll();
  for (const auto save : {SaveEngineerFile, SaveQuestFile, SaveTutorialFile, SaveNigrumDungeonClear,
                          SaveFieldDungeonStage, SaveAchieveMentState, SaveDungeonPower}) {
    save();
  }
  ReadPurchasehistory(/*createIfMissing=*/true);
  SaveLastPurchaseTime();
}

}  // namespace

void SavedGame::WriteFor(Player& player) const {
  if (means == kNoSaves) return;
  player.PrepareReturningPlayer([this] {
    LoadTown();
    if (means != kBeginner) {
      Settle(level, means);
    } else if (armedStep != &g_bPickTileTutorial) {
      // The paint step skips this, since its tile has yet to be painted. Later beginner steps
      // start with the middle tile done.
      OpenBoundary(kFrontSide);
      TileAt(kGridSize / 2, kGridSize / 2, kFrontSide).m_nPaintUID = kEarthPenUID;
      ShutAllLocks();
    }
    if (means == kBeginner) g_bCALLSummonHeroTutorial = false;
    // False means still to come. It has to follow Settle and precede the save, or the step would
    // not be in the files.
    if (armedStep) *armedStep = false;
    SaveEverything();
  });
}

}  // namespace tavin
