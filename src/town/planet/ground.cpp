/*
 * Gives each tile on the disc a ground sprite, an object sprite and a count caption, then draws
 * them from the tile and object records. The constructor stores a tile's nodes before drawing it,
 * because both draw paths look them up in the view table. Ground is redrawn one tile at a time,
 * stacks all at once.
 */
#include "town/planet/ground.h"

#include <array>
#include <cmath>

#include "core/catalogue.h"
#include "town/widgets.h"

namespace tavin {
namespace {

constexpr float kObjectScale = 0.6f;
constexpr std::array kBatchZ{5, 4};  // By side.

// Always above the ground, and a lower row in front of a higher one.
int ObjectZOrder(TilePos at) { return 400 + at.x * (at.x - kGridSize) - at.y; }

}  // namespace

Ground::Ground(Node& layer, Side side)
    : m_side(side), m_pNewObjMarker(layer.Add<Sprite>({.z = 220, .visible = false}, "dd1.png")) {
  auto* batch = layer.Add<BatchNode>({.z = kBatchZ[side]}, "OBJ_LIST.plist");
  const Frame& bare = batch->Frames().Get("k40.jpg");
  ForEachOnDisc([&](TilePos at) {
    View(at) = {
        batch->Add<Sprite>({.at = TileCenter(at)}, bare),
        batch->Add<Sprite>({.at = TileCenter(at), .z = ObjectZOrder(at), .scale = kObjectScale}, bare),
        AddCaption(layer, {.z = 50}, "", 20),
    };
    DrawTile(at);
  });
  DrawOBJ();
}

// Besides drawing, this copies the paint row's ground type into the tile record, where dropping a
// building checks it. Call it after changing m_nPaintUID. An unpainted tile or an unknown id keeps
// its frame and type.
void Ground::DrawTile(TilePos at) {
  KTile& tile = TileAt(at, m_side);
  const KICon* pen = FindCatalogueRow(tile.m_nPaintUID);
  if (tile.m_nPaintUID < 0 || !pen) return;
  tile.m_nGroundType = pen->m_nGroundType;
  View(at).ground->SetFrame(pen->m_strFrame);
}

void Ground::DrawOBJ() {
  ForEachOnDisc([this](TilePos at) { DrawStack(at); });
}

void Ground::DrawStack(TilePos at) {
  const KObject& stack = ObjectAt(at, m_side);
  const TileView& view = View(at);
  const KICon* row = stack.m_nUID > 0 ? FindCatalogueRow(stack.m_nUID) : nullptr;
  const bool shown = row && view.object->SetFrame(row->m_strFrame);
  view.object->SetVisible(shown);
  view.count->SetVisible(shown && stack.m_nCount > 1);
  if (!view.count->IsVisible()) return;

  // A picture 100 high puts the count 40 above the tile's centre for a front building, otherwise
  // 33.
  const bool frontBuilding = m_side == kFrontSide && stack.m_nUID < kFirstNaturalUID;
  view.count->SetText(Format("%d", stack.m_nCount));
  view.count->SetPosition(TileCenter(at) +
                          Vec2{0, std::trunc(view.object->Height() / (frontBuilding ? 2.5 : 3))});
}

Rect Ground::ObjectBox(TilePos at) {
  return ObjectAt(at, m_side).m_nUID < 0 ? TileBox(at) : View(at).object->BoundingBox();
}

void Ground::LastOBJAni(TilePos at) {
  // The loop never ends by itself, so the old one goes before another starts.
  m_pNewObjMarker->StopAllActions();
  m_pNewObjMarker->Run(RepeatForever(Animate(NumberedFrames("dd", 4), 0.2f)));
  m_pNewObjMarker->ShowAt(TileCenter(at));
}

void Ground::HideMarker() {
  m_pNewObjMarker->StopAllActions();
  m_pNewObjMarker->Hide();
}

}  // namespace tavin
