// The heroes, pets and brownie workers that the player owns, and how each is set up from its catalogue row.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/human.h"

namespace tavin {

inline constexpr int kMaxHeroes = 300;
inline constexpr int kHeroSlots = 3;
inline constexpr int kMaxWorkers = 1950;

inline std::array<Human, kMaxHeroes> g_pKHERO;  // Live heroes stay packed at the front.
inline int g_nHeroNum;
inline std::array<int, kHeroSlots> g_nSlotHeroID;  // The hero in each top slot: an index, or -1.

inline std::array<Human, kPetLines> g_pPET;
inline std::array<int, kPetLines> g_nMyPetID;  // The form owned in each line: a row's id, or 0.
inline int g_nCurrentSelectPetID;              // The form taken into battle, or 0.

inline std::array<Human, kMaxWorkers> g_pKBRAUNI;  // Summoned brownies.
inline int g_nEngineerNum;
inline int g_nSummonBrauinNum;

// The levels of all heroes, pets and soldier kinds together; the town's readers add it up.
inline int g_nTAVINPOWER;

// A soldier kind at its level, with what the next level adds. Strength is attack, or a wizard's heal.
struct SoldierStats {
  std::int64_t hp = 0, addHP = 0;
  std::int64_t strength = 0, addStrength = 0;
};
SoldierStats StatsOfSoldier(int kind);

// The three scenes that read the player's files treat them a little differently.
enum class Reader { kTown, kBattle, kShop };

// Each fills an instance from the row with that id, and does nothing when there is none.
// A hero is grown to the level it already has, except in the shop; the battle grows its needed experience
// too. In the shop a hero without a level limit gets its row's.
void SetHero(int heroIndex, int uid, Reader reader);
void SetPet(int line, int uid);
void SetEngineer(int workerIndex, int uid, Reader reader);

// The first empty entry below g_nHeroNum, or -1.
int FindEmptyHeroArr();

// The small square picture of a hero, such as "melee_1.png".
std::string HeroPortrait(const Human& hero);

}  // namespace tavin
