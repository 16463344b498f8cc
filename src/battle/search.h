// How units choose whom to attack or to heal.
#pragma once

#include "battle/unit.h"

namespace tavin::battle {

struct Search {
  Vec2 from;
  bool nearest = true;  // Otherwise the farthest.
  bool untargetedOnly = false;
  bool woundedOnly = false;

  // Every other unit of a group goes for the farthest, which spreads a crowd over the other side.
  static Search ByParity(const Unit& unit) {
    return {.from = unit.Position(), .nearest = unit.Index() % 2 == 0};
  }

  Search Untargeted() const { return {from, nearest, true, woundedOnly}; }
  Search Wounded() const { return {from, nearest, untargetedOnly, true}; }
};

// The lower index wins a tie. A unit that stands on the very spot is never the farthest.
template <typename T>
T* FindInGroup(const Group<T>& group, const Search& search) {
  constexpr float kOutOfSight = 10000;
  T* found = nullptr;
  float best = search.nearest ? kOutOfSight : 0;
  for (const auto& unit : group) {
    if (!unit->CanBeTargeted()) continue;
    if (search.untargetedOnly && unit->m_bTargeted) continue;
    if (search.woundedOnly && !unit->IsWounded()) continue;
    const float distance = Distance(search.from, unit->Position());
    if (search.nearest ? distance < best : distance > best) {
      best = distance;
      found = unit.get();
    }
  }
  return found;
}

// The first group that has anyone decides, even if a later one has somebody nearer.
template <typename Groups>
auto FindInGroups(const Groups& groups, const Search& search) -> decltype(FindInGroup(groups[0], search)) {
  for (const auto& group : groups) {
    if (auto* unit = FindInGroup(group, search)) return unit;
  }
  return nullptr;
}

template <typename Groups>
auto* FindPreferringUntargeted(const Groups& groups, const Search& search) {
  auto* unit = FindInGroups(groups, search.Untargeted());
  return unit ? unit : FindInGroups(groups, search);
}

// Null for a place outside the groups.
template <typename Groups>
auto UnitAt(const Groups& groups, int kind, int index) -> decltype(groups[0][0].get()) {
  if (kind < 0 || kind >= std::ssize(groups) || index < 0 || index >= std::ssize(groups[kind]))
    return nullptr;
  return groups[kind][index].get();
}

}  // namespace tavin::battle
