/*
 * Changes the hero inventory and the top slots in memory, then writes them out. Slots refer to
 * heroes by index, so RemoveHero packs the table through ReSortHero, which renames the slots'
 * entries as heroes move. Sale and synthesis put their steps under one SaveTogether, whose Commit
 * decides what they return.
 */
#include "town/hud/heroes.h"

#include <algorithm>
#include <utility>

#include "core/arithmetic.h"
#include "core/catalogue.h"
#include "core/saves.h"

namespace tavin {
namespace {

constexpr int kLevelsPerSynthesis = 10;

bool IsEmpty(const Human& entry) { return entry.m_nUID < 0; }

void RemoveHero(int hero) {
  g_pKHERO[hero] = {};
  g_nHeroNum = std::max(0, g_nHeroNum - 1);
  ReSortHero();
  SaveHeroFile();
  SaveResourcefile();
}

}  // namespace

void Equip(int slot, int hero) {
  const int previous = std::exchange(g_nSlotHeroID[slot], hero);
  // The old mark goes first, so that equipping the hero already in the slot leaves it marked.
  if (previous >= 0) g_pKHERO[previous].m_bEquipped = false;
  if (hero >= 0) g_pKHERO[hero].m_bEquipped = true;
  SaveHeroFile();
}

void ReSortHero() {
  int packed = 0;
  for (int hero = 0; hero < kMaxHeroes; ++hero) {
    if (IsEmpty(g_pKHERO[hero])) continue;
    if (hero != packed) g_pKHERO[packed] = std::exchange(g_pKHERO[hero], {});
    // With heroes at 0, 2 and 3, slots naming 2 become 1 before those naming 3 become 2. Going
    // upwards, no slot is renamed twice.
    std::ranges::replace(g_nSlotHeroID, hero, packed);
    ++packed;
  }
}

bool SellHero(int hero) {
  SaveTogether saves(g_pKHERO, g_nHeroNum, g_nSlotHeroID, g_llTotalEther, g_llTotalANU, g_llTotalQuark);
  Earn(kHeroSalePrice);
  RemoveHero(hero);
  return saves.Commit();
}

std::vector<int> SynthesisCandidates(int hero) {
  const Human& target = g_pKHERO[hero];
  std::vector<int> candidates;
  for (int index = 0; index < kMaxHeroes && std::ssize(candidates) < kMaxCandidates; ++index) {
    const Human& other = g_pKHERO[index];
    if (index == hero || IsEmpty(other) || other.m_bEquipped) continue;
    if (other.m_nType == target.m_nType && other.m_nClassNo == target.m_nClassNo) candidates.push_back(index);
  }
  return candidates;
}

Synthesis Synthesize(int hero, int candidate) {
  Human& target = g_pKHERO[hero];
  const int raised = SaturatingAdd(target.m_nHeroMaxLevel, kLevelsPerSynthesis);
  // From a limit of 30, a cap of 40 still uses up the candidate; a cap of 35 sets 35 and keeps it.
  if (raised > target.m_nMaxLevelCap) {
    target.m_nHeroMaxLevel = target.m_nMaxLevelCap;
    SaveHeroFile();
    return Synthesis::kAtCap;
  }
  SaveTogether saves(g_pKHERO, g_nHeroNum, g_nSlotHeroID);
  target.m_nHeroMaxLevel = raised;
  // The raise is written first because packing may move the hero: with candidate 1 and hero 3,
  // `target` no longer names that hero afterwards.
  RemoveHero(candidate);
  return saves.Commit() ? Synthesis::kDone : Synthesis::kUnsaved;
}

void GiveFirstHero() {
  const int row = FindHeroArr(HUMAN_TYPE_MELEE_HERO, 1);
  if (g_nHeroNum != 0 || row < 0) return;
  Human& gift = g_pKHERO.front() = {};
  SetHero(0, g_pKHumanICON[row].m_nUID, Reader::kTown);
  gift.m_nHeroMaxLevel = gift.m_nMaxLevel;
  g_nHeroNum = 1;
  SaveHeroFile();
}

}  // namespace tavin
