/*
 * Moves a feather and its nib together and paints the open tile under the nib during a drag. A
 * painted tile goes through Ground, which sets its ground type, and may then bring up the first
 * locks or raise a dungeon gate. m_pRow is set while the feather is out, and TileDraw needs it.
 */
#include "town/planet/pen.h"

#include <array>
#include <utility>

#include "core/progress.h"
#include "core/saves.h"
#include "core/sounds.h"
#include "town/hud/hud.h"
#include "town/planet/planet_side.h"

namespace tavin {
namespace {

// By side: the far side lifts the pen and what it carries over everything it draws.
constexpr std::array kPenZ{59, 200};
constexpr std::array kNibZ{60, 201};

}  // namespace

Pen::Pen(PlanetSide& side)
    : m_side(side),
      m_pPenSprite(side.Add<Sprite>({.z = kPenZ[side.Which()], .visible = false}, "petherpen.png")),
      m_pNib(side.Add<Sprite>({.z = kNibZ[side.Which()], .scale = 0.5, .visible = false}, "petherpen.png")) {}

void Pen::TakeUp(const KICon& row) {
  CallSmallBtn();
  if (!m_pNib->SetFrame(row.m_strFrame)) return;
  m_pRow = &row;
  g_nGameState = GAME_STATE_PAINTING;
  MoveTo(WinSize().Center());
  m_pPenSprite->Show();
  m_pNib->Show();
  m_side.Hud().GetTutorial().SetPenMoveTutorial();
}

void Pen::PutAway() {
  // Releasing first saves a stroke that is still under way.
  Release();
  m_pRow = nullptr;
  m_pPenSprite->Hide();
  m_pNib->Hide();
  if (g_nGameState == GAME_STATE_PAINTING) g_nGameState = GAME_STATE_MAP;
}

bool Pen::Grab(Vec2 finger) {
  m_bHeld = IsOut() && m_pPenSprite->BoundingBox().Contains(finger);
  // The offset keeps the feather from jumping to the finger: grabbed at (110, 95) while at (100,
  // 100), it stays (-10, 5) away.
  m_penDiff = Position() - finger;
  return m_bHeld;
}

// The tile file is written once a stroke, not once a tile.
void Pen::Release() {
  if (m_bHeld) SaveTileFile();
  m_bHeld = false;
}

void Pen::MoveTo(Vec2 position) {
  m_pPenSprite->SetPosition(position);
  // A feather 40 wide and 60 high at (100, 100) has its nib at (80, 130).
  m_pNib->SetPosition(position + Vec2{-m_pPenSprite->Width() / 2, m_pPenSprite->Height() / 2});
}

void Pen::TileDraw() {
  const Side side = m_side.Which();
  const auto at = FindOnDisc([&](TilePos candidate) {
    const KTile& tile = TileAt(candidate, side);
    // Tiles that already have this paint are passed over, so resting on one doesn't repeat the
    // steps below.
    return tile.m_nState == TILE_STATE_OPEN && tile.m_nPaintUID != m_pRow->m_nUID &&
           TileBox(candidate).Contains(m_pNib->Position());
  });
  if (!at) return;

  TileAt(*at, side).m_nPaintUID = m_pRow->m_nUID;
  m_side.GetGround().DrawTile(*at);
  m_side.Hud().GetTutorial().TilePainted();
  // The exchange sets the flag as it reads it, so InitLock is called for the first painted tile
  // only.
  if (!std::exchange(g_bFirstTouch, true)) m_side.GetLocks().InitLock();
  const auto gateLevel = CheckDungeonArea(*at, side);
  // A gate never replaces a stack that already stands on the tile.
  if (gateLevel && ObjectAt(*at, side).m_nUID < 0) RaiseGate(*at, *gateLevel);
}

void Pen::RaiseGate(TilePos at, int level) {
  const KICon* gate = FindCatalogueRow(g_nNigrumDungeonID[level]);
  if (!gate || !HasPicture(*gate)) return;
  CallBigBtn();
  ObjectAt(at, m_side.Which()) = {
      .m_nUID = gate->m_nUID, .m_nCount = 1, .m_nPrevCount = 1, .m_nKind = gate->m_nKind};
  // The stroke isn't over yet, but the ground is written now so that the gate isn't saved without
  // it.
  SaveTileFile();
  SaveTileOBJFile();
  m_side.GetGround().DrawOBJ();
}

}  // namespace tavin
