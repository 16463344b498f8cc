// The worker list: a row for each kind of brownie, with everyone of that kind lined up in it.
#include <algorithm>

#include "core/catalogue.h"
#include "town/lists/cell_parts.h"
#include "town/lists/cells.h"
#include "town/lists/hiring.h"
#include "town/planet/planet_side.h"
#include "town/stage.h"
#include "town/widgets.h"

namespace tavin {
namespace {

constexpr Vec2 kPortrait{140, 160};

// Other grades give an empty name, for which FillWorkerCell draws no badge.
std::string_view BadgeOf(int grade) {
  switch (grade) {
    case 5: return "rank_c.png";
    case 2: return "rank_b.png";
    case 3: return "rank_a.png";
    case 4: return "rank_s.png";
    default: return {};
  }
}

// A crowd of the base grade stands in seven ranks; the table clips what runs past its edge.
void AddFigures(Node& cell, const Human& brownie) {
  constexpr Vec2 kFirst{300, 135};
  const Frame& figure = GetFrame(brownie.m_strFrame);
  const auto [width, height] = figure.size;
  // The row may hold a larger count, but no more than the limit are drawn.
  for (int index = 0; index < std::min(brownie.m_nOwnedCount, kMaxBrowniesOfAKind); ++index) {
    if (brownie.m_nGrade == kBaseGrade) {
      // Index 9 stands in rank 2: with a figure of 48 by 60 it goes to x 336 and y 175. Higher
      // ranks get a lower z, so that they stand behind the ones in front.
      const int rank = index % 7;
      const Vec2 at = kFirst + Vec2{index * width / 12, height / 3 * rank};
      cell.Add<Sprite>({.at = at, .z = 10 - rank, .scale = 0.5}, figure);
    } else {
      cell.Add<Sprite>(
          {.at = kFirst + Vec2{index * width / 20, height / 5 * (index % 4)}, .z = 3, .scale = 0.25}, figure);
    }
  }
}

// At the limit the button stays in place but is disabled, as judged when the cell is filled. The
// tap handler keeps references to the HUD and to the row, so both must outlive the cell.
void AddBuyButton(Node& cell, Human& brownie, KHUD& hud) {
  const Vec2 at{kDesignSize.width - 480, FrameSize("buybutton.png").height / 2 + 30};
  AddListButton(cell, {.at = at, .z = 15}, "buybutton.png", [&hud, &brownie] {
    BuyWorker(hud, brownie);
  })->SetEnabled(brownie.m_nOwnedCount < kMaxBrowniesOfAKind);
}

}  // namespace

void FillWorkerCell(Node& cell, int row, PlanetSide& side) {
  const Sprite* background = AddBackground(cell, "brownie_setting_window.png");
  Human& brownie = g_pKHumanICON[kFirstBrownieRow + row];
  // A row that is no brownie keeps just the background, and a kind nobody owns gets the cover and
  // no details.
  if (!brownie.IsBrownie()) return;
  if (brownie.m_nOwnedCount < 1) return AddCover(cell)->SetScale(1, 1.7f);

  AddCount(cell, *background, 180, brownie.m_nOwnedCount);
  // The portrait's width also places the badge and the description: at 100 wide they go to x 190
  // and 650.
  const float width = cell.Add<Sprite>({.at = kPortrait, .z = 3}, brownie.m_strFrame)->Width();
  if (const std::string_view badge = BadgeOf(brownie.m_nGrade); !badge.empty()) {
    cell.Add<Sprite>({.at = kPortrait + Vec2{width / 2, 0}, .z = 4, .scale = 0.7}, badge);
  }
  // Only the base grade can be bought here.
  if (brownie.m_nGrade == kBaseGrade) AddBuyButton(cell, brownie, side.Hud());
  AddFigures(cell, brownie);
  AddAmounts(cell, {1134.8148, 95.4, 60.4, 30.4}, PriceOf(brownie));
  AddText(cell, {.at = {width + 550, 50.4}}, brownie.m_strDescription, kCellTextSize, kYellow);
}

}  // namespace tavin
