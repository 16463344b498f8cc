// The pieces that several kinds of list row have in common.
#pragma once

#include <string_view>

#include "core/economy.h"
#include "core/engine.h"

namespace tavin {

inline constexpr float kCellTextSize = 30;

Sprite* AddBackground(Node& cell, std::string_view frame);
// Darkens a row that can't be had just now.
Sprite* AddCover(Node& cell);
// How many of the thing the player has, near the background's right end.
void AddCount(Node& cell, const Sprite& background, float y, int count);
void AddGauge(Node& cell, Vec2 at, std::string_view frame, std::string_view bar, float percent);

// Three amounts one above the other, each in its resource's colour.
struct AmountColumn {
  float x;
  float etherY, quarkY, anuY;
  float textSize = kCellTextSize;
  int z = 0;
  bool plain = false;  // Without commas, and zeros too.
};
void AddAmounts(Node& cell, const AmountColumn& column, const Resources& amounts);

}  // namespace tavin
