#include "playthrough/fight.h"

namespace tavin::bot {
namespace {

// A fight that the army can't win goes on until the player leaves, so the bot retreats: once the enemy's hit
// points have stopped falling, or when healers on both sides keep it going for ever.
constexpr std::int64_t kHopeMilliseconds = 30'000;
constexpr std::int64_t kPatienceMilliseconds = 300'000;

double Share(std::int64_t part, std::int64_t whole) {
  return std::clamp(static_cast<double>(part) / static_cast<double>(whole), 0.0, 1.0);
}

}  // namespace

Outcome Fight(BattlePlayer& player, bool firingSkills) {
  player.WaitForFight();
  const battle::KDungeonHUD& hud = player.Hud();
  const battle::Army& army = player.Field().Allies();
  const battle::EnemySide& enemies = player.Field().Enemies();
  const std::vector<battle::Ally*> mustered = army.Everyone();  // Summoned creatures come later.
  const std::int64_t enemyHP = enemies.TotalHP();
  const std::int64_t start = player.Game().UnixMilliseconds();
  std::int64_t lowestHP = enemyHP;
  std::int64_t lastBlow = start;

  player.WaitUntil(
      [&, &skills = player.Hud().Skills()] {
        for (int slot = 0; firingSkills && slot < kHeroSlots; ++slot) {
          if (skills.IsReady(slot)) player.FireSkill(slot);
        }
        const std::int64_t now = player.Game().UnixMilliseconds();
        if (enemies.TotalHP() < lowestHP) {
          lowestHP = enemies.TotalHP();
          lastBlow = now;
        }
        return !hud.IsFighting() || now - lastBlow > kHopeMilliseconds || now - start > kPatienceMilliseconds;
      },
      BattlePlayer::kLongestBattle);

  Outcome outcome;
  outcome.fightSeconds = static_cast<double>(player.Game().UnixMilliseconds() - start) / 1000;
  if (hud.IsFighting()) player.Tap("exit.png");
  outcome.won = !hud.IsFighting() && player.FightToResult();
  outcome.armyLeft = 1 - Share(std::ranges::count_if(mustered, &battle::Ally::IsDead), std::ssize(mustered));
  outcome.enemyLeft = Share(enemies.TotalHP(), enemyHP);
  for (int kind = 0; kind < kSoldierKinds; ++kind) {
    outcome.losses = Plus(outcome.losses, SoldierPrice(SoldierRow(kind)) * army.DeathNum(kind));
  }
  return outcome;
}

}  // namespace tavin::bot
