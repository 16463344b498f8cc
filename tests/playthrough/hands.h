// Everything the bot can do, as touches at a person's pace. Hands decide nothing, and throw when a touch
// doesn't have the effect that it should.
//
// Each errand starts from the bare planet or an open list, and finds its own way to the page it needs.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "playthrough/estate.h"
#include "support/battle_player.h"
#include "support/town_player.h"

namespace tavin::bot {

class WholePlayer : public TownPlayer, public BattlePlayer {};

class Hands {
 public:
  explicit Hands(WholePlayer& player) : m_player(player) {}

  // Coming and going.
  void StartFirstRun();
  void QuitAndRelaunch();
  void WatchEnding();
  void TurnTo(Side side);
  // A side looks at its locks when it comes into view, but not when the game is launched on it.
  void ShowLocks(Side side);
  // Closes every message and list, and waits for the locks that are opening.
  void ClearScreen();

  // The planet.
  void PaintOpenTiles(Side side);
  void TapResources();
  void Buy(const KICon& row, Side side);
  void Combine(Place from, Place onto);
  void Sell(Place place);
  // Ends with the battle's scene on show.
  void EnterStage(Place dungeon, int stage);

  // People. Heroes are named by their index in g_pKHERO.
  void HireBrownie(const Human& row);
  void Recruit(SoldierKind kind);
  void ChoosePet(PetLine line);
  void EquipHero(int slot, int hero);
  void Synthesize(int slot);
  void SellHero(int hero);
  void SummonHero() { Summon("tab_champ.png", "button_summon_champ.png"); }
  void SummonBrownie() { Summon("tab_brauni.png", "button_summon_brauni.png"); }

 private:
  PlanetSide& Planet() { return m_player.Planet(); }
  void Tap(Vec2 at);
  void Tap(std::string_view name);
  void DismissMessages();
  void CloseList();
  void Press(std::string_view barButton);

  void OpenList(VIEW_STATE view);
  // The pictures of that name in a row of the open list.
  std::vector<Rect> FindInRow(std::string_view name, int row, int rows);
  void PickFromList(const KICon& row);
  void TapHero(int hero);
  void TapSlot(int slot);
  void VisitShop(const std::function<void()>& errand);
  void Summon(std::string_view tab, std::string_view button);

  // A point at which a finger takes up this stack and not a neighbour that overlaps it.
  Vec2 GripOn(Place place);
  void OpenMenuOf(Place place);

  WholePlayer& m_player;
};

}  // namespace tavin::bot
