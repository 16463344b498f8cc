// The hero inventory: six portraits to a row.
#include "core/people.h"
#include "town/hud/hud.h"
#include "town/lists/cells.h"
#include "town/planet/planet_side.h"
#include "town/stage.h"
#include "town/widgets.h"

namespace tavin {

void FillHeroCell(Node& cell, int row, PlanetSide& side) {
  const Frame& slot = GetFrame("list_window_basic.png");
  for (int place = 0; place < kHeroesInARow; ++place) {
    const float x = 152 * place + kDesignSize.width / 10 - 70;
    cell.Add<Sprite>({.at = {x, slot.size.height / 2}, .z = 14}, slot);
    const int index = row * kHeroesInARow + place;
    const Human& hero = g_pKHERO[index];
    if (hero.m_nUID < 0) continue;

    const Frame& portrait = GetFrame(HeroPortrait(hero));
    const Vec2 center{x, portrait.size.height / 2};
    cell.Add<Sprite>({.at = center, .z = 15}, portrait);
    // As large as the portrait; a drag that starts on it scrolls the list.
    AddListButton(cell, {.at = center, .z = 20}, "opacity0_80x80.png",
                  [&side, index] { side.Hud().Heroes().HeroTableBtnClick(index); });
    if (hero.m_bEquipped) {
      cell.Add<Sprite>({.at = center + portrait.size.Center() - Vec2{20, 20}, .z = 17}, "icon-equip.png");
    } else if (hero.m_bPicked) {
      cell.Add<Sprite>({.at = center, .z = 16}, "layer-pick.png");
    }
  }
}

}  // namespace tavin
