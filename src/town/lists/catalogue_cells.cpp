// The rows that show an object of the planet: the two catalogues, the quests and the secrets.
#include "core/catalogue.h"
#include "town/hud/quests.h"
#include "town/lists/cell_parts.h"
#include "town/lists/cells.h"
#include "town/lists/unlock_limits.h"
#include "town/planet/planet_side.h"
#include "town/plaque.h"
#include "town/widgets.h"

namespace tavin {
namespace {

// Every row picture is centred here, and the progress plaque of a quest or secret shares the spot
// at a higher depth.
constexpr Vec2 kPictureCenter{124, 88};
constexpr Size kPictureSize{146, 135};
constexpr float kDescriptionY = 108.4f;
constexpr float kDonePercent = 99.9f;

void AddLock(Node& cell) { cell.Add<Sprite>({.at = {50, 18}, .z = 11, .anchor = kAnchorCorner}, "lock.png"); }

// A catalogue row's picture lies at depth 7, a quest's or secret's at 3.
void AddPicture(Node& cell, const KICon& item, int z) {
  if (!HasPicture(item)) return;
  // Width and height are scaled separately, so each picture fills the same 146 by 135 box whatever
  // its own proportions.
  auto* picture = cell.Add<Sprite>({.at = kPictureCenter, .z = z}, item.m_strFrame);
  picture->SetScale(kPictureSize.width / picture->Width(), kPictureSize.height / picture->Height());
}

void AddDescription(Node& cell, std::string_view text, float x, float width, float size) {
  cell.Add<Label>({.at = {x, kDescriptionY}}, text,
                  TextStyle{.size = size, .color = kYellow, .box = {width, 300}, .align = TextAlign::kLeft});
}

// Builds a row in one of several looks. A locked object gets its count and a lock. An unlocked one
// at or below catalogue.limit shows its price, under a cover if too dear. Above the limit it gets
// a lock while too dear, and otherwise raises the limit without showing a price yet. With a limit
// of 5, an affordable UID 6 is built priceless and sets the limit to 6, so the next build takes
// the first branch and shows the price.
void FillCatalogueCell(Node& cell, const Catalogue& catalogue, int row) {
  const KICon& item = catalogue.rows[row];
  // The row keeps its place in the table but stays blank, so row numbers still match
  // catalogue.rows.
  if (item.m_nKind == OBJ_KIND_NIGRUM_GATE) return;
  AddCount(cell, *AddBackground(cell, "button.png"), 100, item.m_nPlacedCount);
  if (!item.m_bUnlocked) return AddLock(cell);

  AddDescription(cell, item.m_strListText, 985, 700, kCellTextSize);
  const bool affordable = CanAfford(PriceOf(item));
  if (item.m_nUID <= catalogue.limit) {
    AddAmounts(cell, {406, 108.4, 72.4, 38.4}, PriceOf(item));
    if (!affordable) AddCover(cell);
  } else if (affordable) {
    // Being seen while it is affordable is what puts a row on offer.
    catalogue.limit = item.m_nUID;
  } else {
    return AddLock(cell);
  }
  AddPicture(cell, item, 7);
}

// Goals of the three kinds below also show a count. Their plaque and text lie at depth 30, above
// the cover at 10, so they stay readable when the state is ACHIEVE_STATE_NONE and the function
// stops short of the gauge.
void AddProgress(Node& cell, const KAcchievement& goal) {
  if (goal.m_nKind == ACHIEVE_KIND_EVOLVE || goal.m_nKind == ACHIEVE_KIND_COMBINE ||
      goal.m_nKind == ACHIEVE_KIND_MAGIC_STONE) {
    const int count = goal.m_nTargetCount;
    const int reached = FindMaxBuildingInField(goal.m_nTargetUID, count, count).count;
    cell.Add<Plaque>({.at = kPictureCenter, .z = 30}, Format("%d/%d", count, reached), kCellTextSize);
    AddText(cell, {.at = {500, 40}, .z = 30}, Format("complete time : %d", goal.m_nDoneCount), kCellTextSize);
  }
  if (goal.m_nState == ACHIEVE_STATE_NONE) {
    AddCover(cell);
    return;
  }
  const Size gauge = FrameSize("gauge_bar.png");
  AddGauge(cell, {kPageSize.width - gauge.width / 2 - 55, kPictureCenter.y - gauge.height + 1},
           "gauge_bar.png", "gauge.png",
           goal.m_nState == ACHIEVE_STATE_DONE ? kDonePercent : goal.m_fProgress);
}

// A secret's riddle can be read even while its object is still unknown.
void FillAchievementCell(Node& cell, const KAcchievement& goal, Side side, bool isSecret) {
  AddBackground(cell, "resultbase.png");
  const KICon* target = FindCatalogueRow(goal.m_nTargetUID);
  // With no catalogue row to ask, a goal counts as known on the back side only. It then gets its
  // text and progress but neither picture nor reward, since both are taken from the target.
  const bool known = target ? target->m_bUnlocked : side == kBackSide;
  if (known || isSecret) AddDescription(cell, goal.m_strDescription, 506, 600, 27);
  if (!known) return AddLock(cell);

  AddProgress(cell, goal);
  if (!target) return;
  AddPicture(cell, *target, 3);
  if (goal.m_nRewardMultiplier > 0) {
    AddAmounts(cell, {1430.4348, 128.4, 102.4, 78.4, 24, 15}, PriceOf(*target) * goal.m_nRewardMultiplier);
  }
}

}  // namespace

void FillBuildingCell(Node& cell, int row, PlanetSide& /*side*/) {
  FillCatalogueCell(cell, CatalogueOf(VIEW_STATE_OBJECT), row);
}

void FillNaturalCell(Node& cell, int row, PlanetSide& /*side*/) {
  FillCatalogueCell(cell, CatalogueOf(VIEW_STATE_NATURAL), row);
}

void FillQuestCell(Node& cell, int row, PlanetSide& side) {
  FillAchievementCell(cell, g_pQuest[row], side.Which(), false);
}

void FillSecretCell(Node& cell, int row, PlanetSide& side) {
  FillAchievementCell(cell, g_pSecret[row], side.Which(), true);
}

}  // namespace tavin
