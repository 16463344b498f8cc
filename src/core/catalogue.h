// The game's content, as read from the data tables (tables.h), and the ways to find a row in it.
#pragma once

#include <array>

#include "core/human.h"
#include "core/records.h"

namespace tavin {

inline constexpr int kDungeonLevels = 10;

inline std::array<KICon, 196> g_pKICON;  // Buildings.
inline std::array<KICon, 109> g_pNaturalList;
inline std::array<Human, 298> g_pKHumanICON;  // Brownies, heroes, soldiers, pets, Nigrum and bosses.
inline std::array<Human, 31> g_pLIFELIST;     // Creatures that a summoner can call.
inline std::array<KAcchievement, 156> g_pQuest;
inline std::array<KAcchievement, 78> g_pSecret;
inline std::array<KEffect, 284> g_pKEFFECT;
inline std::array<Human, 50> g_pKPictureBookList;

// Rows read so far; a table whose counter isn't 0 is not read again.
inline int g_nRealObjNum, g_nRealNaturalNum, g_nRealHumanICONNum, g_nRealLifeNum;
inline int g_nRealQuestNum, g_nRealSecretNum;
inline int g_nHouseNum;  // Buildings that aren't gates: the length of the building list.

// Rows that the rules need by kind, found while the tables are read.
inline std::array<int, kSoldierKinds> g_nBaseSoldierRow;                // Indices into g_pKHumanICON.
inline std::array<int, kNigrumKinds> g_nNigrumRow;                      // Indices into g_pKHumanICON.
inline std::array<std::array<int, kPetForms>, kPetLines> g_nPetFormID;  // Ids, by line and form.
inline std::array<int, kDungeonLevels> g_nNigrumDungeonID;              // The gate's id, by level - 1.

inline Human& SoldierRow(int kind) { return g_pKHumanICON[g_nBaseSoldierRow[kind]]; }
// The soldiers owned, of all three kinds.
int TroopCount();

// Each gives the index of the first matching row, or -1.
int FindOBJICONID(int uid, bool onlyUnlocked = false);  // A gate counts as unlocked.
int FindNaturalID(int uid, bool onlyUnlocked = false);
int FindHumanICONID(int uid);
int FindHeroArr(HUMAN_TYPE type, int classNo);
int FindBrani(HUMAN_TYPE type, int grade);
int FindEffectUID(int uid);

// The building or else the natural object with that id; null when there is none.
KICon* FindCatalogueRow(int uid, bool onlyUnlocked = false);
Human* FindHumanRow(int uid);

}  // namespace tavin
