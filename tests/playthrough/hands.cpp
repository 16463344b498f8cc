/*
 * Turns errands into timed touches and then checks the game's own state to see that they worked.
 * An errand usually gets to the right place through TurnTo, OpenList or VisitShop, taps, and ends
 * in Expect, which throws if nothing changed. Counts are therefore read before the first touch.
 * ClearScreen comes before leaving a side, so that no message or list is in the way.
 */
#include "playthrough/hands.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/economy.h"
#include "core/flow.h"
#include "core/messages.h"
#include "core/progress.h"
#include "town/hud/hud.h"
#include "town/lists/cells.h"
#include "town/lists/hiring.h"
#include "town/planet/planet_side.h"

namespace tavin::bot {
namespace {

// Milliseconds.
constexpr int kGlance = 600;  // Before a touch in a new place.
constexpr int kRepeat = 200;  // Between taps on one button.
constexpr int kLongPress = 600;
constexpr int kScrollPerRow = 30;
constexpr int kPaintPerTile = 100;

constexpr std::string_view kOK = "button_ok2.png";

std::string_view SceneOf(Side side) { return side == kFrontSide ? "KMainStage" : "KBackSide"; }

void Expect(bool done, std::string_view errand) {
  if (!done) throw std::runtime_error(Format("the bot could not %s", errand));
}

// Takes its own copy to sort, so the order in which the boxes were found doesn't matter. Throws if
// there are too few.
Rect NthFromLeft(std::vector<Rect> boxes, int place) {
  std::ranges::sort(boxes, {}, &Rect::Left);
  return boxes.at(place);
}

}  // namespace

void Hands::Tap(Vec2 at) {
  m_player.Wait(kGlance);
  m_player.Tap(at);
}

// The place is looked up before the pause, so the thing must hold still for that long.
void Hands::Tap(std::string_view name) { Tap(m_player.Find(name).Center()); }

// Coming and going

void Hands::StartFirstRun() {
  m_player.Launch();
  m_player.WaitForScene("KPrologue");
  while (m_player.SceneName() == "KPrologue") Tap("Left_a.png");
  Tap("terms_button_o.png");
  m_player.WaitForScene("KTutorial");
  Tap("Start_half.png");
  m_player.WaitForScene(SceneOf(kFrontSide));
  DismissMessages();
}

void Hands::QuitAndRelaunch() {
  // With messages and lists gone, Back and OK can only concern quitting.
  ClearScreen();
  m_player.Back();
  Tap(kOK);
  Expect(m_player.Game().HasEnded(), "quit");
  m_player.LaunchToTown();
}

void Hands::WatchEnding() {
  m_player.WaitForScene("Ending");
  m_player.WaitFor("Next50.png", 3 * Player::kPatience);
  while (g_nGameState != GAME_STATE_ENDING_PARADE) Tap("Next50.png");
  m_player.Wait(Player::kPatience);
}

void Hands::TurnTo(Side side) {
  // Done even when the side is already right, because callers count on a clear screen.
  ClearScreen();
  if (Planet().Which() == side) return;
  Press("back4.png");
  m_player.WaitForScene(SceneOf(side));
  ClearScreen();
}

void Hands::ShowLocks(Side side) {
  if (Planet().Which() != side) return TurnTo(side);
  // Already there, so a visit to the shop without an errand makes the side's scene appear anew.
  VisitShop([] {});
}

void Hands::DismissMessages() {
  while (g_nCurrentMSG != GAME_MSG_NONE) Tap(kOK);
}

void Hands::CloseList() {
  if (Planet().Lists().IsOpen()) Tap("ESC.png");
}

void Hands::ClearScreen() {
  // Waits out locks that are opening. Reaching the ending level also stops the wait, and then
  // nothing more is touched.
  m_player.WaitUntil(
      [this] { return g_nCurBoundaryLevel == kEndingLevel || !Planet().GetLocks().IsOpening(); });
  if (g_nCurBoundaryLevel == kEndingLevel) return;
  DismissMessages();
  CloseList();
}

void Hands::Press(std::string_view barButton) {
  m_player.Wait(kGlance);
  m_player.TapBarButton(barButton);
}

// Lists

void Hands::OpenList(VIEW_STATE view) {
  DismissMessages();
  // Lets a run of purchases from one list go on without opening it again.
  if (Planet().Lists().CurrentView() == view) return;
  m_player.Wait(2 * kGlance);
  m_player.OpenList(view);
  Expect(Planet().Lists().CurrentView() == view, "open a list");
}

std::vector<Rect> Hands::FindInRow(std::string_view name, int row, int rows) {
  // rows is the length of the whole table, from which the height of one row follows. With rows 120
  // high and the wanted one at y 300, boxes centred from 240 to 360 are kept.
  const float height = Planet().Lists().CurrentTable()->Content().Height() / static_cast<float>(rows);
  const float y = m_player.ScrollToRow(row, height).y;
  std::vector<Rect> boxes = m_player.FindAll(name);
  std::erase_if(boxes, [&](const Rect& box) { return std::abs(box.Center().y - y) > height / 2; });
  return boxes;
}

void Hands::PickFromList(const KICon& row) {
  const bool building = row.m_nUID < kFirstNaturalUID;
  OpenList(building ? VIEW_STATE_OBJECT : VIEW_STATE_NATURAL);
  // Allows time for scrolling: the tenth row down takes 600 + 300 milliseconds.
  m_player.Wait(kGlance + kScrollPerRow * (building ? row.m_nUID : row.m_nUID - kFirstNaturalUID));
  m_player.Buy(row.m_nUID);
}

// The planet

void Hands::PaintOpenTiles(Side side) {
  if (g_bPickTileTutorial) TurnTo(side);
  PickFromList(g_pNaturalList.front());
  Expect(Planet().GetPen().IsOut(), "take the pen");
  // Counted before painting, since the wait depends on how much is still bare: 40 tiles take 4
  // seconds.
  m_player.Wait(kPaintPerTile * UnpaintedTiles(side));
  m_player.PaintOpenTiles();
  Expect(UnpaintedTiles(side) == 0, "paint");
  // Folding the bar puts the pen away.
  Press("down.png");
}

void Hands::TapResources() {
  for (const ResourceKind kind : {kEther, kANU, kQuark}) {
    Tap(Planet().Hud().Counters().Button(kind).Position());
    m_player.Wait(kGlance);
  }
  m_player.Wait(kGlance);
}

// Boxes of neighbouring stacks may cover each other, so this tries the tile's centre, then points
// near its edges, until the first stack whose box holds the point is the wanted one. The planet
// must already show place.side, as the boxes come from the ground on view.
Vec2 Hands::GripOn(Place place) {
  Ground& ground = Planet().GetGround();
  const std::vector<Place> stacks = StacksOn(place.side);
  constexpr int kReach = kTileSize / 2 - 2;
  for (const int dx : {0, kReach, -kReach}) {
    for (const int dy : {0, kReach, -kReach}) {
      const Vec2 point = TileCenter(place.tile) + Vec2{dx, dy};
      const auto taken = std::ranges::find_if(
          stacks, [&](const Place& other) { return ground.ObjectBox(other.tile).Contains(point); });
      if (taken != stacks.end() && taken->tile == place.tile) return point;
    }
  }
  throw std::runtime_error(Format("no finger can reach the stack of id %d", place.Stack().m_nUID));
}

void Hands::OpenMenuOf(Place place) {
  TurnTo(place.side);
  m_player.Wait(kGlance);
  m_player.Hold(GripOn(place), kLongPress);
}

// Where one already stands, its menu is quicker than the list; a plain building's only offers a sale.
void Hands::Buy(const KICon& row, Side side) {
  // row is the game's live record, so the purchase shows up in its count.
  const int before = row.m_nPlacedCount;
  const std::optional<Place> model = FindStack(row.m_nUID);
  // Bought this way, the copy is ordered on the model's side; the side asked for matters only to
  // the list.
  if (model && (row.m_nKind == OBJ_KIND_FIELD_DUNGEON || row.m_nUID >= kFirstNaturalUID)) {
    OpenMenuOf(*model);
    Tap("buy");
    Tap(kOK);
  } else {
    TurnTo(side);
    PickFromList(row);
  }
  Expect(row.m_nPlacedCount > before, Format("buy %s", row.m_strName));
}

void Hands::Combine(Place from, Place onto) {
  TurnTo(from.side);
  m_player.Wait(kGlance);
  // Both stacks must be on one side, since only that of the first is turned to. The grip has to
  // hit the right stack, while the drop just aims for the tile's centre.
  m_player.Drag(GripOn(from), TileCenter(onto.tile));
  Expect(from.Stack().m_nUID < 0, "combine two stacks");
}

void Hands::Sell(Place place) {
  OpenMenuOf(place);
  // For some stacks the long press brings up the sale question at once, with no menu to tap first.
  if (g_nCurrentMSG != GAME_MSG_SELL_OBJ) Tap("sell");
  Tap(kOK);
  Expect(place.Stack().m_nUID < 0, "sell a stack");
}

void Hands::EnterStage(Place dungeon, int stage) {
  OpenMenuOf(dungeon);
  // A gate's long press leads straight to its stages; other dungeons show a menu first.
  const bool gate = g_nCurrentMSG == GAME_MSG_NIGRUM_DUNGEON;
  if (!gate) Tap("enter");
  const std::string fresh = Format("stage-%d", stage);
  // A stage goes by another name once it has been cleared, and either may be asked for.
  Tap(m_player.Sees(fresh) ? fresh : Format("clear s-%d", stage));
  m_player.WaitForScene(gate ? "KDungeon" : "KBossMobField");
}

// People

void Hands::HireBrownie(const Human& row) {
  const int before = row.m_nOwnedCount;
  OpenList(VIEW_STATE_WORK);
  // The button appears in every row, so the brownie's place among the rows picks the right one.
  Tap(FindInRow("buybutton.png", FindHumanICONID(row.m_nUID) - kFirstBrownieRow, kBrownieRows)
          .at(0)
          .Center());
  Expect(row.m_nOwnedCount > before, "hire a brownie");
}

void Hands::Recruit(SoldierKind kind) {
  // Indexed by SoldierKind, so the order must match it.
  constexpr std::array kButtons{"buy_button_fighter.png", "buy_button_archer.png", "buy_button_mage.png"};
  const int before = TroopCount();
  OpenList(VIEW_STATE_SOLDIER);
  m_player.Wait(kRepeat);
  // Taps through the player directly, because the usual pause would slow down buying many in a
  // row.
  m_player.Tap(kButtons[kind]);
  Expect(TroopCount() > before, "recruit");
}

void Hands::ChoosePet(PetLine line) {
  OpenList(VIEW_STATE_PET);
  Tap(NthFromLeft(m_player.FindAll("name_1.png"), line == kDragonLine ? 0 : 1).Center());
  Expect(g_nCurrentSelectPetID == g_nMyPetID[line], "choose a pet");
}

void Hands::TapHero(int hero) {
  OpenList(VIEW_STATE_HERO);
  // Heroes fill the list row by row: with five in a row, hero 7 would be third from the left in
  // the second row.
  const auto portraits = FindInRow("list_window_basic.png", hero / kHeroesInARow, kMaxHeroes / kHeroesInARow);
  Tap(NthFromLeft(portraits, hero % kHeroesInARow).Center());
}

void Hands::TapSlot(int slot) {
  OpenList(VIEW_STATE_HERO);
  Tap(NthFromLeft(m_player.FindAll("champequip_disablelayer.png"), slot).Center());
}

void Hands::EquipHero(int slot, int hero) {
  // The slot goes first, as it is the chosen slot that takes the hero tapped next.
  TapSlot(slot);
  TapHero(hero);
  Expect(g_nSlotHeroID[slot] == hero, "equip a hero");
}

// The page is closed afterwards, because the slot stays chosen and would take the next hero that is tapped.
void Hands::Synthesize(int slot) {
  const int before = g_nHeroNum;
  TapSlot(slot);
  Tap("button_compose.png");
  // Picks the portrait of the hero in the slot, so the slot must not be empty.
  Tap(HeroPortrait(g_pKHERO[g_nSlotHeroID[slot]]));
  Expect(g_nHeroNum < before, "synthesize");
  CloseList();
}

void Hands::SellHero(int hero) {
  const int before = g_nHeroNum;
  TapHero(hero);
  Tap("button_sell.png");
  Tap(kOK);
  Expect(g_nHeroNum < before, "sell a hero");
}

void Hands::VisitShop(const std::function<void()>& errand) {
  ClearScreen();
  // Remembered because the way home leads back to the side that the visit started from.
  const Side side = Planet().Which();
  Press("shop.png");
  m_player.WaitForScene("KShop");
  errand();
  Tap("button_home50.png");
  m_player.WaitForScene(SceneOf(side));
}

void Hands::Summon(std::string_view tab, std::string_view button) {
  // The stones are counted before the visit begins. The errand ends only once some have been
  // spent, so that the shop isn't left too early.
  VisitShop([&, before = g_nMagicStone] {
    Tap(tab);
    Tap(button);
    Tap(kOK);
    m_player.WaitUntil([&] { return g_nMagicStone < before; });
  });
}

}  // namespace tavin::bot
