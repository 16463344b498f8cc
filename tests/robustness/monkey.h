// Does at random all that a player, the phone and the store can do, mostly to what is on show, and checks the
// game after every gesture. Whatever it finds wrong, it throws.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "robustness/audit.h"
#include "robustness/chance.h"
#include "support/player.h"

namespace tavin {

class Monkey {
 public:
  // The counts in a damaged game need not agree, nor stay as they are from one launch to the next.
  enum class Saves { kSound, kDamaged };

  // Takes over a running game.
  Monkey(Player& player, Chance& chance, Saves saves) : m_player(player), m_chance(chance), m_saves(saves) {}

  // An event is a finger landing, moving or lifting, a key, or a word from the phone or the store.
  void Play(int events);

 private:
  // Gestures.
  void Tap();
  void Hold();
  void Drag();
  void Pinch();
  void Fumble();
  void Idle();
  void Back();
  void Suspend();
  void AnswerAsJava();
  void Relaunch();
  void Escape();

  // Single events. A gesture may leave fingers down for the next ones to trip over.
  int Down(Vec2 at);
  void Move(int finger, Vec2 to);
  void Up(int finger);
  void LiftAll();
  void Record(std::string event);

  // Aiming.
  const Sighting* ChooseSighting(int buttonPercent);
  Vec2 PointOn(const Sighting* sighting);
  Vec2 DragTarget(const Sighting* source, Vec2 from);
  bool IsBehindAMessage(Vec2 point) const;

  void Check();
  [[noreturn]] void Fail(std::string_view reason);

  Driver& Game() { return m_player.Game(); }

  Player& m_player;
  Chance& m_chance;
  Saves m_saves;
  int m_events = 0;
  std::deque<std::string> m_recentEvents;
  std::vector<int> m_fingers;
  std::vector<Sighting> m_sightings;  // At the start of the gesture.
  std::optional<Holdings> m_beforeRelaunch;
};

}  // namespace tavin
