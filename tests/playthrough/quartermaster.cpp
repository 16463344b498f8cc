/*
 * Spends resources on brownies and soldiers, and magic stones on summons, then finds a place for
 * each new hero. Decisions are read from the game's globals and carried out through Hands, so the
 * loops look at the state afresh after every errand. SpendStones() calls ArrangeHeroes() after
 * each summoned hero, and that passes one spare at a time to PutToUse().
 */
#include "playthrough/quartermaster.h"

#include <cmath>

#include "core/progress.h"
#include "core/ranks.h"
#include "playthrough/income.h"
#include "screens/shop/summons.h"

#include "town/lists/hiring.h"

namespace tavin::bot {
namespace {

constexpr int kLongestPayback = 3600;  // Seconds.
constexpr std::array<int, kSoldierKinds> kFullRanks{45, 40, 15};
constexpr int kSummonsPerHero = 3;
constexpr int kLevelsPerSynthesis = 10;

bool HasSkill(const Human& hero) { return FindHumanRow(hero.m_nUID)->m_nSkillCoolTime > 0; }

// A skill comes first, then the rank's letter. An empty slot is below them all.
int Merit(int hero) {
  if (hero < 0) return -1;

  const Human& record = g_pKHERO[hero];
  constexpr int kRanks = 4;
  const int fromTheTop = static_cast<int>(HeroRating(record.m_nType, record.m_nClassNo).rank);
  // With ranks 0 to 3 from the top, a skill scores 8 to 5 and no skill 4 to 1, so the worst hero
  // with a skill still beats the best without.
  return (HasSkill(record) ? 2 * kRanks : kRanks) - fromTheTop;
}

bool HasThreeSkills() {
  return std::ranges::all_of(g_nSlotHeroID, [](int hero) { return hero >= 0 && HasSkill(g_pKHERO[hero]); });
}

void PutToUse(Hands& hands, int spare) {
  for (int slot = 0; slot < kHeroSlots; ++slot) {
    if (g_nSlotHeroID[slot] < 0) return hands.EquipHero(slot, spare);
  }
  // Every slot is filled from here on, so its index can be used on g_pKHERO without a check for
  // -1.
  for (int slot = 0; slot < kHeroSlots; ++slot) {
    const Human& hero = g_pKHERO[g_nSlotHeroID[slot]];
    if (hero.m_nUID != g_pKHERO[spare].m_nUID) continue;
    // A limit of 40 under a cap of 50 can rise to 50. From 45 it would pass the cap, so the double
    // is sold.
    const bool canRise = hero.m_nHeroMaxLevel + kLevelsPerSynthesis <= hero.m_nMaxLevelCap;
    return canRise ? hands.Synthesize(slot) : hands.SellHero(spare);
  }
  const auto weakest = std::ranges::min_element(g_nSlotHeroID, {}, Merit);
  // On a tie the hero in the slot stays.
  if (Merit(spare) <= Merit(*weakest)) return hands.SellHero(spare);
  hands.EquipHero(static_cast<int>(weakest - g_nSlotHeroID.begin()), spare);
}

double Might(std::int64_t hp, std::int64_t strength) {
  return std::sqrt(static_cast<double>(hp) * static_cast<double>(strength));
}

}  // namespace

void HireBrownies(Hands& hands) {
  for (const Human& row : std::span(g_pKHumanICON).subspan(kFirstBrownieRow, kBrownieRows)) {
    if (row.m_nGrade != kBaseGrade) continue;
    // A row that produces 2 is hired for a total price of up to 7200.
    while (Total(PriceOf(row)) <= kLongestPayback * row.m_nProduce && CanAfford(PriceOf(row))) {
      hands.HireBrownie(row);
    }
  }
}

void RecruitTroops(Hands& hands) {
  constexpr std::array kKinds{kWarrior, kSniper, kWizard};
  while (TroopCount() < kMaxTroops) {
    // With 9 of 45, 4 of 40 and 3 of 15, the second kind is thinnest at 0.1 and comes next.
    const SoldierKind thinnest = std::ranges::min(kKinds, {}, [](SoldierKind kind) {
      return static_cast<double>(SoldierRow(kind).m_nOwnedCount) / kFullRanks[kind];
    });
    // Stops even if another kind is affordable, which keeps the mix in proportion.
    if (!CanAfford(PriceOf(SoldierRow(thinnest)))) return;
    hands.Recruit(thinnest);
  }
}

void SpendStones(Hands& hands, int& summons) {
  // The first summon waits for the guide to ask for it.
  if (g_bSummonHeroTutorial && !g_bCALLSummonHeroTutorial) return;
  while (g_nMagicStone >= kSummonCost) {
    // Every summon is counted, whichever kind it turns out to be. Once three skills are in the
    // slots, counts 1 and 2 go to brownies and 3 to a hero.
    if (++summons % kSummonsPerHero != 0 && HasThreeSkills()) {
      hands.SummonBrownie();
      continue;
    }
    hands.SummonHero();
    ArrangeHeroes(hands);
  }
}

void ArrangeHeroes(Hands& hands) {
  for (int hero = 0; hero < g_nHeroNum;) {
    if (g_pKHERO[hero].m_bEquipped) {
      ++hero;
    } else {
      PutToUse(hands, hero);
      // An errand can change which hero an index names, so the search starts over. It ends when
      // everyone left is equipped.
      hero = 0;
    }
  }
}

double ArmyMight() {
  double might = 0;
  for (int kind = 0; kind < kSoldierKinds; ++kind) {
    const SoldierStats stats = StatsOfSoldier(kind);
    might += SoldierRow(kind).m_nOwnedCount * Might(stats.hp, stats.strength);
  }
  for (const int hero : g_nSlotHeroID) {
    if (hero >= 0) might += Might(g_pKHERO[hero].m_llHP, g_pKHERO[hero].m_llAttack);
  }
  for (int line = 0; line < kPetLines; ++line) {
    if (g_nMyPetID[line] == g_nCurrentSelectPetID)
      might += Might(g_pPET[line].m_llHP, g_pPET[line].m_llAttack);
  }
  return might;
}

std::string DescribeArmy() {
  std::string text = Format("soldiers %d", SoldierRow(kWarrior).m_nLevel);
  for (const int hero : g_nSlotHeroID) {
    if (hero >= 0) text += Format(", %s %d", g_pKHERO[hero].m_strName, g_pKHERO[hero].m_nLevel);
  }
  return text;
}

}  // namespace tavin::bot
