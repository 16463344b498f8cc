/*
 * Rebuilds the player's heroes, pets and brownie workers from their catalogue rows. SetHero and
 * SetPet copy the row over the instance, keep the player's own fields, and grow the fighting
 * values to the instance's level, which must therefore be in place before the call. Growth starts
 * from the row's base numbers, so setting an instance twice doesn't compound it. A soldier kind's
 * level is read from the row itself.
 */
#include "core/people.h"

#include "core/arithmetic.h"
#include "core/catalogue.h"
#include "engine/format.h"

namespace tavin {
namespace {

// The instance becomes its row again, but for what the player has made of it.
void CopyRow(Human& instance, const Human& row) {
  Human copy = row;
  copy.m_nLevel = instance.m_nLevel;
  copy.m_nExp = instance.m_nExp;
  copy.m_nNeedExp = instance.m_nNeedExp;
  copy.m_nHeroMaxLevel = instance.m_nHeroMaxLevel;
  // GrowToLevel overwrites this, but the shop stops before it, so there a hero keeps its heal
  // while HP and attack go back to the row's.
  copy.m_nHeal = instance.m_nHeal;
  copy.m_bEquipped = instance.m_bEquipped;
  copy.m_bPicked = instance.m_bPicked;
  instance = std::move(copy);
}

// A hero's or a pet's skill and damage over time grow at the rate of its attack.
void GrowToLevel(Human& instance, const Human& row) {
  const int steps = instance.m_nLevel - 1;
  instance.m_llHP = instance.m_llMaxHP = Grow(row.m_llHP, row.m_nHPGrowth, steps);
  instance.m_nHeal = Grow(row.m_nHeal, row.m_nHealGrowth, steps);
  instance.m_llAttack = Grow(row.m_llAttack, row.m_nAttackGrowth, steps);
  instance.m_nSkillPower = instance.m_nSkillPowerBase =
      Grow(row.m_nSkillPowerBase, row.m_nAttackGrowth, steps);
  instance.m_nDotDamage = Grow(row.m_nDotDamage, row.m_nAttackGrowth, steps);
}

void GrowNeededExp(Human& instance, Human& row) {
  // The row gets the figure too and so holds that of the instance set last. m_nBaseExp is left
  // alone, so a repeat starts from the same base.
  instance.m_nNeedExp = row.m_nNeedExp = Grow(row.m_nBaseExp, row.m_nExpGrowth, instance.m_nLevel - 1);
}

std::int64_t NextIncrease(std::int64_t value, int percent) {
  // Adding 0.5 before the cut rounds to the nearest whole number: 12.6 becomes 13, not 12.
  return Truncate<std::int64_t>(static_cast<float>(value) * GrowthRate(percent) + 0.5);
}

}  // namespace

SoldierStats StatsOfSoldier(int kind) {
  const Human& row = SoldierRow(kind);
  const int steps = row.m_nLevel - 1;
  const int strengthGrowth = kind == kWizard ? row.m_nHealGrowth : row.m_nAttackGrowth;
  const std::int64_t hp = Grow(row.m_llHP, row.m_nHPGrowth, steps);
  const std::int64_t strength = kind == kWizard ? Grow(row.m_nHeal, strengthGrowth, steps)
                                                : Grow(row.m_llAttack, strengthGrowth, steps);
  // Each increase is worked out from the value already grown to this level, not from the row's
  // base.
  return {hp, NextIncrease(hp, row.m_nHPGrowth), strength, NextIncrease(strength, strengthGrowth)};
}

void SetHero(int heroIndex, int uid, Reader reader) {
  Human* row = FindHumanRow(uid);
  if (!row) return;
  Human& hero = g_pKHERO[heroIndex];
  CopyRow(hero, *row);
  if (reader == Reader::kShop) {
    if (hero.m_nHeroMaxLevel == 0) hero.m_nHeroMaxLevel = row->m_nMaxLevel;
    return;
  }
  GrowToLevel(hero, *row);
  if (reader == Reader::kBattle) GrowNeededExp(hero, *row);
}

void SetPet(int line, int uid) {
  Human* row = FindHumanRow(uid);
  if (!row) return;
  Human& pet = g_pPET[line];
  CopyRow(pet, *row);
  GrowToLevel(pet, *row);
  GrowNeededExp(pet, *row);
}

void SetEngineer(int workerIndex, int uid, Reader reader) {
  const Human* row = FindHumanRow(uid);
  if (!row) return;
  Human& worker = g_pKBRAUNI[workerIndex];
  // Read before the row is copied over the worker, which would wipe the count.
  const int multiplier = reader == Reader::kShop ? 1 : worker.m_nOwnedCount;
  worker = *row;
  worker.m_nOwnedCount = multiplier;
}

int FindEmptyHeroArr() {
  // The entry at g_nHeroNum itself is not looked at, so a list without gaps gives -1 even when
  // there is room behind it.
  for (int i = 0; i < g_nHeroNum; ++i) {
    if (g_pKHERO[i].m_nUID < 0) return i;
  }
  return -1;
}

std::string HeroPortrait(const Human& hero) {
  // Support heroes fall through to the magic pictures: class 3 gives "magic_3.png".
  const std::string_view prefix = hero.m_nType == HUMAN_TYPE_MELEE_HERO    ? "melee_"
                                  : hero.m_nType == HUMAN_TYPE_RANGED_HERO ? "range_"
                                                                           : "magic_";
  return engine::Format("%s%d%s", prefix, hero.m_nClassNo, ".png");
}

}  // namespace tavin
