/*
 * Measures quests and secrets against the planet, pays those that are reached and returns what to
 * announce. Each check walks its table, refreshes a goal's gauge from the largest matching stack
 * or the placed count, and on completion rewards it by its kind. An evolving or magic stone quest
 * can turn its stack into a single object, so goals later in the same pass already see the changed
 * field.
 */
#include "town/hud/quests.h"

#include <algorithm>
#include <utility>

#include "core/arithmetic.h"
#include "core/catalogue.h"
#include "core/engine.h"
#include "core/saves.h"
#include "town/hud/texts.h"

namespace tavin {
namespace {

FoundStack FindStackFor(const KAcchievement& goal) {
  return FindMaxBuildingInField(goal.m_nTargetUID, goal.m_nTargetCount);
}

void SetProgress(KAcchievement& goal, int reached) {
  // Three of 4 gives 75, and 6 of 4 gives 150, since nothing limits it to 100. A target of 0 or
  // less gives 0 rather than a division by zero.
  goal.m_fProgress = goal.m_nTargetCount > 0
                         ? static_cast<float>(reached) / static_cast<float>(goal.m_nTargetCount) * 100
                         : 0;
  goal.m_nState = reached > 0 ? ACHIEVE_STATE_STARTED : ACHIEVE_STATE_NONE;
}

// After a completion the gauge moves on to the next stack, unless there is no next time.
void StartOver(KAcchievement& goal, int reached) {
  SetProgress(goal, reached);
  // Has to follow SetProgress, which overwrites the state from the count alone.
  if (goal.m_nRepeatLimit == 1) goal.m_nState = ACHIEVE_STATE_DONE;
}

void Pay(const KAcchievement& goal, const KICon& target, Accomplishment& done) {
  done.listsZeros = goal.m_nRewardMultiplier <= 0;
  // A multiplier of 2 pays twice the target's price. Without a multiplier the goal's own amounts
  // are paid, and zeros are listed too.
  done.reward = done.listsZeros ? PriceOf(goal) : PriceOf(target) * goal.m_nRewardMultiplier;
  Earn(done.reward);
}

// The whole stack becomes one object of the row `into`.
void Collapse(KObject& stack, KICon& from, KICon& into) {
  // The count is read before the stack is overwritten. Both rows may be the same: with 10 placed
  // and a stack of 4, the row ends at 10 - 4 + 1 = 7.
  from.m_nPlacedCount = SaturatingSub(from.m_nPlacedCount, stack.m_nCount);
  into.m_nPlacedCount = SaturatingAdd(into.m_nPlacedCount, 1);
  stack = {.m_nUID = into.m_nUID, .m_nCount = 1, .m_nKind = into.m_nKind};
  SaveTileOBJFile();
  SaveHouse();
}

void SetNextAccomplishRate(KAcchievement& quest, int nextUid) {
  StartOver(quest, FindStackFor(quest).count);
  const auto next = std::ranges::find(g_pQuest, nextUid, &KAcchievement::m_nTargetUID);
  // The new object may count towards the quest for its own kind, so that gauge moves too;
  // completion isn't tested here.
  if (next != g_pQuest.end()) SetProgress(*next, FindStackFor(*next).count);
}

void CheckNextQuest(KAcchievement& quest, KICon& target, KObject& stack) {
  if (target.m_nEvolveChain <= 0 || target.m_nEvolLevel <= 0 || target.m_nEvolveUID <= 0) return;
  // If the catalogue lacks the next row, the stack stays as it is, but the gauges are still
  // refreshed.
  if (KICon* next = FindCatalogueRow(target.m_nEvolveUID)) {
    next->m_bUnlocked = true;
    Collapse(stack, target, *next);
  }
  SetNextAccomplishRate(quest, target.m_nEvolveUID);
}

Accomplishment SetQuestReward(KAcchievement& quest, KICon& target, KObject& stack) {
  Accomplishment done{.text = Format(town_text::kDevelopedPattern, quest.m_strName, town_text::kDeveloped)};
  Pay(quest, target, done);
  if (quest.m_nRewardMultiplier > 0) CheckNextQuest(quest, target, stack);
  return done;
}

Accomplishment SetQuestMagicStoneReward(KAcchievement& quest, KICon& target, KObject& stack) {
  AddMagicStones(1);
  SaveMagic();
  Collapse(stack, target, target);
  StartOver(quest, FindStackFor(quest).count);
  return {.text = Format("%s %s", quest.m_strName, town_text::kCompletedForStone), .magicStone = true};
}

// A placing quest has no stack, and its announcement is all its reward.
Accomplishment QuestAccomplishMSG(KAcchievement& quest, KICon& target, KObject* stack) {
  quest.m_nDoneCount = SaturatingAdd(quest.m_nDoneCount, 1);
  // The stack can't be null here: CheckQuestCombine asks for a count of at least 1, and a search
  // that finds one also returns its stack.
  if (quest.m_nKind == ACHIEVE_KIND_EVOLVE) return SetQuestReward(quest, target, *stack);
  if (quest.m_nKind == ACHIEVE_KIND_MAGIC_STONE) return SetQuestMagicStoneReward(quest, target, *stack);
  return {.text = Format("%s %s", quest.m_strName, town_text::kCompleted)};
}

Accomplishment SecretAccomplishMSG(KAcchievement& secret, const KICon& target) {
  Accomplishment done{GAME_MSG_SECRET_DONE, Format("%s %s", secret.m_strName, town_text::kCompleted)};
  Pay(secret, target, done);
  secret.m_nDoneCount = SaturatingAdd(secret.m_nDoneCount, 1);
  const int goal = secret.m_nTargetCount;
  // The goal is also the upper bound, which leaves out the stack that has just completed it. For a
  // goal of 5 and stacks of 5, 3 and 8, the gauge restarts from 3, at 60.
  StartOver(secret, FindMaxBuildingInField(secret.m_nTargetUID, goal, goal).count);
  return done;
}

bool IsOpen(const KAcchievement& quest) {
  // A limit below 1 means the quest may be repeated without end.
  if (quest.m_nRepeatLimit >= 1 && quest.m_nDoneCount >= quest.m_nRepeatLimit) return false;
  if (quest.m_nKind == ACHIEVE_KIND_PLACE) return quest.m_nState != ACHIEVE_STATE_DONE;
  return quest.m_nKind == ACHIEVE_KIND_EVOLVE || quest.m_nKind == ACHIEVE_KIND_MAGIC_STONE;
}

std::optional<Accomplishment> CheckQuestCombine(KAcchievement& quest) {
  KICon* target = FindCatalogueRow(quest.m_nTargetUID);
  if (quest.m_nTargetCount < 1 || !target) return std::nullopt;
  const bool countsPlaced = quest.m_nKind == ACHIEVE_KIND_PLACE;
  const FoundStack found = countsPlaced ? FoundStack{target->m_nPlacedCount} : FindStackFor(quest);
  SetProgress(quest, found.count);
  // SetProgress may have marked it as started; a placing quest keeps only its gauge.
  if (countsPlaced) quest.m_nState = ACHIEVE_STATE_NONE;
  if (found.count < quest.m_nTargetCount) return std::nullopt;
  return QuestAccomplishMSG(quest, *target, found.stack);
}

std::optional<Accomplishment> CheckSecretCombine(KAcchievement& secret, Side sideOnShow) {
  const KICon* target = FindCatalogueRow(secret.m_nTargetUID, sideOnShow == kBackSide);
  if (secret.m_nTargetCount < 1 || !target) return std::nullopt;
  const int reached = FindStackFor(secret).count;
  SetProgress(secret, reached);
  // A stack that jumps past the count keeps the secret.
  if (reached != secret.m_nTargetCount) return std::nullopt;
  return SecretAccomplishMSG(secret, *target);
}

}  // namespace

FoundStack FindMaxBuildingInField(int uid, int countBelow, std::optional<int> stackBelow) {
  FoundStack best;
  for (KObject& stack : g_pKOBJ) {
    // A stack whose m_nPrevCount is already at the bound is passed over: 5 there no longer serves
    // a target of 5.
    if (stack.m_nUID != uid || stack.m_nPrevCount >= countBelow) continue;
    // Of equally large stacks the first is kept. When nothing matches, the result stays as
    // FoundStack starts out.
    if (stack.m_nCount > best.count && (!stackBelow || stack.m_nCount < *stackBelow))
      best = {stack.m_nCount, &stack};
  }
  return best;
}

std::optional<Accomplishment> CheckQuestAchievement() {
  std::optional<Accomplishment> last;
  for (KAcchievement& quest : g_pQuest) {
    if (!IsOpen(quest)) continue;
    // Every completed quest is paid, but only the last one is announced.
    if (auto done = CheckQuestCombine(quest)) last = std::move(done);
  }
  if (last) SaveResourcefile();
  // Saved even when nothing was completed, because the gauges may have moved.
  SaveQuestFile();
  return last;
}

std::optional<Accomplishment> CheckSecretAchievement(int uid, Side sideOnShow) {
  std::optional<Accomplishment> last;
  for (KAcchievement& secret : g_pSecret) {
    if (secret.m_nState == ACHIEVE_STATE_DONE || secret.m_nKind != ACHIEVE_KIND_COMBINE) continue;
    if (secret.m_nTargetUID != uid) continue;
    if (auto done = CheckSecretCombine(secret, sideOnShow)) last = std::move(done);
  }
  SaveSecretFile();
  SaveResourcefile();
  return last;
}

}  // namespace tavin
