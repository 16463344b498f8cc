/*
 * Turns the recorded levels and battles into totals, a Markdown table and a plain log, and changes
 * nothing in the journal. Report() picks out the battles of one level at a time and hands them to
 * Row(). The closing line for the whole playthrough goes through Row() too, so it keeps the same
 * columns.
 */
#include "playthrough/journal.h"

#include "core/engine.h"

namespace tavin::bot {
namespace {

std::string Row(std::string_view name, const LevelEntry& level, const std::vector<BattleEntry>& battles) {
  std::vector<double> lengths;
  int repeats = 0, lost = 0;
  for (const BattleEntry& battle : battles) {
    lengths.push_back(battle.outcome.fightSeconds);
    repeats += battle.repeat;
    lost += !battle.outcome.won;
  }
  std::ranges::sort(lengths);
  // Needs the lengths sorted. The index rounds down and stays within the list for a percent below
  // 100: of ten fights, 50 gives index 5, the sixth shortest, and 90 gives index 9, the longest.
  // Without fights the result is 0.
  const auto percentile = [&](std::size_t percent) {
    return lengths.empty() ? 0 : lengths[lengths.size() * percent / 100];
  };
  return Format("| %s | %.0f | %d | %d | %d | %d | %.0f / %.0f / %.0f | %.1f | %.1f | %d | %d |\n", name,
                level.seconds / 60, level.purchases, battles.size(), repeats, lost, percentile(10),
                percentile(50), percentile(90), level.waitingSeconds / 60, level.longestWait / 60,
                level.soldierLevel, level.heroLevel);
}

}  // namespace

double Journal::Seconds() const {
  double seconds = 0;
  for (const LevelEntry& level : levels) seconds += level.seconds;
  return seconds;
}

double Journal::ShareLasting(double shortest, double longest) const {
  const auto count = std::ranges::count_if(battles, [&](const BattleEntry& battle) {
    return battle.outcome.fightSeconds >= shortest && battle.outcome.fightSeconds <= longest;
  });
  return static_cast<double>(count) / static_cast<double>(battles.size());
}

std::string Journal::Report() const {
  std::string report =
      "| level | minutes | purchases | battles | repeats | lost | fight, s (10 / 50 / 90 %) | waiting, min "
      "| longest wait | soldier level | hero level |\n|---|---|---|---|---|---|---|---|---|---|---|\n";
  LevelEntry all;
  for (int number = 0; const LevelEntry& level : levels) {
    std::vector<BattleEntry> fought = battles;
    // A battle belongs to the level that the planet had at the time, whichever dungeon it was
    // fought in.
    std::erase_if(fought, [&](const BattleEntry& battle) { return battle.level != number; });
    report += Row(std::to_string(number++), level, fought);

    all.seconds += level.seconds;
    all.purchases += level.purchases;
    all.waitingSeconds += level.waitingSeconds;
    // Waits don't add up here: the longest one of all levels stands. The two levels below are
    // overwritten each time, so the last entry's remain.
    all.longestWait = std::max(all.longestWait, level.longestWait);
    all.soldierLevel = level.soldierLevel;
    all.heroLevel = level.heroLevel;
  }
  // These percentiles are taken over all the battles together, not averaged from the rows above.
  return report + Row("all", all, battles);
}

std::string Journal::BattleLog() const {
  std::string log;
  for (const auto& [level, target, repeat, outcome, army, funds] : battles) {
    log += Format("level %d, %s %d stage %d: %s in %.0f s, left %.2f to %.2f, funds %d, %s\n", level,
                  repeat ? "repeat" : "dungeon", target.uid, target.stage, outcome.won ? "won" : "lost",
                  outcome.fightSeconds, outcome.armyLeft, outcome.enemyLeft, funds, army);
  }
  return log;
}

}  // namespace tavin::bot
