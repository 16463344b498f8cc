/*
 * Plays the game from its first run to the ending level, choosing each move from the state of the
 * town. PlayToTheEnd goes through the guide once and then loops: clear the screen, bring the
 * journal up to date, take one step. A step opens locks, or else keeps house and then builds,
 * fights or waits. The outcome of each battle goes back to m_campaign, which later choices draw
 * on. Times are in seconds of the game's own clock.
 */
#include "playthrough/bot.h"

#include <stdexcept>

#include "playthrough/fight.h"
#include "playthrough/quartermaster.h"
#include "town/hud/resource_bar.h"
#include "town/lists/hiring.h"
#include "town/planet/lock_rules.h"

namespace tavin::bot {
namespace {

constexpr double kSittingSeconds = 40 * 60;
constexpr int kWaitMilliseconds = 10'000;

}  // namespace

void Bot::PlayToTheEnd(double mostSeconds) {
  const double start = m_levelStart = m_lastLaunch = static_cast<double>(m_player.Options().startTime) / 1000;
  m_hands.StartFirstRun();
  FollowTheGuide();
  for (;;) {
    m_hands.ClearScreen();
    // Must come before the check below, as it is what brings m_level up to the level the game has
    // reached.
    KeepJournal();
    if (m_level == kEndingLevel) break;
    if (Now() - start > mostSeconds) throw std::runtime_error(Format("stuck at level %d", m_level));
    TakeNextStep();
  }
  m_hands.WatchEnding();
}

// The guide's last two steps, summoning and equipping, come with the tenth magic stone.
void Bot::FollowTheGuide() {
  const KICon& residence = g_pKICON.front();
  m_hands.PaintOpenTiles(kFrontSide);
  m_hands.TapResources();
  m_hands.HireBrownie(g_pKHumanICON[kFirstBrownieRow]);
  m_hands.Recruit(kWarrior);
  Undertake({&residence});
  Attack({residence.m_nUID, 1});
  m_hands.ChoosePet(kDragonLine);
  Undertake({&residence});
}

// Relies on some side still having locks, as SideWithLocks is read without a check.
void Bot::KeepHouse() {
  if (Now() - m_lastLaunch > kSittingSeconds) {
    m_hands.QuitAndRelaunch();
    m_lastLaunch = Now();
    ++m_journal.relaunches;
  }
  const Side side = *SideWithLocks();
  if (!FindStack(g_nNigrumDungeonID[m_level])) m_hands.PaintOpenTiles(side);
  ArrangeHeroes(m_hands);
  SpendStones(m_hands, m_summons);
  HireBrownies(m_hands);
  RecruitTroops(m_hands);
  // Taken once a level, after the first round of housekeeping there, so later rounds leave it
  // alone.
  if (Level().onEntering.empty()) Level().onEntering = CopySaves();
}

// Takes the first choice that applies, so the order is the strategy: locks, bargains, stages that
// locks ask for, projects that locks ask for, new stages, a new dungeon, and last a repeat or a
// wait. A new stage is tried only with full ranks.
void Bot::TakeNextStep() {
  // Locks only open while their side is on show.
  if (std::ranges::any_of(kAllLocks, MayOpen)) return m_hands.ShowLocks(*SideWithLocks());
  KeepHouse();

  const bool ranksFull = TroopCount() == kMaxTroops;
  if (const auto bargain = ProjectForProfit()) return Undertake(*bargain);
  if (const auto stage = m_campaign.StageForLocks(); stage && ranksFull) return Attack(*stage);

  // The price of the next dungeon is kept back, since dungeons are where the resources come from.
  const std::optional<Project> dungeon = ProjectForNewDungeon();
  const bool wantsDungeon = dungeon && m_campaign.Dares(dungeon->row->m_nEvolveUID);
  // Empty when no dungeon is wanted or dared, so that nothing is kept back from the goal.
  const Resources reserve = wantsDungeon ? dungeon->Outlay() : Resources{};
  const std::optional<Project> goal = ProjectForLocks(m_campaign.BestIncome().value_or(Income{Production()}));
  if (goal && CanAfford(Plus(goal->Outlay(), reserve))) return Undertake(*goal);

  // What is missing is resources or experience. New stages give both, and magic stones too.
  if (const auto stage = m_campaign.NewFieldStage(); stage && ranksFull) return Attack(*stage);
  if (wantsDungeon && CanAfford(reserve)) return Undertake(*dungeon);
  Repeat(goal || wantsDungeon || !ranksFull ? Campaign::Want::kResources : Campaign::Want::kExperience);
}

// Brownies stop working during a battle, so for resources it has to pay better than they do.
void Bot::Repeat(Campaign::Want want) {
  const std::optional<Target> stage = m_campaign.BestRepeat(want);
  if (!stage || TroopCount() == 0) return JustWait();
  const Resources basket = PriceOf(g_pKICON.front());
  const bool browniesWin =
      Income{Production()}.SecondsFor(basket) < m_campaign.BestIncome()->SecondsFor(basket);
  if (want == Campaign::Want::kResources && browniesWin) return JustWait();
  Attack(*stage, /*repeat=*/true);
}

void Bot::Undertake(const Project& project) {
  Build(m_hands, project);
  Level().purchases += project.copies;
  m_waitingSince = Now();
}

void Bot::Attack(Target target, bool repeat) {
  // Each fresh attempt at the gate's last stage replaces the copy, so it shows the saves just
  // before the latest one.
  if (target.IsGate() && target.stage == kNigrumStages && !repeat) Level().beforeLastStage = CopySaves();
  // Measured before the fight, so that the campaign learns what strength led to the outcome,
  // whatever the losses.
  const double might = ArmyMight();
  m_hands.EnterStage(FindStack(target.uid).value(), target.stage);
  const Outcome outcome = Fight(m_player);
  m_player.GoHome();
  m_campaign.Learn(target, might, outcome);
  m_journal.battles.push_back({m_level, target, repeat, outcome, DescribeArmy(), Total(Funds())});
  m_waitingSince = Now();
}

// Only building and fighting end a wait; hiring and recruiting in between don't.
void Bot::JustWait() {
  // Each call adds 10 seconds. The longest wait is measured from m_waitingSince, so waits in a row
  // count as one.
  m_player.Wait(kWaitMilliseconds);
  Level().waitingSeconds += kWaitMilliseconds / 1000.0;
  Level().longestWait = std::max(Level().longestWait, Now() - m_waitingSince);
}

double Bot::Now() { return static_cast<double>(m_player.Game().UnixMilliseconds()) / 1000; }

// The figures go to the level that m_level still names; only then does it change, and the level's
// clock restarts if the game has moved on. At least one hero is needed, as the maximum of an empty
// range is undefined.
void Bot::KeepJournal() {
  Level().seconds = Now() - m_levelStart;
  Level().soldierLevel = SoldierRow(kWarrior).m_nLevel;
  Level().heroLevel = std::ranges::max(std::span(g_pKHERO).first(g_nHeroNum), {}, &Human::m_nLevel).m_nLevel;
  if (std::exchange(m_level, g_nCurBoundaryLevel) != g_nCurBoundaryLevel) m_levelStart = Now();
}

// Maps each file name to its content, and throws if a file can't be read.
SaveCopy Bot::CopySaves() const {
  SaveCopy copy;
  for (const auto& entry : std::filesystem::directory_iterator(m_player.SaveDir())) {
    const std::string name = entry.path().filename();
    copy[name] = m_player.ReadSave(name).value();
  }
  return copy;
}

}  // namespace tavin::bot
