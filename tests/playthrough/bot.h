// Plays the whole game, from an empty save folder to the ending's parade. It reads whatever it likes, but
// changes the game by touch alone and buys nothing in the store.
#pragma once

#include <cstdint>

#include "playthrough/builder.h"
#include "playthrough/campaign.h"
#include "playthrough/hands.h"
#include "playthrough/journal.h"

namespace tavin::bot {

class Bot {
 public:
  explicit Bot(WholePlayer& player) : m_player(player) {}

  // Throws when a touch goes wrong, or the ending hasn't come after that much game time.
  void PlayToTheEnd(double mostSeconds);

  const Journal& GetJournal() const { return m_journal; }

 private:
  void FollowTheGuide();
  void KeepHouse();
  void TakeNextStep();
  void Repeat(Campaign::Want want);

  void Undertake(const Project& project);
  void Attack(Target target, bool repeat = false);
  void JustWait();

  double Now();
  void KeepJournal();
  LevelEntry& Level() { return m_journal.levels[m_level]; }
  SaveCopy CopySaves() const;

  WholePlayer& m_player;
  Hands m_hands{m_player};
  Campaign m_campaign;
  int m_summons = 0;

  Journal m_journal;
  int m_level = 0;  // Follows g_nCurBoundaryLevel from step to step.
  // In seconds.
  double m_levelStart = 0;
  double m_waitingSince = 0;
  double m_lastLaunch = 0;
};

}  // namespace tavin::bot
