// What the battle's tests share: the cast, and ways to set a scene once the fight is on.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "core/catalogue.h"
#include "support/battle_player.h"

namespace tavin::battle {

// Ids in the people table.
enum Cast : int {
  kVornKaizer = 1,
  kKoKaRozedov = 2,
  kMiliena = 3,
  kZeca = 4,
  kLyLy = 6,
  kKajar = 7,
  kFamilia = 11,
  kExceed = 12,
  kEquire = 14,
  kAndre = 15,
  kBarock = 21,
  kCube = 22,
  kEigar = 24,
  kRamu = 25,
  kMurdoch = 27,
  kVora = 28,
  kRagon = 46,
  kRacon = 47,
  kParagon = 48,
  kDraco = 50,
  kDracona = 52,
  kDraga = 53,

  kShooterBoss = 49,
  kCasterBoss = 51,
  kMeleeBoss = 55,
  kHolderBoss = 60,
  kHealerBoss = 67,
  kBomberBoss = 78,
  kTimerBoss = 102,
};

// An ordinary field dungeon, of catalogue level 2.
inline constexpr int kCottage = 2;

class BattleTest : public testing::Test, public BattlePlayer {
 protected:
  static constexpr std::int64_t kTough = 1'000'000'000;

  // A small stage of either field, with the fight begun.
  void Fight(FieldKind field, int stage = 1) {
    if (field == FieldKind::kNigrum) {
      EnterGate(3, stage);
    } else {
      EnterBosses(kCottage, stage, {kMeleeBoss, kShooterBoss, kCasterBoss});
    }
    WaitForFight();
  }

  Army& Allies() { return Field().Allies(); }
  const std::vector<Enemy*>& Enemies() { return Field().Enemies().Everyone(); }
  Enemy& EnemyAt(int group, int index = 0) { return *Field().Enemies().Groups().at(group).at(index); }
  Soldier& SoldierAt(SoldierKind kind, int index = 0) { return *Allies().Soldiers()[kind].at(index); }
  Hero& HeroAt(int slot = 0) { return *Allies().Heroes().at(slot); }

  static void Toughen(Unit& unit) { unit.m_llHP = unit.m_llMaxHP = kTough; }
  static void Disarm(Unit& unit) { unit.m_llAttack = unit.m_nSkillPowerBase = 0; }
  static void Slay(Ally& ally) { ally.SetHP(ally.m_llHP, 0); }
  static void Slay(Enemy& enemy) { enemy.SetHP(enemy.m_llHP, 0, 0); }
  static bool IsHurt(const Unit* unit) { return unit->m_llHP < unit->m_llMaxHP; }
  static bool IsHeld(const Unit* unit) { return unit->m_bStunned; }

  // So that only what a test does ends the battle.
  void ToughenEnemies() {
    for (Enemy* enemy : Enemies()) Toughen(*enemy);
  }
  void DisarmEnemies() {
    for (Enemy* enemy : Enemies()) Disarm(*enemy);
  }
  void SlayEnemies(const Enemy* spared = nullptr) {
    for (Enemy* enemy : Enemies()) {
      if (enemy != spared) Slay(*enemy);
    }
  }
  void SlayArmy() {
    for (Ally* ally : Allies().Everyone()) Slay(*ally);
  }
  // Whether the label of a hero or the pet of this name, "LV%d%s[%llu]", is on the screen.
  bool ShowsLabelOf(std::string_view name) {
    return std::ranges::any_of(Texts(), [&](std::string_view text) {
      if (!text.starts_with("LV")) return false;
      text.remove_prefix(text.find_first_not_of("0123456789", 2));
      return text.starts_with(name) && text.substr(name.size()).starts_with("[");
    });
  }
  static bool IsOnScreen(const Rect& box) { return box.Intersects({{0, 0}, WinSize()}); }

  void WinAtOnce() {
    WaitForFight();
    SlayEnemies();
    ASSERT_TRUE(FightToResult());
  }
};

class BothFieldsTest : public BattleTest, public testing::WithParamInterface<FieldKind> {};

inline std::string FieldName(FieldKind field) { return field == FieldKind::kNigrum ? "Nigrum" : "Boss"; }

}  // namespace tavin::battle
