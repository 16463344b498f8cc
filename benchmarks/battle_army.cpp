#include "battle_army.h"

#include <algorithm>

#include "core/catalogue.h"
#include "core/progress.h"
#include "full_planet.h"

namespace tavin {
namespace {

constexpr int kFamilia = 11;
constexpr int kKama = 16;
constexpr int kBarock = 21;  // The summoner.
constexpr int kParagon = 48;

const Forces kLargestArmy{.soldiers = {34, 33, 33},
                          .soldierLevel = 20,
                          .heroes = {{kFamilia, 20}, {kKama, 20}, {kBarock, 20}},
                          .pet = {kParagon, 10}};
// Within the open square of the gate's level.
constexpr TilePos kGatePlace{10, 11};
// With these the fight lasts some five and a half minutes, as a long one does, and the creatures pile up to
// the thirties. Each side still loses units all the way.
constexpr int kEnemyStamina = 14;
constexpr int kAllyStamina = 12;

}  // namespace

void EnlistLargestArmy(BattlePlayer& player) { player.Enlist(kLargestArmy); }

void Commander::EnlistBesideTheGate() {
  PrepareTown([] {
    Equip(kLargestArmy);
    SetBoundaryLevel(kGate - 1);
    TileAt(kGatePlace, kFrontSide).m_nPaintUID = kEarthPenUID;
    PlaceGate(kGate - 1, kGatePlace);
  });
  LaunchToTown();
}

void Commander::OpenTheStages() {
  LongPress(kGatePlace);
  WaitFor(Format("stage-%d", kLastStage));
}

Vec2 Commander::LastStage() { return Find(Format("stage-%d", kLastStage)).Center(); }

void EnterLargestBattle(BattlePlayer& player) {
  EnlistLargestArmy(player);
  player.EnterGate(kGate, kLastStage);
  player.WaitForFight();
  for (battle::Unit* enemy : player.Field().Enemies().Everyone()) {
    enemy->m_llHP = enemy->m_llMaxHP = enemy->m_llMaxHP * kEnemyStamina;
  }
  for (battle::Unit* ally : player.Field().Allies().Everyone()) {
    ally->m_llHP = ally->m_llMaxHP = ally->m_llMaxHP * kAllyStamina;
  }
}

void ChooseLargestBattle() { BattlePlayer::ChooseGate(kGate, kLastStage); }

void FightToLastFrames(BattlePlayer& player) {
  for (int frame = 0; frame < kLastFramesFrom && player.Hud().IsFighting(); ++frame) {
    FireReadySkills(player);
    player.Game().Step();
  }
}

void FireReadySkills(BattlePlayer& player) {
  for (int slot = 0; slot < kHeroSlots; ++slot) {
    if (player.Hud().Skills().IsReady(slot)) player.FireSkill(slot);
  }
}

int LivingCreatures(battle::BattleField& field) {
  int living = 0;
  for (const auto& copies : field.Allies().Creatures()) {
    living +=
        static_cast<int>(std::ranges::count_if(copies, [](const auto& copy) { return !copy->IsDead(); }));
  }
  return living;
}

}  // namespace tavin
