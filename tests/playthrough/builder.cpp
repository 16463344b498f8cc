#include "playthrough/builder.h"

#include <limits>

#include "core/progress.h"
#include "town/planet/lock_rules.h"

namespace tavin::bot {
namespace {

constexpr double kSecondsPerCopy = 5;
constexpr int kSpentPerAwakePoint = 1000;
constexpr int kAwakePointsPerPerson = 100;
// What the shop gives for one.
constexpr Resources kWorthOfAStone{100'000, 100'000, 100'000};

bool IsOpen(const KAcchievement& goal) {
  return goal.m_nKind != ACHIEVE_KIND_PLACE &&
         (goal.m_nRepeatLimit < 1 || goal.m_nDoneCount < goal.m_nRepeatLimit);
}

// One for each quest and secret that can be worked on.
std::vector<Project> OpenProjects() {
  std::vector<Project> projects;
  for (const std::span<const KAcchievement> goals :
       {std::span<KAcchievement>(g_pQuest), std::span<KAcchievement>(g_pSecret)}) {
    for (const KAcchievement& goal : goals) {
      const KICon* row = FindCatalogueRow(goal.m_nTargetUID, /*onlyUnlocked=*/true);
      if (!row || !IsOpen(goal) || row->m_nPlacedCount >= goal.m_nTargetCount) continue;
      projects.push_back({row, goal.m_nTargetCount - row->m_nPlacedCount, &goal});
    }
  }
  return projects;
}

bool IsCleared(int uid) {
  return std::ranges::all_of(std::span(g_bFieldDungeonClear[uid]).first(FieldStageCount(uid)),
                             std::identity{});
}

// What one more of them brings back in the long run, through every development that it goes on to.
Resources Worth(const KICon& row) {
  const auto quest = std::ranges::find(g_pQuest, row.m_nUID, &KAcchievement::m_nTargetUID);
  if (row.m_nEvolveUID == 0 || quest == g_pQuest.end()) return {};
  const Resources refund = PriceOf(row) * quest->m_nRewardMultiplier;
  return Plus(refund, Worth(*FindCatalogueRow(row.m_nEvolveUID))) / quest->m_nTargetCount;
}

// Dungeons that still have stones to give go last; otherwise the cheapest goes first.
void MakeRoom(Hands& hands, int keptUid) {
  std::vector<Place> stacks = StacksOn(kFrontSide);
  std::erase_if(stacks, [&](const Place& place) {
    const int uid = place.Stack().m_nUID;
    return uid == keptUid || FindCatalogueRow(uid)->m_nKind == OBJ_KIND_NIGRUM_GATE;
  });
  hands.Sell(std::ranges::min(stacks, {}, [](const Place& place) {
    const KICon& row = *FindCatalogueRow(place.Stack().m_nUID);
    return std::pair(row.m_nRewardMagicStone > 0 && !IsCleared(row.m_nUID), Total(PriceOf(row)));
  }));
}

// A stack that develops may meet one of its new kind, and that may develop in turn.
void StackUp(Hands& hands, const KICon& row) {
  if (const std::vector<Place> stacks = StacksOf(row.m_nUID); stacks.size() > 1) {
    hands.Combine(stacks[1], stacks[0]);
    if (const KICon* next = FindCatalogueRow(row.m_nEvolveUID)) StackUp(hands, *next);
  }
}

}  // namespace

Resources Project::NetCost() const {
  switch (goal ? goal->m_nKind : ACHIEVE_KIND_NONE) {
    case ACHIEVE_KIND_EVOLVE: return Less(Outlay(), Worth(*row) * copies);
    case ACHIEVE_KIND_COMBINE: return Less(Outlay(), PriceOf(*row) * goal->m_nRewardMultiplier);
    case ACHIEVE_KIND_MAGIC_STONE: return Less(Outlay(), kWorthOfAStone);
    default: return Outlay();
  }
}

std::int64_t AwakePointsMissing() {
  if (g_nCurBoundaryLevel >= kLastLevel) return 0;
  constexpr int kHardest = kLocksOfAKind - 1;
  const std::int64_t needed =
      std::max(LockThreshold({kResourceLock, kHardest}, g_nCurBoundaryLevel),
               LockThreshold({kHumanLock, kHardest}, g_nCurBoundaryLevel) * kAwakePointsPerPerson);
  return std::max<std::int64_t>(needed - g_llTOTALAWAKEPOINT, 0);
}

std::optional<Project> ProjectForLocks(const Income& income) {
  for (int uid = kVadivedavUID; g_nCurBoundaryLevel == kLastLevel && IsLandmark(uid); ++uid) {
    if (const KICon* row = FindCatalogueRow(uid); row->m_nPlacedCount == 0) return Project{row};
  }
  const auto missing = static_cast<double>(AwakePointsMissing());
  if (missing == 0) return std::nullopt;

  // As if the rest of the way were made of projects like this one.
  return std::ranges::min(OpenProjects(), {}, [&](const Project& project) {
    const double gain = static_cast<double>(Total(project.Outlay())) / kSpentPerAwakePoint;
    const double each = project.copies * kSecondsPerCopy + income.SecondsFor(project.NetCost());
    return income.SecondsFor(Less(project.Outlay(), Funds())) + std::max(missing / gain, 1.0) * each;
  });
}

std::optional<Project> ProjectForProfit() {
  for (const Project& project : OpenProjects()) {
    // A stone is no use to somebody who would be left without the means to go on.
    const bool paysStone = project.goal->m_nKind == ACHIEVE_KIND_MAGIC_STONE;
    if (Total(project.NetCost()) < 0 && CanAfford(project.Outlay() * (paysStone ? 4 : 1))) return project;
  }
  return std::nullopt;
}

std::optional<Project> ProjectForNewDungeon() {
  std::vector<Project> projects;
  for (const Project& project : OpenProjects()) {
    if (project.goal->m_nKind != ACHIEVE_KIND_EVOLVE) continue;
    const KICon& next = *FindCatalogueRow(project.row->m_nEvolveUID);
    if (!next.m_bUnlocked) projects.push_back(project);
  }
  if (projects.empty()) return std::nullopt;
  return std::ranges::min(projects, {}, [](const Project& project) { return Total(PriceOf(*project.row)); });
}

void Build(Hands& hands, const Project& project) {
  const KICon& row = *project.row;
  const Side side = IsLandmark(row.m_nUID) ? kBackSide : kFrontSide;
  for (int copy = 0; copy < project.copies; ++copy) {
    if (side == kFrontSide && FreeTiles(side) == 0) MakeRoom(hands, row.m_nUID);
    hands.Buy(row, side);
    StackUp(hands, row);
  }
}

}  // namespace tavin::bot
