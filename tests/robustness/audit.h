// What must hold of the game's state whatever the player does.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tavin {

// The first rule that the state breaks. Only saves that the game itself wrote are bound to keep them all.
std::optional<std::string> FindBrokenRule();

// What the player has that is saved the moment it changes: everything but resources and fresh paint.
struct Holdings {
  static Holdings Now();
  // The name of the first member that differs.
  std::optional<std::string> DifferenceFrom(const Holdings& other) const;

  std::vector<std::pair<int, int>> stacks;  // Id and count, tile by tile.
  std::vector<std::array<int, 3>> heroes;   // Id, level and level limit.
  std::vector<int> lineUp;                  // The slots' heroes and the pets.
  std::vector<int> people;                  // The number owned, row by row.
  std::int64_t awakePoints = 0;
  int stones = 0;
  int level = 0;
};

}  // namespace tavin
