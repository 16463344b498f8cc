/*
 * Turns what a player wants in the town into taps, drags and strokes, and reads positions back
 * from the stage to aim them. Buying opens the right list by way of kRoutes, scrolls to the row
 * and taps it; painting maps tiles to the screen through the planet. The free functions at the end
 * skip the touches and write the game's global state directly, so that PrepareTown can save it.
 */
#include "support/town_player.h"

#include <algorithm>

#include "core/saves.h"
#include "town/lists/unlock_limits.h"
#include "town/planet/planet_side.h"
#include "town/stage.h"
#include "town/town_files.h"

namespace tavin {
namespace {

struct Route {
  std::string_view button, tab;
};

// By view - 1.
constexpr std::array<Route, kViewCount> kRoutes{{
    {"list.png", "tap_build.png"},
    {"list.png", "tap_nature.png"},
    {"list.png", "tap_animals.png"},
    {"results.png", "tap_exclamation.png"},
    {"results.png", "tap_question.png"},
    {"inven.png", "tap_braunie.png"},
    {"inven.png", "tap_soldier.png"},
    {"inven.png", "tap_champ.png"},
}};

}  // namespace

// The change runs between loading and saving: earlier, the load could overwrite it, and later, it
// would miss the files.
void TownPlayer::PrepareTown(const std::function<void()>& change) {
  PrepareReturningPlayer([&] {
    LoadTown();
    if (change) change();
    for (const auto save : {SaveAll, SaveQuestFile, SaveEngineerFile, SaveTutorialFile,
                            SaveNigrumDungeonClear, SaveFieldDungeonStage, SaveAchieveMentState}) {
      save();
    }
  });
}

PlanetSide& TownPlayer::Planet() { return LayerOf<PlanetSide>(); }

Vec2 TownPlayer::PlaceOf(TilePos tile) { return Planet().ToScreen().Apply(TileCenter(tile)); }

std::vector<TilePos> TownPlayer::TilesWith(int uid) {
  const Side side = Planet().Which();
  std::vector<TilePos> tiles;
  ForEachOnDisc([&](TilePos at) {
    if (ObjectAt(at, side).m_nUID == uid) tiles.push_back(at);
  });
  return tiles;
}

void TownPlayer::TapBarButton(std::string_view frame) {
  if (Sees("up.png")) Tap("up.png");
  Tap(frame);
}

// Each condition reads the window afresh after the tap before it. A window without the wanted tab
// is closed first, since that tab may be reached by another bar button. The view has to lie
// between 1 and kViewCount.
void TownPlayer::OpenList(VIEW_STATE view) {
  const ListWindow& lists = Planet().Lists();
  const Route& route = kRoutes[view - 1];
  if (lists.IsOpen() && !Sees(route.tab)) CloseList();
  if (!lists.IsOpen()) TapBarButton(route.button);
  if (lists.CurrentView() != view) Tap(route.tab);
}

Vec2 TownPlayer::ScrollToRow(int row, float rowHeight) {
  const TableView& table = *Planet().Lists().CurrentTable();
  const Rect view = table.BoundingBox();  // On the stage, like all that follows.
  const auto rowY = [&] {
    // Heights grow upwards and row 0 is at the top, so with rows of 176 the middle of row 2 lies
    // 440 below the content's top.
    return view.Bottom() + table.ContentOffset().y + table.Content().Height() - (row + 0.5f) * rowHeight;
  };
  // Along the left edge, where no row has a button.
  const Vec2 grip{view.Left() + 20, view.Center().y};
  // Stops as well when a drag has not moved the row, as at the end of the list.
  for (float before = 0; (rowY() < view.Bottom() + 20 || rowY() > view.Top() - 20) && rowY() != before;) {
    before = rowY();
    Drag(StageToScreen(grip), StageToScreen(grip + Vec2{0, view.Center().y - before}), 50);
    Game().Down(0, StageToScreen(grip));  // Stops the list, and is too long to be a tap.
    Game().Wait(250);
    Game().Up(0);
  }
  return StageToScreen({view.Center().x, rowY()});
}

void TownPlayer::Buy(int uid) {
  const VIEW_STATE view = uid < kFirstNaturalUID ? VIEW_STATE_OBJECT : VIEW_STATE_NATURAL;
  OpenList(view);
  // The row number is the item's place in the catalogue, so the uid has to be listed there.
  const auto rows = CatalogueOf(view).rows;
  Tap(ScrollToRow(static_cast<int>(std::ranges::find(rows, uid, &KICon::m_nUID) - rows.begin())));
}

void TownPlayer::Paint(const std::vector<TilePos>& tiles) {
  // The nib is the feather's top left corner.
  const Rect feather = Find("petherpen.png");
  // The finger holds the feather by its centre, so it aims right of and below each tile: by 30 and
  // 40 for a feather of 60 by 80.
  const Vec2 grip{feather.size.width / 2, -feather.size.height / 2};
  Game().Down(0, feather.Center());
  for (const TilePos tile : tiles) Game().Move(0, PlaceOf(tile) + grip);
  Game().Up(0);
}

void TownPlayer::PaintOpenTiles() {
  const Side side = Planet().Which();
  std::vector<TilePos> tiles;
  ForEachOnDisc([&](TilePos at) {
    if (TileAt(at, side).m_nState == TILE_STATE_OPEN && TileAt(at, side).m_nPaintUID < 0) tiles.push_back(at);
  });
  Paint(tiles);
}

void SetBoundaryLevel(int level) {
  g_nCurBoundaryLevel = level;
  ShutAllLocks();
}

void PaintWholeSide(Side side) {
  ForEachOnDisc([side](TilePos at) { TileAt(at, side).m_nPaintUID = kEarthPenUID; });
}

// Keeps the catalogue's placed count in step with the tile. The uid needs a catalogue row, and
// whatever stood on the tile is overwritten without being uncounted.
void PutStack(int uid, int count, TilePos tile, Side side) {
  KICon& row = *FindCatalogueRow(uid);
  row.m_nPlacedCount += count;
  row.m_bUnlocked = true;
  ObjectAt(tile, side) = {.m_nUID = uid, .m_nCount = count, .m_nPrevCount = count};
}

}  // namespace tavin
