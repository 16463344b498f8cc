/*
 * Runs the one window that shows the eight lists, from a table with a line for each page. The
 * constructor builds the tabs, tables and scroll bars hidden; Show then reveals one page with the
 * tabs of its group, and Close hides them again. m_nCurViewState says which page is on show, and
 * reloads and taps go by it. A tap on a catalogue row passes through three calls in order:
 * TouchBegan starts it, the table's cellTouched callback adds the row, and CallObject judges it
 * and starts the edit.
 */
#include "town/lists/list_window.h"

#include <utility>

#include "core/catalogue.h"
#include "core/clock.h"
#include "core/people.h"
#include "town/hud/hud.h"
#include "town/lists/cells.h"
#include "town/lists/hiring.h"
#include "town/lists/unlock_limits.h"
#include "town/planet/building.h"
#include "town/planet/planet_side.h"
#include "town/stage.h"
#include "town/town_files.h"
#include "town/widgets.h"

namespace tavin {
namespace {

constexpr int kMaxTapMilliseconds = 199;
constexpr float kEditIconWidth = 100;
constexpr Size kRowSize{1530, 176};
constexpr Size kHeroTableSize{1000, 468};

constexpr int kBaseZ = 50;
constexpr int kTabBehindZ = 53;
constexpr int kFrameZ = 55;
constexpr int kChampWindowZ = 56;
constexpr int kTabInFrontZ = 60;
constexpr int kTabCoverZ = 65;
constexpr int kCloseZ = 200;
constexpr int kBoundPetZ = 69;  // On the HUD.

// The tabs of one group are on show together, and those of the other groups are switched off.
enum class TabGroup { kCatalogue, kAchievements, kInventory };

// All that sets one page apart. The cell size also decides how CreateTable treats it: tables of
// kRowSize are built once in advance, and pages of kPageSize get no scroll bar. The row count is a
// function because the numbers behind it can change while the window exists.
struct PageKind {
  VIEW_STATE view;
  GAME_STATE state;
  TabGroup group;
  int tabPlace;
  std::string_view tabFrame;
  Size cellSize;
  int tableZ;
  int (*rows)();
  void (*fill)(Node& cell, int row, PlanetSide& side);
};

// Show looks a view up as kPageKinds[view - 1], so a line must stand at the index one below its
// view's value. A line moved elsewhere would open another page's group and game state.
constexpr std::array<PageKind, kViewCount> kPageKinds{{
    {VIEW_STATE_OBJECT, GAME_STATE_OBJECT_LIST, TabGroup::kCatalogue, 1, "tap_build.png", kRowSize, 68,
     [] { return g_nHouseNum; }, FillBuildingCell},
    {VIEW_STATE_NATURAL, GAME_STATE_NATURAL_LIST, TabGroup::kCatalogue, 0, "tap_nature.png", kRowSize, 68,
     [] { return g_nRealNaturalNum; }, FillNaturalCell},
    {VIEW_STATE_PET, GAME_STATE_PET_LIST, TabGroup::kCatalogue, 2, "tap_animals.png", kPageSize, 58,
     [] { return 1; }, FillPetPage},
    {VIEW_STATE_QUEST, GAME_STATE_QUEST_LIST, TabGroup::kAchievements, 0, "tap_exclamation.png", kRowSize, 57,
     [] { return g_nRealQuestNum; }, FillQuestCell},
    {VIEW_STATE_SECRET, GAME_STATE_SECRET_LIST, TabGroup::kAchievements, 1, "tap_question.png", kRowSize, 56,
     [] { return g_nRealSecretNum; }, FillSecretCell},
    {VIEW_STATE_WORK,
     GAME_STATE_WORK_LIST,
     TabGroup::kInventory,
     0,
     "tap_braunie.png",
     {1532, 288},
     60,
     [] { return kBrownieRows; },
     FillWorkerCell},
    {VIEW_STATE_SOLDIER, GAME_STATE_SOLDIER_LIST, TabGroup::kInventory, 1, "tap_soldier.png", kPageSize, 59,
     [] { return 1; }, FillSoldierPage},
    {VIEW_STATE_HERO,
     GAME_STATE_HERO_LIST,
     TabGroup::kInventory,
     2,
     "tap_champ.png",
     {1100, 156},
     60,
     [] { return kMaxHeroes / kHeroesInARow; },
     FillHeroCell},
}};

Size BaseSize() { return FrameSize("base.png"); }

// The window hangs from the right: its right edge lies two edit icons, 200 units, left of a point
// that moves with g_fWidthRate. At a rate of 0.8 that point is 0.8 + 0.2 * 0.5 = 0.9 of the design
// width, and at 1 it is the full width.
float LeftEdge() {
  return (g_fWidthRate + (1 - g_fWidthRate) * 0.5f) * kDesignSize.width - 2 * kEditIconWidth -
         BaseSize().width;
}

Vec2 BaseCenter() { return {LeftEdge() + BaseSize().width / 2, kDesignSize.height / 2 - 35}; }

// The tabs stand in three places along the window's top edge, which each group reckons in its own way; the
// covers that dim the tabs behind stand at the three places too.
float TabY() {
  return (kDesignSize.height + BaseSize().height) / 2 - FrameSize("tap_nature.png").height + 15;
}

float FirstPlace() { return LeftEdge() + FrameSize("tap_nature.png").width / 2 + 15; }

float ThirdPlace() {
  return (kDesignSize.width - BaseSize().width) / 2 + 2.5f * FrameSize("tap_animals.png").width;
}

Vec2 TabPosition(VIEW_STATE view) {
  const float tab = FrameSize("tap_nature.png").width;
  switch (view) {
    case VIEW_STATE_NATURAL:
    case VIEW_STATE_QUEST:
    case VIEW_STATE_WORK: return {FirstPlace(), TabY()};
    case VIEW_STATE_OBJECT:
    case VIEW_STATE_SECRET: return {LeftEdge() + tab / 2 + 30 + tab, TabY()};
    case VIEW_STATE_SOLDIER: return {(kDesignSize.width - BaseSize().width) / 2 + 1.5f * tab - 10, TabY()};
    default: return {ThirdPlace(), TabY()};
  }
}

// The place must be 0, 1 or 2, as it indexes the array unchecked. The middle cover is reckoned
// from the screen's left edge, not from LeftEdge.
Vec2 CoverPosition(int place) {
  const std::array x{FirstPlace(), 2.3f * FrameSize("tap_nature.png").width, ThirdPlace()};
  return {x[place], TabY()};
}

}  // namespace

ListWindow::ListWindow(PlanetSide& side) : m_side(side) {
  InitTableViewUI();
  CreateTable();
}

// Each part of the window lies on the side at a depth of its own, among the planet's pictures: the stacks'
// counts over the base, the new object's marker over everything.
Node& ListWindow::Part(int z) { return *AddStage(m_side, {.z = z}); }

Vec2 ListWindow::PageOrigin() { return {LeftEdge(), (kDesignSize.height - BaseSize().height) / 2 - 20}; }

void ListWindow::InitTableViewUI() {
  const Vec2 frameCenter = BaseCenter() + Vec2{2, -35};
  m_pBase = Part(kBaseZ).Add<Sprite>({.at = BaseCenter(), .visible = false}, "base.png");
  m_pFrame = Part(kFrameZ).Add<Sprite>({.at = frameCenter, .visible = false}, "tapandpage3.png");
  m_pChampWindow =
      Part(kChampWindowZ).Add<Sprite>({.at = frameCenter, .visible = false}, "champ_setting_window.png");

  for (const PageKind& kind : kPageKinds) {
    Page& page = m_pages[kind.view - 1];
    // A tab has a holder of its own so that Show can move it past the frame at depth 55: at 60 it
    // stands in front, at 53 behind. The depth chosen here holds only until the first Show.
    page.tabHolder =
        &Part(kind.view == VIEW_STATE_OBJECT || kind.view == VIEW_STATE_QUEST || kind.view == VIEW_STATE_WORK
                  ? kTabInFrontZ
                  : kTabBehindZ);
    page.tab = page.tabHolder->Add<Menu>({.at = TabPosition(kind.view)}, kind.tabFrame,
                                         [this, view = kind.view] { TabClick(view); });
    page.tab->SetActive(false);
    // At depth 65 the cover lies above a tab at either of its depths.
    page.tabCover =
        Part(kTabCoverZ).Add<Sprite>({.at = CoverPosition(kind.tabPlace), .visible = false}, "tap_ect_a.png");
  }

  const Vec2 corner = kDesignSize.Center() + BaseSize().Center() - Vec2{FrameSize("ESC.png").width + 50, 80};
  m_pDialogueCloseMenu =
      Part(kCloseZ).Add<Menu>({.at = corner}, "ESC.png", [this] { DialogueCloseTapped(); });
  m_pDialogueCloseMenu->SetActive(false);
}

void ListWindow::CreateTable() {
  const Vec2 heroOrigin{LeftEdge() + kDesignSize.width / 5 + 10, BaseCenter().y - BaseSize().height / 2.26};
  for (const PageKind& kind : kPageKinds) {
    const bool heroes = kind.view == VIEW_STATE_HERO;
    TableSource source{
        .cellSize = kind.cellSize,
        .cellCount = kind.rows,
        .fillCell = [this, fill = kind.fill](Node& cell, int row) { fill(cell, row, m_side); },
        .cellTouched =
            [this](int row) {
              // Only notes the row, and only while a tap is under way. Whether it was a tap or a
              // drag is left to CallObject, when the scroll bar can tell if the list has moved.
              if (m_rowTap) m_rowTap->row = row;
            },
    };
    Page& page = m_pages[kind.view - 1];
    page.table = Part(kind.tableZ)
                     .Add<TableView>({.at = heroes ? heroOrigin : PageOrigin(), .visible = false},
                                     heroes ? kHeroTableSize : kPageSize, std::move(source));
    // A catalogue row shows its price only from its second build on, so the first rows are built once unseen.
    // The people's pages wait for the HUD.
    if (kind.cellSize == kRowSize) page.table->ReloadData();
    // A page of a single cell fills the view and has nothing to scroll. Both catalogues do get a
    // bar, which TouchBegan and CallObject use without a null check.
    if (kind.cellSize != kPageSize) page.bar = KScrollBar::create(*page.table, KScrollBar::Type::kVertical);
  }
}

// Opens a page, or switches to it from another. The view must be a real one, since VIEW_STATE_NONE
// has no line in the table. The state is set before the table is reloaded.
void ListWindow::Show(VIEW_STATE view) {
  KHUD& hud = m_side.Hud();
  m_side.ResetPick();
  m_side.CloseAll();
  // The window is part of the side layer and would be magnified with it.
  m_side.GetCamera().SetOriginScale();
  hud.Bar().CloseAllEditMenu(true);
  hud.Counters().CloseAwakePop();

  const PageKind& opened = kPageKinds[view - 1];
  m_nCurViewState = view;
  g_nGameState = opened.state;
  for (const PageKind& kind : kPageKinds) {
    const Page& page = PageOf(kind.view);
    page.table->SetVisible(kind.view == view);
    page.tab->SetActive(kind.group == opened.group);
    // The open page's tab comes before the frame, while its neighbours go behind it and are
    // dimmed. Opening the quests puts their tab at 60 and the secrets' at 53 under a cover, and
    // switches the other six off.
    page.tabHolder->SetZOrder(kind.view == view ? kTabInFrontZ : kTabBehindZ);
    page.tabCover->SetVisible(kind.group == opened.group && kind.view != view);
  }
  m_pChampWindow->SetVisible(view == VIEW_STATE_HERO);
  m_pDialogueCloseMenu->SetActive(hud.GetTutorial().AllowsClosing(view));
  m_pBase->Show();
  m_pFrame->Show();
  // Rows are built anew at each opening, so they show the present counts, prices and locks.
  PageOf(view).table->ReloadData();
  if (view == VIEW_STATE_HERO) hud.Heroes().Open();
  if (view == VIEW_STATE_PET) SetBindPet();
}

void ListWindow::SetBindPet() {
  // The sprite is made when the pet page first opens and kept from then on. Without a chosen pet
  // it starts from the first form of the cat line.
  if (!m_pBoundPetSp) {
    const int shown = g_nCurrentSelectPetID > 0 ? g_nCurrentSelectPetID : g_nPetFormID[kCatLine][0];
    const Human* pet = FindHumanRow(shown);
    m_pBoundPetSp = AddStage(m_side.Hud(), {.z = kBoundPetZ})
                        ->Add<Sprite>({.visible = false}, pet ? pet->m_strFrame : "");
  }
  // The namespace is needed: a plain SetBindPet would find this member function, not the one that
  // places the sprite.
  tavin::SetBindPet(*m_pBoundPetSp);
}

void ListWindow::HideBoundPet() {
  // The pointer is null until the pet page has been opened once.
  if (m_pBoundPetSp) m_pBoundPetSp->Hide();
}

void ListWindow::ShowNaturalObject() {
  CallBigBtn();
  Show(VIEW_STATE_NATURAL);
}

void ListWindow::Close() {
  if (!IsOpen()) return;
  m_nCurViewState = VIEW_STATE_NONE;
  g_nGameState = GAME_STATE_MAP;
  // A tap begun on the closed page must not pick a row on the next one.
  m_rowTap.reset();
  for (const Page& page : m_pages) {
    page.table->Hide();
    page.tab->SetActive(false);
    page.tabCover->Hide();
  }
  HideAll({m_pBase, m_pFrame, m_pChampWindow});
  m_pDialogueCloseMenu->SetActive(false);
  m_side.Hud().Heroes().CloseHeroTableView();
}

void ListWindow::ReloadTableView() {
  // Does nothing while the window is closed, so callers such as the hiring code needn't check.
  if (IsOpen()) PageOf(m_nCurViewState).table->ReloadInPlace();
}

void ListWindow::CheckListViewReload() {
  if (CheckUnlockLimit(m_nCurViewState)) ReloadTableView();
}

// The natural tab alone leaves the planet's fingers as they were.
void ListWindow::TabClick(VIEW_STATE view) {
  // A tab is dead while a message is up, or when the tutorial holds the player on another page.
  if (IsMessageShown() || !m_side.Hud().GetTutorial().AllowsTab(view)) return;
  view == VIEW_STATE_OBJECT ? CallSmallBtn() : CallBigBtn();
  if (view != VIEW_STATE_NATURAL) m_side.AllowMapInteraction(false);
  Show(view);
}

void ListWindow::DialogueCloseTapped() {
  CallBigBtn();
  m_side.AllowMapInteraction(true);
  SaveOnClosing();
  m_side.CloseAll();
}

void ListWindow::TouchBegan() {
  // Only catalogue rows can be tapped to start an edit; the other pages never set m_rowTap, so
  // CallObject returns early for them.
  if (!IsCatalogue(m_nCurViewState) || IsMessageShown()) return;
  m_rowTap = RowTap{Common::GetCurrentTime()};
  PageOf(m_nCurViewState).bar->RememberPosition();
}

void ListWindow::CallObject() {
  // The tap is taken out before it is judged, so it counts once at most, even when it is refused.
  const auto tap = std::exchange(m_rowTap, std::nullopt);
  if (!tap || !tap->row || IsMessageShown()) return;
  // A touch of 199 ms still counts as a tap and one of 200 ms doesn't. A quick flick is ruled out
  // by the bar's movement.
  if (Common::Since(tap->beganTime) > kMaxTapMilliseconds || PageOf(m_nCurViewState).bar->HasMoved()) return;
  // The row number indexes the same catalogue.rows that the cell was filled from, so the object
  // edited is the one shown.
  StartEdit(m_side, CatalogueOf(m_nCurViewState).rows[*tap->row].m_nUID);
  ReloadTableView();
}

}  // namespace tavin
