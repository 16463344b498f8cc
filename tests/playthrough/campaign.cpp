/*
 * Chooses the next battle from what earlier ones taught. Learn files each outcome as a setback, a
 * repeatable win, or both. Dares holds new stages up against the setbacks, while BestRepeat and
 * BestIncome draw only on the wins. Both sides scale old results by ArmyMight() at the moment of
 * asking, so the might handed to Learn has to be measured the same way.
 */
#include "playthrough/campaign.h"

#include <cmath>

#include "battle/boss/roster.h"
#include "battle/hud/rewards.h"
#include "core/arithmetic.h"
#include "core/progress.h"
#include "playthrough/estate.h"
#include "playthrough/quartermaster.h"

namespace tavin::bot {
namespace {

// A setback is forgotten once the army has grown by this much, or after so many other battles.
constexpr double kGrowthBeforeRetry = 1.12;
constexpr int kBattlesBeforeRetry = 30;
// A win that leaves less of the army than this is a warning against harder field dungeons.
constexpr double kCloseCall = 0.55;
// The way into a battle and back again.
constexpr double kSecondsAroundAFight = 12;

bool OpensLock(Target target) { return target.IsGate() || IsLandmark(target.uid); }

std::optional<Target> FirstUncleared(int uid, std::span<const bool> stages) {
  // Flags count from 0 and stages from 1: {true, true, false} gives stage 3. All true, or no flags
  // at all, gives nothing.
  const auto open = std::ranges::find(stages, false);
  if (open == stages.end()) return std::nullopt;
  return Target{uid, static_cast<int>(open - stages.begin()) + 1};
}

std::optional<Target> NextFieldStage(int uid) {
  // Cut to the dungeon's own stage count, so that flags past its last stage can't pass for
  // uncleared ones.
  return FirstUncleared(uid, std::span(g_bFieldDungeonClear[uid]).first(FieldStageCount(uid)));
}

battle::Stage FieldStage(Target target) {
  const int level = FindCatalogueRow(target.uid)->m_nEvolLevel;
  return {battle::FieldKind::kBoss, level, target.stage, target.uid, level};
}

// The hit points of all its bosses.
std::int64_t Toughness(Target target) {
  const KICon& row = *FindCatalogueRow(target.uid);
  const battle::Stage stage = FieldStage(target);
  const std::array uids{row.m_nBoss1UID, row.m_nBoss2UID, row.m_nBoss3UID};
  std::int64_t total = 0;
  // Counts and boss columns are paired by position, so the iterator must move on with every count.
  for (auto uid = uids.begin(); const int count : battle::SetBossNum(stage, kHeroSlots)) {
    const Human& boss = *FindHumanRow(*uid++);
    total += count * Grow(boss.m_llHP, boss.m_nHPGrowth, battle::BossLevel(stage));
  }
  return total;
}

}  // namespace

bool Campaign::Dares(Target target) const {
  const double might = ArmyMight();
  return std::ranges::none_of(m_setbacks, [&](const Memory& setback) {
    // A setback met with a might of 1000 stops counting at about 1120.
    if (might >= setback.armyMight * kGrowthBeforeRetry) return false;
    // Gates and landmarks are blocked only by a setback at that very stage; Toughness is kept for
    // comparing the other field dungeons.
    if (OpensLock(target) || OpensLock(setback.target)) return target == setback.target;
    return Toughness(target) >= Toughness(setback.target);
  });
}

std::optional<Target> Campaign::StageForLocks() const {
  const int level = g_nCurBoundaryLevel;
  std::vector stages{FirstUncleared(g_nNigrumDungeonID[level], g_bNigrumDungeonClear[level])};
  // Relies on the landmarks having consecutive uids. Those that don't stand on the planet yet are
  // left out.
  for (int uid = kVadivedavUID; level == kLastLevel && IsLandmark(uid); ++uid) {
    if (FindStack(uid)) stages.push_back(NextFieldStage(uid));
  }
  const auto found = std::ranges::find_if(stages, [&](const auto& stage) { return stage && Dares(*stage); });
  return found == stages.end() ? std::nullopt : *found;
}

std::optional<Target> Campaign::NewFieldStage() const {
  std::vector<Target> stages;
  for (const Place& place : StacksOn(kFrontSide)) {
    const KICon& row = *FindCatalogueRow(place.Stack().m_nUID);
    if (row.m_nKind != OBJ_KIND_FIELD_DUNGEON || row.m_nRewardMagicStone == 0) continue;
    if (const auto next = NextFieldStage(row.m_nUID)) stages.push_back(*next);
  }
  if (stages.empty()) return std::nullopt;
  const Target easiest = std::ranges::min(stages, {}, Toughness);
  // Setbacks bar everything at least as tough, so when the easiest is refused the others would be
  // too.
  return Dares(easiest) ? std::optional(easiest) : std::nullopt;
}

// A stronger army is through sooner and loses far fewer.
Income Campaign::IncomeFrom(const Memory& win, double armyMight) {
  const double hardship = win.armyMight / armyMight;
  // An army twice as strong as the one that won has a hardship of 0.5: it is charged 13% of the
  // old losses (12.5 rounded), and a 60-second fight counts as 30 plus the way there and back.
  const Resources losses = win.outcome.losses * std::lround(100 * std::pow(hardship, 3)) / 100;
  return {Less(battle::WinReward(FieldStage(win.target), battle::kGradeS), losses),
          win.outcome.fightSeconds * hardship + kSecondsAroundAFight};
}

std::optional<Target> Campaign::BestRepeat(Want want) const {
  const double might = ArmyMight();
  std::optional<Target> best;
  double bestRate = 0;
  for (const auto& [target, win] : m_fieldWins) {
    const Income income = IncomeFrom(win, might);
    // The win is remembered after its dungeon has been sold or combined away, so the planet is
    // asked again. A stage that loses resources is passed over even when experience is wanted.
    if (Total(income.amount) <= 0 || FindCatalogueRow(target.uid)->m_nPlacedCount == 0) continue;
    const std::int64_t gain = want == Want::kResources
                                  ? Total(income.amount)
                                  : battle::SoldierExp(FieldStage(target), battle::kGradeS, kWarrior);
    const double rate = static_cast<double>(gain) / income.seconds;
    if (rate <= bestRate) continue;
    best = target;
    bestRate = rate;
  }
  return best;
}

std::optional<Income> Campaign::BestIncome() const {
  const std::optional<Target> repeat = BestRepeat(Want::kResources);
  return repeat ? std::optional(IncomeFrom(m_fieldWins.at(*repeat), ArmyMight())) : std::nullopt;
}

void Campaign::Learn(Target target, double armyMight, const Outcome& outcome) {
  const Memory memory{target, armyMight, outcome, ++m_battles};
  // The setback of battle 10 is dropped when battle 40 is learned.
  std::erase_if(m_setbacks, [&](const Memory& old) { return m_battles - old.battle >= kBattlesBeforeRetry; });
  // A narrow win is kept twice: as a warning here, and below as a stage to repeat.
  if (!outcome.won || outcome.armyLeft < kCloseCall) m_setbacks.push_back(memory);
  // emplace wouldn't replace an old entry. Erasing first also takes a stage off the repeats once
  // it has been lost.
  m_fieldWins.erase(target);
  if (outcome.won && !target.IsGate()) m_fieldWins.emplace(target, memory);
}

}  // namespace tavin::bot
