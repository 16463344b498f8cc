// The rules of the planet's grid: the disc, the open square, the gates' places and where new things go.
#pragma once

#include <optional>

#include "core/planet.h"
#include "engine/geometry.h"

namespace tavin {

// x counts columns from the left, y rows from the bottom.
struct TilePos {
  int x = 0, y = 0;
  bool operator==(const TilePos&) const = default;
};

inline constexpr int kTileSize = 40;

inline KTile& TileAt(TilePos at, Side side) { return TileAt(at.x, at.y, side); }
inline KObject& ObjectAt(TilePos at, Side side) { return ObjectAt(at.x, at.y, side); }

// 332 of the 400 places. The others are never shown or used, whatever their records say.
bool IsOnDisc(TilePos at);

// The first disc tile that passes the test, column by column from the bottom left.
template <typename Test>
std::optional<TilePos> FindOnDisc(const Test& test) {
  for (int x = 0; x < kGridSize; ++x) {
    for (int y = 0; y < kGridSize; ++y) {
      if (IsOnDisc({x, y}) && test(TilePos{x, y})) return TilePos{x, y};
    }
  }
  return std::nullopt;
}

template <typename Visitor>
void ForEachOnDisc(const Visitor& visit) {
  FindOnDisc([&](TilePos at) {
    visit(at);
    return false;
  });
}

// In the side layer's space.
engine::Vec2 TileCenter(TilePos at);
engine::Rect TileBox(TilePos at);

// How many tiles the open square reaches from the middle of the grid.
int BoundaryScope(Side side, int level);

// Opens and locks the side's tiles for the current boundary level, and fixes the place of that level's gate.
void OpenBoundary(Side side);

// The boundary level whose gate belongs on this tile, if it is one of the side's.
std::optional<int> CheckDungeonArea(TilePos at, Side side);

// Open, painted and not kept for a gate.
bool CanBuildOn(TilePos at, Side side);

// Where a bought item goes: searches on from `start`, then back from it, then everywhere else.
std::optional<TilePos> FindFreeTile(TilePos start, Side side);

}  // namespace tavin
