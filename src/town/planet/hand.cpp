/*
 * Takes a stack up from its tile, moves its picture with the finger, and on release moves it to an
 * empty tile, merges it with a stack of the same id, or leaves it hovering. The records change
 * only on a drop or a sale, so giving up needs no more than hiding the carried picture and
 * redrawing the ground. m_pPickedRow marks a stack in hand and m_bPicking a finger holding it; the
 * row can outlast the hold, but not the reverse.
 */
#include "town/planet/hand.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "core/arithmetic.h"
#include "core/clock.h"
#include "core/saves.h"
#include "town/hud/hud.h"
#include "town/planet/planet_side.h"
#include "town/widgets.h"

namespace tavin {
namespace {

constexpr int kLongPressMilliseconds = 500;
constexpr int kLandmarkSlackTiles = 2;  // A landmark's picture spreads over its neighbours.
constexpr int kRefundDivisor = 10;
constexpr float kCarriedScale = 2;
constexpr float kLargeCarriedScale = 0.25f;
constexpr std::array kCarriedZ{60, 201};  // By side.

bool IsBuilding(const KICon& row) { return row.m_nUID < kFirstNaturalUID; }

// The id is tested before the kind, so a natural object never reaches the gate's menu.
GAME_MSG MenuOf(const KICon& row) {
  const bool holdsDungeon = row.m_nKind == OBJ_KIND_FIELD_DUNGEON;
  if (!IsBuilding(row)) return holdsDungeon ? GAME_MSG_NATURAL_DUNGEON_MENU : GAME_MSG_OBJ_MENU;
  if (row.m_nKind == OBJ_KIND_NIGRUM_GATE) return GAME_MSG_NIGRUM_DUNGEON;
  return holdsDungeon ? GAME_MSG_OBJ_DUNGEON_MENU : GAME_MSG_SELL_OBJ;
}

}  // namespace

Hand::Hand(PlanetSide& side)
    : m_side(side),
      m_pPickedOBJSprite(
          side.Add<Sprite>({.z = kCarriedZ[side.Which()], .visible = false}, "petherpen.png")) {}

KObject& Hand::PickedStack() const { return ObjectAt(m_pickedTile, m_side.Which()); }

// Stacks on their tiles win over the carried picture, which is grabbed again only when the finger
// hits none of them. Such a second grab starts no long press, as only SetPickObject sets the time.
void Hand::PickObject(Vec2 finger) {
  const auto touched = FindOnDisc([&](TilePos at) {
    const KObject& stack = ObjectAt(at, m_side.Which());
    return stack.m_nUID >= 0 && stack.m_nKind != OBJ_KIND_PAINT_PEN &&
           m_side.GetGround().ObjectBox(at).Contains(finger);
  });
  if (touched) {
    SetPickObject(*touched);
  } else {
    m_bPicking = m_pPickedRow && m_pPickedOBJSprite->BoundingBox().Contains(finger);
  }
}

void Hand::SetPickObject(TilePos at) {
  // This comes first because it clears the old pick, so a failure below leaves nothing in hand. It
  // also redraws all stacks, which would undo the Lift if it came later.
  m_side.ResetPick();
  KICon* row = FindCatalogueRow(ObjectAt(at, m_side.Which()).m_nUID);
  if (!row || !m_pPickedOBJSprite->SetFrame(row->m_strFrame)) return;
  CallSmallBtn();
  m_pPickedRow = row;
  m_pickedTile = m_currentTile = at;
  m_bPicking = true;
  m_nLastPickOBJTime = Common::GetCurrentTime();
  const bool large = IsBuilding(*row) && row->m_nKind == OBJ_KIND_LARGE;
  m_pPickedOBJSprite->SetScale(large ? kLargeCarriedScale : kCarriedScale);
  m_pPickedOBJSprite->ShowAt(TileCenter(at));
  m_side.GetGround().Lift(at);
  m_side.GetGround().HideMarker();
}

void Hand::Follow(Vec2 finger) {
  if (IsGate()) return;
  m_pPickedOBJSprite->SetPosition(finger);
  PickedObjDraw();
}

void Hand::PickedObjDraw() {
  const Vec2 carried = m_pPickedOBJSprite->Position();
  // Off the open tiles the last one is kept, so m_currentTile can lag behind the picture.
  m_currentTile =
      FindOnDisc([&](TilePos at) {
        return TileAt(at, m_side.Which()).m_nState == TILE_STATE_OPEN && TileBox(at).Contains(carried);
      }).value_or(m_currentTile);
}

void Hand::Release() {
  m_nLastPickOBJTime.reset();
  // m_bPicking is tested first: it guarantees the row that IsGate reads.
  if (m_bPicking && !IsMessageShown() && !IsGate()) PickObjectSetGround();
  m_bPicking = false;
}

void Hand::PutBack() {
  m_pPickedRow = nullptr;
  m_bPicking = false;
  m_nLastPickOBJTime.reset();
  m_pPickedOBJSprite->Hide();
}

void Hand::PickObjectSetGround() {
  const Side side = m_side.Which();
  // The search serves as a loop: false tries the next tile, true ends it. A drop that took place
  // must return true, since it cleared m_pPickedRow, which the next round would read.
  FindOnDisc([&](TilePos at) {
    if (at == m_pickedTile || !CanBuildOn(at, side) || TileAt(at, side).m_nGroundType < 0) return false;
    if (!m_side.GetGround().ObjectBox(at).Contains(m_pPickedOBJSprite->Position())) return false;
    const int standing = ObjectAt(at, side).m_nUID;
    if (standing != m_pPickedRow->m_nUID) return standing < 0 && SetEmptyGround(at);
    SetCombine(at);
    return true;
  });
}

bool Hand::SetEmptyGround(TilePos at) {
  CallBigBtn();
  const int needed = m_pPickedRow->m_nGroundType;
  // Only buildings are bound to a ground type; natural objects go on any painted ground that can
  // be built on.
  if (IsBuilding(*m_pPickedRow) && needed != kAnyGround &&
      needed != TileAt(at, m_side.Which()).m_nGroundType) {
    return false;
  }
  // The exchange empties the old tile and fills the new one in one step. ResetPick must follow, so
  // that its redraw finds the stack in its new place.
  KObject& moved = ObjectAt(at, m_side.Which()) = std::exchange(PickedStack(), {});
  moved.m_nPrevCount = moved.m_nCount;
  m_side.ResetPick();
  SaveTileFile();
  SaveTileOBJFile();
  return true;
}

void Hand::SetCombine(TilePos at) {
  PlayEffectSound("button3.ogg");
  m_side.Hud().GetTutorial().StacksCombined();
  KObject& target = ObjectAt(at, m_side.Which());
  {
    // Two stacks become one on the disk as in memory, or stay two in both.
    SaveTogether saves(target, PickedStack());
    // For 3 dropped on 5, the previous count is 5 and the count 8 while achievements are checked.
    target.m_nPrevCount = target.m_nCount;
    target.m_nCount = SaturatingAdd(target.m_nCount, std::exchange(PickedStack(), {}).m_nCount);
    SaveTileOBJFile();
    if (!saves.Commit()) return m_side.ResetPick();
  }
  // Quests only count a stack that was still short of their goal before this.
  m_side.CheckAchievements(target.m_nUID);
  // Now both counts are 8, so the same growth isn't there for a later check to see.
  target.m_nPrevCount = target.m_nCount;
  SaveTileOBJFile();
}

// The price is divided before it is multiplied: a price of 200 and a stack of 3 give 20 * 3 = 60.
Resources Hand::Refund() const { return PriceOf(*m_pPickedRow) / kRefundDivisor * PickedStack().m_nCount; }

void Hand::Sell() {
  // Kept as a reference because CheckAchievements resets the pick, and m_pPickedRow is null after
  // that.
  KICon& row = *m_pPickedRow;
  {
    // The refund and the stack's going are saved together, or neither happens.
    SaveTogether saves(PickedStack(), row, g_llTotalEther, g_llTotalANU, g_llTotalQuark);
    // Refund reads the stack's count, so it must run before the next line empties the tile.
    Earn(Refund());
    row.m_nPlacedCount = SaturatingSub(row.m_nPlacedCount, std::exchange(PickedStack(), {}).m_nCount);
    SaveResourcefile();
    SaveTileOBJFile();
    SaveHouse();
    if (!saves.Commit()) return m_side.ResetPick();
  }
  g_nGameState = GAME_STATE_MAP;
  m_side.CheckAchievements(row.m_nUID);
  SaveTileOBJFile();
  SaveHouse();
}

// With a slack of 2, a landmark taken from (4, 4) and carried over (6, 3) still counts as held
// still. With 0 it must be over its own tile.
bool Hand::IsHeldStill() const {
  const int slack = m_side.Which() == kBackSide && IsLandmark(m_pPickedRow->m_nUID) ? kLandmarkSlackTiles : 0;
  return std::abs(m_currentTile.x - m_pickedTile.x) <= slack &&
         std::abs(m_currentTile.y - m_pickedTile.y) <= slack;
}

void Hand::CheckEnterDungeon() {
  if (!m_nLastPickOBJTime || Common::Since(*m_nLastPickOBJTime) < kLongPressMilliseconds) return;
  if (!IsHeldStill() || IsMessageShown()) return;
  if (m_side.Which() == kBackSide && !m_pPickedRow->m_bUnlocked && !IsGate()) return;
  // Cleared before the menu opens, so one press opens one menu.
  m_nLastPickOBJTime.reset();
  if (IsGate()) {
    // The stage level counts from 1: a gate found at index 2 gives level 3. An id that isn't in
    // the list leaves the level as it was.
    const auto gate = std::ranges::find(g_nNigrumDungeonID, m_pPickedRow->m_nUID);
    if (gate != g_nNigrumDungeonID.end())
      g_nStageLevel = static_cast<int>(gate - g_nNigrumDungeonID.begin()) + 1;
  }
  m_side.Hud().ShowDialogueBox(MenuOf(*m_pPickedRow));
}

}  // namespace tavin
