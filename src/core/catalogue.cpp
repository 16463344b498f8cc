/*
 * Looks up rows of the content tables by linear search, giving the first match. Searches by id
 * share one helper that turns away blank ids, and the pointer forms are built on the index forms.
 * The pointers lead into the global tables, so changes made through them are seen everywhere.
 */
#include "core/catalogue.h"

#include <algorithm>

namespace tavin {
namespace {

template <typename Table, typename Predicate>
int IndexWhere(const Table& table, Predicate matches) {
  const auto found = std::ranges::find_if(table, matches);
  return found != table.end() ? static_cast<int>(found - table.begin()) : -1;
}

// Blank records carry an id of 0 or less, which must not be found.
template <typename Table>
int IndexOfUID(const Table& table, int uid) {
  if (uid <= 0) return -1;
  return IndexWhere(table, [uid](const auto& row) { return row.m_nUID == uid; });
}

}  // namespace

// Needs the soldier rows found while the tables are read. Before that their indices are all 0, and
// row 0 would be counted three times.
int TroopCount() {
  return SoldierRow(kWarrior).m_nOwnedCount + SoldierRow(kSniper).m_nOwnedCount +
         SoldierRow(kWizard).m_nOwnedCount;
}

int FindOBJICONID(int uid, bool onlyUnlocked) {
  const int index = IndexOfUID(g_pKICON, uid);
  if (index < 0 || !onlyUnlocked) return index;
  return g_pKICON[index].m_bUnlocked || g_pKICON[index].m_nKind == OBJ_KIND_NIGRUM_GATE ? index : -1;
}

int FindNaturalID(int uid, bool onlyUnlocked) {
  const int index = IndexOfUID(g_pNaturalList, uid);
  // The index is tested first, because -1 must not reach the table.
  return index >= 0 && onlyUnlocked && !g_pNaturalList[index].m_bUnlocked ? -1 : index;
}

int FindHumanICONID(int uid) { return IndexOfUID(g_pKHumanICON, uid); }

int FindHeroArr(HUMAN_TYPE type, int classNo) {
  return IndexWhere(g_pKHumanICON,
                    [=](const Human& row) { return row.m_nType == type && row.m_nClassNo == classNo; });
}

int FindBrani(HUMAN_TYPE type, int grade) {
  return IndexWhere(g_pKHumanICON,
                    [=](const Human& row) { return row.m_nType == type && row.m_nGrade == grade; });
}

int FindEffectUID(int uid) { return IndexOfUID(g_pKEFFECT, uid); }

// Buildings win when both tables hold the id. With onlyUnlocked, a locked building counts as not
// found, so the search still goes on to the natural objects.
KICon* FindCatalogueRow(int uid, bool onlyUnlocked) {
  if (const int index = FindOBJICONID(uid, onlyUnlocked); index >= 0) return &g_pKICON[index];
  if (const int index = FindNaturalID(uid, onlyUnlocked); index >= 0) return &g_pNaturalList[index];
  return nullptr;
}

Human* FindHumanRow(int uid) {
  const int index = FindHumanICONID(uid);
  return index >= 0 ? &g_pKHumanICON[index] : nullptr;
}

}  // namespace tavin
