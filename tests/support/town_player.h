// A player who knows the way around the town: lists, painting, buying and carrying, all by touch.
#pragma once

#include <vector>

#include "support/player.h"
#include "town/lists/views.h"
#include "town/planet/grid.h"

namespace tavin {

class PlanetSide;

inline constexpr int kEarthPenUID = 215;
inline constexpr int kOceanPenUID = 216;

class TownPlayer : public virtual Player {
 public:
  // A returning player's new game as `change` leaves it; every file of the town is saved afterwards.
  void PrepareTown(const std::function<void()>& change = {});

  PlanetSide& Planet();
  // Follows the camera.
  Vec2 PlaceOf(TilePos tile);
  // On the side on show.
  std::vector<TilePos> TilesWith(int uid);

  // The edit bar is unfolded first if need be.
  void TapBarButton(std::string_view frame);
  void OpenList(VIEW_STATE view);
  void CloseList() { Tap("ESC.png"); }
  // Scrolls the open list until that row is in sight, and gives its middle.
  Vec2 ScrollToRow(int row, float rowHeight = 176);
  void TapOK() { Tap("button_ok2.png"); }

  // Taps the item's row in its catalogue; whatever message follows is left to the caller.
  void Buy(int uid);
  // With the pen that is out: one stroke that touches down on just these tiles.
  void Paint(const std::vector<TilePos>& tiles);
  void PaintOpenTiles();

  void Carry(TilePos from, TilePos to) { Drag(PlaceOf(from), PlaceOf(to), 100); }
  void LongPress(TilePos tile) { Hold(PlaceOf(tile), 550); }
};

// For PrepareTown.
void SetBoundaryLevel(int level);
void PaintWholeSide(Side side);
void PutStack(int uid, int count, TilePos tile, Side side = kFrontSide);

}  // namespace tavin
