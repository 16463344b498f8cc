/*
 * Puts an army straight into the game's globals and saves, opens a battle without the menus that
 * lead to it, and plays it to the end. Enlist comes first, since it writes the saves and launches
 * the game. An Enter method then sets the stage's globals before it opens the field, because the
 * scene is opened without arguments. WaitForFight, FightToResult and GoHome follow the battle from
 * there back to the town.
 */
#include "support/battle_player.h"

#include <algorithm>

#include "core/catalogue.h"
#include "core/saves.h"

namespace tavin {
namespace {

constexpr int kHeroLevelLimit = 99;

}  // namespace

// The army is saved before `more` runs, so `more` can build on it or change it.
void BattlePlayer::Enlist(const Forces& forces, const std::function<void()>& more) {
  PrepareReturningPlayer([&] {
    Equip(forces);
    if (more) more();
  });
  LaunchToTown();
}

void BattlePlayer::Equip(const Forces& forces) {
  for (int kind = 0; kind < kSoldierKinds; ++kind) {
    SoldierRow(kind).m_nOwnedCount = forces.soldiers[kind];
    SoldierRow(kind).m_nLevel = forces.soldierLevel;
  }

  g_pKHERO.fill({});
  // A slot holds an index into g_pKHERO, and -1 marks it empty. Recruits fill both from 0 up, so
  // slot and index agree.
  g_nSlotHeroID.fill(-1);
  g_nHeroNum = 0;
  for (const Recruit& recruit : forces.heroes) {
    Human& hero = g_pKHERO[g_nHeroNum];
    hero.m_nUID = recruit.uid;
    hero.m_nLevel = recruit.level;
    hero.m_nHeroMaxLevel = kHeroLevelLimit;
    g_nSlotHeroID[g_nHeroNum] = g_nHeroNum;
    ++g_nHeroNum;
  }

  g_nCurrentSelectPetID = forces.pet.uid;
  for (int line = 0; line < kPetLines; ++line) {
    // The pet goes to the line that lists its uid among its forms; other lines keep what they had.
    if (std::ranges::count(g_nPetFormID[line], forces.pet.uid) == 0) continue;
    g_nMyPetID[line] = forces.pet.uid;
    g_pPET[line].m_nLevel = FindHumanRow(forces.pet.uid)->m_nLevel = forces.pet.level;
  }
  SaveHumanFile();
  SaveHeroFile();
}

void BattlePlayer::EnterGate(int level, int stage) {
  ChooseGate(level, stage);
  Open(SceneId::kNigrumField);
}

void BattlePlayer::ChooseGate(int level, int stage) {
  g_nDungeonType = DUNGEON_TYPE_NIGRUM;
  g_nStageLevel = level;
  g_nStageNum = stage;
  // Levels count from 1, the table from 0.
  g_StrDungeonName = FindCatalogueRow(g_nNigrumDungeonID[level - 1])->m_strName;
}

void BattlePlayer::EnterDungeon(int id, int stage) {
  const KICon& row = *FindCatalogueRow(id);
  EnterBosses(id, stage, {row.m_nBoss1UID, row.m_nBoss2UID, row.m_nBoss3UID});
}

// Takes everything but the bosses from the catalogue row, so a test can put other bosses into a
// known dungeon.
void BattlePlayer::EnterBosses(int id, int stage, const std::array<int, 3>& bosses) {
  const KICon& row = *FindCatalogueRow(id);
  g_nDungeonType = DUNGEON_TYPE_FIELD;
  g_nCurrentDungeonID = id;
  g_nStageLevel = g_nEvolNum = row.m_nEvolLevel;
  g_nStageNum = stage;
  g_nRewardMagicStone = row.m_nRewardMagicStone;
  g_StrDungeonName = row.m_strName;
  g_nBOSS1UID = bosses[0];
  g_nBOSS2UID = bosses[1];
  g_nBOSS3UID = bosses[2];
  Open(SceneId::kBossField);
}

void BattlePlayer::WaitForFight() {
  WaitUntil([&hud = Hud()] { return hud.IsFighting(); });
}

bool BattlePlayer::FightToResult(bool firingSkills) {
  battle::KDungeonHUD& hud = Hud();
  WaitUntil(
      [&] {
        // The condition runs before every frame, so a skill is tapped as soon as it is ready.
        for (int slot = 0; firingSkills && slot < kHeroSlots; ++slot) {
          if (hud.Skills().IsReady(slot)) FireSkill(slot);
        }
        return hud.IsSettled();
      },
      kLongestBattle);
  // Relies on the order of the enum: the states before BATTLE_STATE_LOSE count as won.
  return hud.BattleState() < battle::BATTLE_STATE_LOSE;
}

void BattlePlayer::FireSkill(int slot) { Tap(Hud().Skills().Portrait(slot).Position()); }

// Windows over the result panel are closed first, as they would be in the way of its button.
void BattlePlayer::GoHome() {
  while (Sees("ESC2.png")) Tap("ESC2.png");
  Tap("button_ok2.png");
  WaitForScene(g_bBackSide ? "KBackSide" : "KMainStage");
}

}  // namespace tavin
