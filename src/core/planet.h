// The tiles of both sides of the planet and what stands on them.
#pragma once

#include <array>

#include "core/records.h"

namespace tavin {

enum Side : int { kFrontSide, kBackSide };

inline constexpr int kGridSize = 20;
inline constexpr int kTileCount = kGridSize * kGridSize * 2;

inline std::array<KTile, kTileCount> g_pKTile;
inline std::array<KObject, kTileCount> g_pKOBJ;

constexpr int TileIndex(int x, int y, Side side) { return (x * kGridSize + y) * 2 + side; }
inline KTile& TileAt(int x, int y, Side side) { return g_pKTile[TileIndex(x, y, side)]; }
inline KObject& ObjectAt(int x, int y, Side side) { return g_pKOBJ[TileIndex(x, y, side)]; }

// The highest id that each catalogue list offers, and the affordable id that its last check noted.
inline int g_nOBJLIMITUID, g_nLastOBJLIMITUID;
inline int g_nNaturalLimitUID, g_nLastNaturalLimitUID;
inline int g_nLIFELIMITUID, g_nLASTLIFELIMITUID;

}  // namespace tavin
