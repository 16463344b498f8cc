/*
 * Adds the shared pieces of a list row to the caller's cell, in the cell's own coordinates and at
 * depths that settle which piece covers which.
 */
#include "town/lists/cell_parts.h"

#include "town/widgets.h"

namespace tavin {

Sprite* AddBackground(Node& cell, std::string_view frame) {
  return cell.Add<Sprite>({.at = {28, 0}, .anchor = kAnchorCorner}, frame);
}

Sprite* AddCover(Node& cell) {
  // The ending has another picture of this name.
  const Frame& cover = LoadAtlas("OBJECT_UI.plist").Get("button_a.png");
  return cell.Add<Sprite>({.at = {38, 10}, .z = 10, .anchor = kAnchorCorner}, cover);
}

void AddCount(Node& cell, const Sprite& background, float y, int count) {
  AddText(cell, {.at = {background.Width() - 90, y}, .z = 30}, util_add_comma_to_num(Format("%d", count)),
          kCellTextSize);
}

void AddGauge(Node& cell, Vec2 at, std::string_view frame, std::string_view bar, float percent) {
  cell.Add<Sprite>({.at = at, .z = 10}, frame);
  cell.Add<ProgressTimer>({.at = at, .z = 11}, bar, ProgressTimer::Shape::kBar, percent);
}

// An amount of zero or less is left out unless the column is plain, and its place stays empty
// because each resource has a fixed height. Ether 1200, quark 0 and anu 5 give 1,200 at etherY,
// nothing at quarkY and 5 at anuY.
void AddAmounts(Node& cell, const AmountColumn& column, const Resources& amounts) {
  const auto add = [&](std::int64_t amount, float y, Color color) {
    if (amount <= 0 && !column.plain) return;
    const std::string text = column.plain ? Format("%llu", amount) : WithCommas(amount);
    AddText(cell, {.at = {column.x, y}, .z = column.z}, text, column.textSize, color);
  };
  add(amounts.ether, column.etherY, kYellow);
  add(amounts.quark, column.quarkY, kRed);
  add(amounts.anu, column.anuY, kOrange);
}

}  // namespace tavin
