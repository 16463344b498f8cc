// The one record for everything that lives: a row of the people or creature tables, an owned hero, pet or
// brownie, and the values a battle unit fights with. An instance is a copy of its row, grown to its level.
#pragma once

#include <cstdint>
#include <string>

namespace tavin {

enum HUMAN_TYPE : int {
  HUMAN_TYPE_NONE = 0,
  HUMAN_TYPE_ANU_BROWNIE = 1,
  HUMAN_TYPE_QUARK_BROWNIE = 2,
  HUMAN_TYPE_ETHER_BROWNIE = 3,
  HUMAN_TYPE_MELEE_HERO = 4,
  HUMAN_TYPE_RANGED_HERO = 5,
  HUMAN_TYPE_SUPPORT_HERO = 6,
  HUMAN_TYPE_NIGRUM = 7,  // A template row; the n-th is NIGRUM_KIND n.
  HUMAN_TYPE_MAGIC_HERO = 8,
  HUMAN_TYPE_NIGRUM_UNIT = 10,  // Plus its kind, in battle.
  HUMAN_TYPE_BASE_WARRIOR = 22,
  HUMAN_TYPE_BASE_SNIPER = 23,
  HUMAN_TYPE_BASE_WIZARD = 24,
  HUMAN_TYPE_PET = 32,
  HUMAN_TYPE_SUMMON = 33,
  HUMAN_TYPE_BOSS_MELEE = 50,
  HUMAN_TYPE_BOSS_RANGED = 51,
  HUMAN_TYPE_BOSS_HEALER = 52,
  HUMAN_TYPE_BOSS_CASTER = 53,
  HUMAN_TYPE_BOSS_TIMER = 54,
};

enum NIGRUM_KIND : int {
  NIGRUM_KIND_NIGRUM,
  NIGRUM_KIND_SCOUTER,
  NIGRUM_KIND_HEAVY,
  NIGRUM_KIND_ASSASSIN,
  NIGRUM_KIND_MAGE,
  NIGRUM_KIND_GENERAL,
  NIGRUM_KIND_KING,
  NIGRUM_KIND_GIANT,
  NIGRUM_KIND_GARGOYLE,
  NIGRUM_KIND_DRAGON,
  NIGRUM_KIND_SISTER,
  NIGRUM_KIND_SUCCUBUS,
};
inline constexpr int kNigrumKinds = 12;

enum SoldierKind : int { kWarrior, kSniper, kWizard };
inline constexpr int kSoldierKinds = 3;

enum PetLine : int { kCatLine, kDragonLine };
inline constexpr int kPetLines = 2;
inline constexpr int kPetForms = 3;

// The grade of the brownies and soldiers that are bought with resources.
inline constexpr int kBaseGrade = 1;

struct Human {
  // Who it is.
  int m_nUID = -1;  // An instance carries its row's id; an empty hero entry has -1.
  HUMAN_TYPE m_nType = HUMAN_TYPE_NONE;
  int m_nGrade = kBaseGrade;  // Pets: 1 to 3 are the dragon's forms, 4 to 6 the cat's.
  int m_nClassNo = -1;        // With the type it selects a hero's skill.
  int m_nCategory = 0;        // Picture-book tab.
  int m_nSummonTier = 0;
  std::string m_strName;
  std::string m_strFrame;
  std::string m_strBattleFrame;  // Creatures only.
  float m_fScale = 0;
  std::string m_strPreviewText, m_strDescription, m_strSubText, m_strSkillText;

  // Ownership.
  int m_nOwnedCount = 0;  // For a brownie worker, the multiplier of its production.
  int m_nProduce = 0;     // Resource units a second.
  int m_nProduceCopy = 0;
  int m_nLifeSaveValue = 0;
  bool m_bEquipped = false;
  bool m_bPicked = false;  // In the hero list.

  // Price: the table's, and the current one with its texts.
  std::int64_t m_llBaseEther = 0, m_llBaseANU = 0, m_llBaseQuark = 0;
  std::int64_t m_llEther = 0, m_llANU = 0, m_llQuark = 0;
  std::string m_strEtherText, m_strANUText, m_strQuarkText;

  // Levels.
  int m_nLevel = 1;
  int m_nMaxLevel = 0;      // A soldier kind's limit, and the limit a hero starts with.
  int m_nHeroMaxLevel = 0;  // A hero's limit now; synthesis raises it.
  int m_nMaxLevelCap = 0;   // How far synthesis can.
  int m_nExp = 0;
  int m_nNeedExp = 0;
  int m_nBaseExp = 0;

  // Fighting values. Times are in milliseconds.
  std::int64_t m_llHP = 0;
  std::int64_t m_llMaxHP = 0;
  std::int64_t m_llAttack = 0;
  int m_nHeal = 0;
  int m_nAttackDelay = 0;
  int m_nSkillPowerBase = 0;  // The damage pool that a skill starts with.
  int m_nSkillPower = 0;      // What is left of it.
  int m_nDotDamage = 0;
  int m_nSkillCoolTime = 0;
  int m_nSkillDuration = 0;  // 0 for a skill with no lasting part.
  int m_nSkillSpriteCount = 0;

  // Growth, in percent a level.
  int m_nExpGrowth = 0, m_nHPGrowth = 0, m_nAttackGrowth = 0, m_nHealGrowth = 0, m_nSkillPowerGrowth = 0;

  // Ids in the effect table; 0 or less is none.
  int m_nWeaponEffect = 0;  // The projectile or the heal.
  int m_nDamageEffect = -1;
  int m_nDebuffEffect = -1;
  int m_nNormalExploreEffect = -1;
  int m_nStartEffect = -1;
  int m_nSkillObjEffect = 0;
  int m_nSkillLoadEffect = 0;  // A boss with one has a skill.
  int m_nSkillFireEffect = 0;
  int m_nSkillExploreEffect = -1;
  int m_nEffect600 = -1;
  int m_nEffect620 = 0;

  bool IsBrownie() const { return m_nType >= HUMAN_TYPE_ANU_BROWNIE && m_nType <= HUMAN_TYPE_ETHER_BROWNIE; }
  bool IsHero() const {
    return m_nType == HUMAN_TYPE_MELEE_HERO || m_nType == HUMAN_TYPE_RANGED_HERO ||
           m_nType == HUMAN_TYPE_SUPPORT_HERO || m_nType == HUMAN_TYPE_MAGIC_HERO;
  }
};

}  // namespace tavin
