/*
 * Answers each question by walking the disc afresh, so results reflect the planet at the time of
 * the call; a Place is only a position, and its Stack() shows whatever stands there now.
 */
#include "playthrough/estate.h"

namespace tavin::bot {

std::vector<Place> StacksOn(Side side) {
  std::vector<Place> places;
  ForEachOnDisc([&](TilePos at) {
    if (ObjectAt(at, side).m_nUID >= 0) places.push_back({side, at});
  });
  return places;
}

std::vector<Place> StacksOf(int uid) {
  std::vector<Place> places;
  // The front side comes first, so FindStack prefers a stack there.
  for (const Side side : {kFrontSide, kBackSide}) {
    for (const Place& place : StacksOn(side)) {
      if (place.Stack().m_nUID == uid) places.push_back(place);
    }
  }
  return places;
}

std::optional<Place> FindStack(int uid) {
  const std::vector<Place> places = StacksOf(uid);
  return places.empty() ? std::nullopt : std::optional(places.front());
}

int FreeTiles(Side side) {
  int free = 0;
  ForEachOnDisc([&](TilePos at) { free += CanBuildOn(at, side) && ObjectAt(at, side).m_nUID < 0; });
  return free;
}

int UnpaintedTiles(Side side) {
  int bare = 0;
  ForEachOnDisc([&](TilePos at) {
    bare += TileAt(at, side).m_nState == TILE_STATE_OPEN && TileAt(at, side).m_nPaintUID < 0;
  });
  return bare;
}

}  // namespace tavin::bot
