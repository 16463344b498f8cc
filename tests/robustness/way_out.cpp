/*
 * Gets from any scene to a working map in at most 80 moves, looking afresh at the game before
 * each. Outside the town a move taps the most pressing exit on show, or waits when there is none.
 * In town MoveInTown deals with a message first, then an open list, then a pen just bought, and
 * last opens a list to prove that the buttons work. WayOut carries over between moves what has
 * been opened and bought.
 */
#include "robustness/way_out.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "core/flow.h"
#include "core/messages.h"
#include "core/progress.h"
#include "town/planet/planet_side.h"

namespace tavin {
namespace {

constexpr int kMostMoves = 80;
constexpr int kPause = 500;
constexpr float kRowHeight = 176;

// The buttons that lead on, the most pressing first.
using Exits = std::span<const std::string_view>;
// No comes before OK, so a question that offers both is refused.
constexpr auto kMessageExits =
    std::to_array<std::string_view>({"button_no2.png", "ESC2.png", "button_ok2.png"});
constexpr auto kListExits =
    std::to_array<std::string_view>({"ESC.png", "name_1.png", "buy_button_fighter.png"});
constexpr auto kListOpeners = std::to_array<std::string_view>({"up.png", "list.png", "inven.png"});
constexpr auto kBattleExits = std::to_array<std::string_view>({"ESC2.png", "button_ok2.png", "exit.png"});
constexpr auto kScreenExits = std::to_array<std::string_view>(
    {"button_no2.png", "button_ok2.png", "button_home50.png", "home_main50.png", "shop.png", "Left_a.png",
     "terms_button_o.png", "Start_half.png", "Next50.png", "homebtn50.png"});

class WayOut {
 public:
  explicit WayOut(Player& player) : m_player(player) {}

  // True once the map has been shown to work.
  bool Move() {
    if (IsInTown(m_player)) return MoveInTown(m_player.LayerOf<PlanetSide>());
    if (!TapFirst(IsInBattle(m_player) ? Exits(kBattleExits) : Exits(kScreenExits))) m_player.Wait(kPause);
    return false;
  }

 private:
  bool MoveInTown(PlanetSide& side) {
    if (g_nCurrentMSG != GAME_MSG_NONE) {
      TapFirst(kMessageExits);
    } else if (const TableView* table = side.Lists().CurrentTable()) {
      // A list with no exit on show is one that the tutorial holds open.
      if (!TapFirst(kListExits)) BuyWhatTheGuideAsks(*table);
    } else if (std::exchange(m_boughtAPen, false)) {
      // The exchange clears the flag, so a purchase is followed by one drag. If the tile is still
      // unpainted, the next moves open the list and buy again.
      const Vec2 pen = side.ToScreen().Apply(side.GetPen().Position());
      m_player.Drag(pen, pen + Vec2{100, -100});
    } else if ((!g_bPickTileTutorial && !g_bBackSide) || !m_openedAList) {
      // While the paint step is pending on the front, one opened list is not enough. Otherwise the
      // flag, once true, stays so while the list is closed again, and the next move can reach the
      // last branch.
      TapFirst(kListOpeners);
      m_openedAList = side.Lists().IsOpen();
    } else {
      // Reached with no message or list open and a list opened before. In any other state the move
      // does nothing and the next one looks again.
      return g_nGameState == GAME_STATE_MAP || g_nGameState == GAME_STATE_PLACING ||
             g_nGameState == GAME_STATE_PAINTING;
    }
    return false;
  }

  // A list that can't be closed waits for a brownie or a pen to be bought, at its top. The two pens take
  // turns, since neither paints over its own ground.
  void BuyWhatTheGuideAsks(const TableView& table) {
    // Dragging down by the height of the whole content reaches the top from wherever the list was
    // scrolled.
    const Rect page = table.ToScreen().Apply(Rect{{}, table.ContentSize()});
    m_player.Drag(page.Center(), page.Center() - Vec2{0, table.Content().Height()}, 50);
    if (g_nGameState == GAME_STATE_NATURAL_LIST) {
      // The middle of the first row, 88 below the top, then of the second, 264 below, then the
      // first again.
      const Vec2 row{table.Width() / 2, table.Height() - (m_pensTried++ % 2 + 0.5) * kRowHeight};
      m_player.Tap(table.ToScreen().Apply(row));
      m_boughtAPen = true;
    }
    for (const Rect& button : m_player.FindAll("buybutton.png")) m_player.Tap(button.Center());
  }

  bool TapFirst(Exits exits) {
    const std::vector<Sighting> sightings = m_player.OnScreen();
    // The order of the names decides, not that of the sightings. A picture that isn't a button
    // doesn't count.
    for (const std::string_view exit : exits) {
      const auto button = std::ranges::find_if(sightings, [exit](const Sighting& sighting) {
        return sighting.isButton && sighting.frame == exit;
      });
      if (button == sightings.end()) continue;
      m_player.Tap(button->box.Center());
      return true;
    }
    return false;
  }

  Player& m_player;
  bool m_openedAList = false;
  bool m_boughtAPen = false;
  int m_pensTried = 0;
};

}  // namespace

bool IsInTown(Player& player) {
  return player.SceneName() == "KMainStage" || player.SceneName() == "KBackSide";
}

bool IsInBattle(Player& player) {
  return player.SceneName() == "KDungeon" || player.SceneName() == "KBossMobField";
}

void FindWayToMap(Player& player) {
  // The shop rightly waits for an answer, and a store gives one in the end.
  player.Game().AnswerPurchase(false);
  WayOut way(player);
  for (int move = 0; move < kMostMoves; ++move) {
    // A move made during a transition would be judged by a scene on its way out.
    player.WaitUntil([&] { return !player.Game().InTransition(); });
    if (way.Move()) return;
  }
  player.Fail("there is no way back to the map");
}

}  // namespace tavin
