// The people table gives every hero and boss the effects that the battle's rules for it rely on.
#include <map>

#include "battle/boss/traits.h"
#include "battle_fixture.h"

namespace tavin::battle {
namespace {

// Holds the people table's rows against the boss lists and against the effects that each hero's
// skill should have, without fighting a battle. SetUp enlists an empty force, and both tests then
// walk g_pKHumanICON. The first asks for each row's boss traits, checks that the row fits the
// lists it is on, and counts the rows in each list. The second turns a hero's five effect columns
// into one set of bits and compares it with the set expected of its type and class.
class BattleContent : public BattleTest {
 protected:
  void SetUp() override { Enlist({}); }
};

TEST_F(BattleContent, EveryIdInABossListIsABossThatFitsIt) {
  std::map<std::string_view, int> listed;
  for (const Human& row : g_pKHumanICON) {
    SCOPED_TRACE(Format("%d %s", row.m_nUID, row.m_strName));
    const BossTraits traits = TraitsOfBoss(row.m_nUID);
    // A default-made BossTraits is the measure for the lists without a flag: a row whose value
    // differs from it counts as being on that list.
    const BossTraits plain;
    const bool boss = row.m_nType >= HUMAN_TYPE_BOSS_MELEE && row.m_nType <= HUMAN_TYPE_BOSS_TIMER;
    const bool ranged = row.m_nType == HUMAN_TYPE_BOSS_RANGED || row.m_nType == HUMAN_TYPE_BOSS_CASTER;
    // The signs of m_nSkillLoadEffect keep this apart from shoots: above 0 a ranged boss can cast,
    // below 1 it can shoot, so no row is both.
    const bool casts = ranged && row.m_nSkillLoadEffect > 0 && row.m_nSkillCoolTime > 0;
    const bool shoots = ranged && row.m_nSkillLoadEffect < 1 && row.m_nWeaponEffect > 0;
    // The check runs one way: a row on a list must fit it, but a row that fits may be left off.
    // Adding the bool counts the row, and makes an entry of 0 for a list that nobody is on.
    const auto expectFit = [&](std::string_view list, bool inList, bool fits) {
      listed[list] += inList;
      EXPECT_TRUE(!inList || fits) << list;
    };

    expectFit("aimed", traits.aimed, casts);
    expectFit("holds", traits.holds, casts && row.m_nSkillDuration > 0);
    expectFit("damages", traits.damages, casts && row.m_nSkillPowerBase > 0);
    expectFit("skill sound", !traits.skillSound.empty(), casts);
    expectFit("slow skill", traits.skillFrameSeconds != plain.skillFrameSeconds, casts);
    expectFit("shot sound", !traits.shotSound.empty(), shoots);
    expectFit("explosion sound", !traits.explosionSound.empty(), shoots && row.m_nNormalExploreEffect > 0);
    expectFit("steady missile", !traits.missileTurns, shoots);
    expectFit("odd shot", traits.windUpDegrees != plain.windUpDegrees || traits.arcSlowness != 1, shoots);
    expectFit("odd look",
              traits.labelColor != plain.labelColor || traits.gaugeHeightDivisor != 1 ||
                  traits.swayDegrees != plain.swayDegrees,
              boss);
    // The cube holds only those that have a mark to show it by.
    EXPECT_TRUE(!boss || row.m_nDebuffEffect > 0);
  }
  // So no list holds an id that names no row.
  using testing::Pair;
  // These are counts of rows, so putting a boss on a list or taking one off means changing its
  // number here. The matcher also fails on a list name that is not given.
  EXPECT_THAT(listed, testing::UnorderedElementsAre(
                          Pair("aimed", 85), Pair("holds", 20), Pair("damages", 81), Pair("skill sound", 85),
                          Pair("slow skill", 6), Pair("shot sound", 47), Pair("explosion sound", 17),
                          Pair("steady missile", 11), Pair("odd shot", 3), Pair("odd look", 10)));
}

TEST_F(BattleContent, EachSkillHasJustTheEffectsOfItsChain) {
  // Each column has its own bit, so a whole chain compares as one number: kLoad | kExplosion is 1
  // + 8 = 9.
  enum Column : unsigned { kLoad = 1, kObject = 2, kFire = 4, kExplosion = 8, kLasts = 16 };
  const std::map<std::pair<HUMAN_TYPE, int>, unsigned> chains{
      {{HUMAN_TYPE_MELEE_HERO, 1}, kLoad | kLasts},
      {{HUMAN_TYPE_MELEE_HERO, 2}, kLoad | kExplosion},
      {{HUMAN_TYPE_MELEE_HERO, 3}, kLoad},
      {{HUMAN_TYPE_MELEE_HERO, 4}, kLoad | kLasts},
      {{HUMAN_TYPE_MELEE_HERO, 5}, kLoad | kExplosion | kLasts},
      {{HUMAN_TYPE_MELEE_HERO, 6}, kLoad | kExplosion},
      {{HUMAN_TYPE_RANGED_HERO, 1}, kLoad | kObject | kFire | kExplosion},
      {{HUMAN_TYPE_RANGED_HERO, 2}, kLoad | kExplosion},
      {{HUMAN_TYPE_RANGED_HERO, 3}, kFire | kLasts},
      {{HUMAN_TYPE_RANGED_HERO, 4}, kFire | kExplosion | kLasts},
      {{HUMAN_TYPE_RANGED_HERO, 5}, kLoad | kObject | kFire | kExplosion | kLasts},
      {{HUMAN_TYPE_RANGED_HERO, 6}, kFire | kLasts},
      {{HUMAN_TYPE_SUPPORT_HERO, 1}, kLoad},
      {{HUMAN_TYPE_SUPPORT_HERO, 4}, kLoad | kExplosion | kLasts},
      {{HUMAN_TYPE_SUPPORT_HERO, 5}, kLoad | kLasts},
      {{HUMAN_TYPE_MAGIC_HERO, 2}, kObject | kLasts},
      {{HUMAN_TYPE_MAGIC_HERO, 3}, kLoad | kObject | kLasts},
      {{HUMAN_TYPE_MAGIC_HERO, 6}, kFire | kExplosion | kLasts},
      {{HUMAN_TYPE_MAGIC_HERO, 7}, kObject | kFire | kExplosion | kLasts},
  };
  for (const Human& hero : g_pKHumanICON) {
    if (!hero.IsHero()) continue;
    SCOPED_TRACE(hero.m_strName);
    // A type and class without an entry in chains must have none of the five, not just go
    // unchecked.
    const auto chain = chains.find({hero.m_nType, hero.m_nClassNo});
    // Zero and negative values both count as no effect.
    const auto has = [](int value, Column column) { return value > 0 ? column : 0u; };
    EXPECT_EQ(has(hero.m_nSkillLoadEffect, kLoad) | has(hero.m_nSkillObjEffect, kObject) |
                  has(hero.m_nSkillFireEffect, kFire) | has(hero.m_nSkillExploreEffect, kExplosion) |
                  has(hero.m_nSkillDuration, kLasts),
              chain == chains.end() ? 0u : chain->second);
    // The whirlwind takes a sprite for each of its hops.
    if (hero.m_nType == HUMAN_TYPE_MELEE_HERO && hero.m_nClassNo == 2) {
      EXPECT_GE(hero.m_nSkillSpriteCount, 5);
    }
  }
}

}  // namespace
}  // namespace tavin::battle
