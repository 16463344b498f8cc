/*
 * Decides which tiles are open, where each gate belongs and where a bought item can stand.
 * OpenBoundary turns the boundary level into an open square, writes the state of each disc tile
 * and then fixes the gate's place, which relies on those states. The building rules read the same
 * states and places, so they hold only once the side's boundary has been opened.
 */
#include "town/planet/grid.h"

#include <algorithm>

#include "core/engine.h"
#include "core/progress.h"
#include "core/random.h"

namespace tavin {
namespace {

// Both ends count: {6, 13} holds 8 columns.
struct Span {
  int first, last;
  constexpr bool Holds(int value) const { return value >= first && value <= last; }
};

// The columns of each row. The disc is a little lopsided, and saved planets depend on its shape.
constexpr std::array<Span, kGridSize> kDiscRows{{
    {6, 13}, {4, 15}, {3, 17}, {2, 17}, {1, 18}, {1, 18}, {0, 19}, {0, 19}, {0, 19}, {0, 19},
    {0, 19}, {0, 19}, {0, 19}, {0, 19}, {0, 18}, {1, 17}, {2, 16}, {3, 16}, {4, 15}, {6, 13},
}};

constexpr int kLevelsOfASide = kFirstBackLevel;
constexpr std::array<int, kLevelsOfASide> kBoundaryScope{2, 4, 6, 8, 10};
constexpr int kFinishedScope = 12;

int FirstLevel(Side side) { return side == kFrontSide ? 0 : kFirstBackLevel; }

bool IsOpen(TilePos at, Side side) { return IsOnDisc(at) && TileAt(at, side).m_nState == TILE_STATE_OPEN; }

// A level can't be finished without its gate, so a saved place where none could appear counts as unset.
bool CanHoldGate(TilePos at, Side side, int level) {
  if (!IsOpen(at, side) || CheckDungeonArea(at, side) != level) return false;
  const KICon* standing = FindCatalogueRow(ObjectAt(at, side).m_nUID);
  // Another level's gate blocks the tile; any other object doesn't.
  return !standing || standing->m_nKind != OBJ_KIND_NIGRUM_GATE ||
         standing->m_nUID == g_nNigrumDungeonID[level];
}

// On the grid of 20, step 0 opens 8 to 12 and draws both coordinates there. Step 1 opens 6 to 14
// and gives {7, 13}; the last step opens 0 to 20 and gives {10, 1}.
TilePos NewGatePlace(int step, Span open) {
  if (step == 0) {
    const int width = open.last - open.first + 1;
    return {open.first + RandomBelow(width), open.first + RandomBelow(width)};
  }
  if (step < kLevelsOfASide - 1) return {open.first + 1, open.last - 1};
  return {(open.first + open.last) / 2, open.first + 1};
}

void PlaceGate(Side side, Span open) {
  SeedRandomWithTime();
  const int step = std::clamp(g_nCurBoundaryLevel - FirstLevel(side), 0, kLevelsOfASide - 1);
  const int level = FirstLevel(side) + step;
  // The place is written before the test, because CanHoldGate looks it up through
  // CheckDungeonArea. The search stops at the first tile that passes, which leaves that tile
  // noted.
  const auto tryPlace = [&](TilePos at) {
    g_nDungeonPlaceX[level] = at.x;
    g_nDungeonPlaceY[level] = at.y;
    return CanHoldGate(at, side, level);
  };
  if (tryPlace({g_nDungeonPlaceX[level], g_nDungeonPlaceY[level]})) return;
  if (!tryPlace(NewGatePlace(step, open))) FindOnDisc(tryPlace);
}

}  // namespace

// The row is checked first, as it indexes the table.
bool IsOnDisc(TilePos at) { return at.y >= 0 && at.y < kGridSize && kDiscRows[at.y].Holds(at.x); }

Vec2 TileCenter(TilePos at) { return TileBox(at).Center(); }

Rect TileBox(TilePos at) {
  // Tile {10, 10} has its lower left corner at the middle of the window; {12, 9} lies 80 right of
  // it and 40 below.
  const Vec2 fromMiddle(at.x - kGridSize / 2, at.y - kGridSize / 2);
  return {WinSize().Center() + fromMiddle * kTileSize, {kTileSize, kTileSize}};
}

int BoundaryScope(Side side, int level) {
  // Levels before the side's first count as its first, and those past its last get the finished
  // scope.
  const int step = std::max(0, level - FirstLevel(side));
  return step < kLevelsOfASide ? kBoundaryScope[step] : kFinishedScope;
}

void OpenBoundary(Side side) {
  const int scope = BoundaryScope(side, g_nCurBoundaryLevel);
  const Span open{std::max(0, kGridSize / 2 - scope), std::min(kGridSize, kGridSize / 2 + scope)};
  ForEachOnDisc([&](TilePos at) {
    TileAt(at, side).m_nState = open.Holds(at.x) && open.Holds(at.y) ? TILE_STATE_OPEN : TILE_STATE_LOCKED;
  });
  PlaceGate(side, open);
}

std::optional<int> CheckDungeonArea(TilePos at, Side side) {
  for (int level = FirstLevel(side); level < FirstLevel(side) + kLevelsOfASide; ++level) {
    // Places of levels not yet reached match too, which keeps their tiles free of buildings.
    if (at == TilePos{g_nDungeonPlaceX[level], g_nDungeonPlaceY[level]}) return level;
  }
  return std::nullopt;
}

bool CanBuildOn(TilePos at, Side side) {
  // A negative paint id means unpainted.
  return IsOpen(at, side) && TileAt(at, side).m_nPaintUID >= 0 && !CheckDungeonArea(at, side);
}

std::optional<TilePos> FindFreeTile(TilePos start, Side side) {
  const auto isFree = [side](TilePos at) { return CanBuildOn(at, side) && ObjectAt(at, side).m_nUID < 0; };
  for (int x = start.x; x < kGridSize; ++x) {
    for (int y = start.y; y < kGridSize; ++y) {
      if (isFree({x, y})) return TilePos{x, y};
    }
  }
  // This pass stops short of column 0 and row 0; the search of the whole disc covers them.
  for (int x = start.x; x > 0; --x) {
    for (int y = start.y; y > 0; --y) {
      if (isFree({x, y})) return TilePos{x, y};
    }
  }
  return FindOnDisc(isFree);
}

}  // namespace tavin
