#include "town/hud/tutorial.h"

#include <utility>

#include "core/progress.h"
#include "core/saves.h"
#include "town/hud/heroes.h"
#include "town/hud/hud.h"
#include "town/hud/texts.h"
#include "town/planet/planet_side.h"
#include "town/stage.h"

namespace tavin {
namespace {

constexpr int kStonesToSummon = 10;

constexpr float kKept = 0;  // He keeps the scale he has.
constexpr float kLarge = 2;

constexpr Stance OnLeft(float scale, float textShift = 1 / 8.0f) {
  return {.inset = 1, .scale = scale, .textShift = textShift};
}
constexpr Stance OnRight(float scale) { return {.inset = -1, .scale = scale, .textShift = -1 / 9.0f}; }

// For the long speeches.
constexpr Stance Raised(Stance stance, float textRise = 3.7f, float windowRise = 4) {
  stance.textRise = textRise;
  stance.windowRise = windowRise;
  return stance;
}

// Half out of the screen at its right edge, over the worker list and then the soldier page.
constexpr Stance AtEdge(float textShift, float rise, float floor) {
  return {.inset = -0.5,
          .scale = kKept,
          .textShift = textShift,
          .textRise = rise,
          .windowRise = rise,
          .floor = floor,
          .byHisHeight = true};
}

}  // namespace

GuidedTutorial::GuidedTutorial(KHUD& hud)
    : m_hud(hud), m_onFront(hud.Planet().Which() == kFrontSide), m_guide(hud, hud.Planet()) {}

void GuidedTutorial::StartTutorial() {
  if (!m_onFront) return;
  if (g_nMagicStone >= kStonesToSummon && g_nHeroNum == 1 && !g_bCALLSummonHeroTutorial) {
    g_bSummonHeroTutorial = false;
    SaveTutorialFile();
  }
  if (!g_bPickTileTutorial) {
    Begin(Step::kPaint);
    m_hud.Planet().AllowMapInteraction(false);
    return PointAt(EditBar::kUp, 45);
  }
  if (!g_bEquipHeroTutorial) return SetEquipHeroTutorial();
  if (!g_bSummonHeroTutorial) return SetSummonTutorial();
  if (!g_bPetTutorial) return SetPetTutorial();
  if (!g_bPickResourceTutorial) return SetResourceTutorial(kLarge);
  if (!g_bBaseWorkerTutorial) return SetWorkerTutorial(kLarge);
  if (!g_bPickOBJTutorial) return SetBuildTutorial(town_text::kBuildResumed);
  if (!g_bEnterDungeonTutorial) return SetEnterDungeonTutorial();
  if (!g_bSynthesisTutorial) return SetSyethesisTutorial();
  Begin(Step::kNone);
  m_hud.Planet().AllowMapInteraction(true);
}

void GuidedTutorial::Begin(Step step) {
  m_step = step;
  m_guide.Clear();
}

// Whichever step he was showing, the end of one sends him away with its hints; the step that it arms speaks
// next.
void GuidedTutorial::Finish(bool& flag) {
  flag = true;
  SaveTutorialFile();
  Begin(Step::kNone);
}

// The steps, as they appear on the planet.

void GuidedTutorial::SetEquipHeroTutorial() {
  Begin(Step::kEquip);
  m_guide.Say(town_text::kEquip, OnLeft(kLarge, 1 / 9.0f));
  m_guide.ShowHints(Hints::kEquip);
  PointAt(EditBar::kUp, 90);
}

void GuidedTutorial::SetSummonTutorial() {
  Begin(Step::kSummon);
  m_guide.Say(town_text::kSummon, Raised(OnLeft(kLarge, 1 / 9.0f), 2.2f, 2.2f));
  m_guide.ShowHints(Hints::kSummon);
  PointAt(EditBar::kUp, 90);
}

void GuidedTutorial::SetPetTutorial() {
  Begin(Step::kPet);
  m_hud.Bar().ShowOnly(EditBar::kList);
  m_guide.Say(town_text::kPetWon, {.inset = 0.65, .scale = kLarge, .textShift = 1 / 8.0});
  m_guide.ShowHints(Hints::kPet);
  PointAt(EditBar::kList, 45);
}

void GuidedTutorial::SetResourceTutorial(float guideScale) {
  Begin(Step::kResources);
  m_guide.Say(town_text::kTapEther, Raised(OnLeft(guideScale)));
  PointAt(kEther);
}

void GuidedTutorial::SetWorkerTutorial(float guideScale) {
  Begin(Step::kWorker);
  m_hud.Bar().ShowOnly(EditBar::kInventory);
  m_guide.Say(town_text::kBrownies, OnLeft(guideScale));
  m_guide.ShowHints(Hints::kBrownie);
  PointAt(EditBar::kInventory, 45);
}

void GuidedTutorial::SetBuildTutorial(std::string_view text) {
  Begin(Step::kBuild);
  m_guide.Say(text, OnLeft(kLarge));
  PointAt(EditBar::kUp, 45);
}

void GuidedTutorial::SetEnterDungeonTutorial() {
  Begin(Step::kDungeon);
  m_guide.Say(town_text::kHoldBuilding, OnRight(kLarge));
  m_guide.ShowHints(Hints::kDungeon);
}

void GuidedTutorial::SetSyethesisTutorial() {
  Begin(Step::kCombine);
  m_guide.Say(town_text::kCombine, Raised({.inset = 0.85, .scale = kLarge, .textShift = 1 / 9.0}));
  m_guide.ShowHints(Hints::kCombine);
}

// What the player does.

// The cursor goes to the button that the armed step needs, now that the bar shows it. The paint step comes
// first: until it ends the bar stays folded, and the shop and the inventory that the hero steps point at with
// it, so that a player whose tutorial file was lost would find no way to the pen.
void GuidedTutorial::BarUnfolded() {
  if (IsArmed(g_bPickTileTutorial)) {
    m_hud.Bar().ShowOnly(EditBar::kList);
    m_guide.Say(town_text::kWelcome, OnLeft(kKept));
    return PointAt(EditBar::kList, m_guide.CursorRotation());
  }
  if (IsArmed(g_bSummonHeroTutorial)) return PointAt(EditBar::kShop, 90);
  if (IsArmed(g_bEquipHeroTutorial)) return PointAt(EditBar::kInventory, 90);
  if (IsArmed(g_bPickOBJTutorial)) {
    m_guide.Say(town_text::kLocks, OnLeft(kLarge));
    PointAt(EditBar::kList, m_guide.CursorRotation());
  }
}

void GuidedTutorial::OpenCatalogue() {
  ListWindow& lists = m_hud.Planet().Lists();
  if (IsArmed(g_bPickTileTutorial)) return lists.ShowNaturalObject();
  if (IsArmed(g_bPetTutorial)) {
    m_guide.HideCursor();
    // The last card, on the pink button, stays with the page.
    if (m_step == Step::kPet) m_guide.ShowHints(Hints::kPetPage);
    return lists.Show(VIEW_STATE_PET);
  }
  if (IsArmed(g_bPickOBJTutorial)) {
    m_guide.Say(town_text::kChooseResidence, OnRight(kKept));
    m_guide.HideCursor();
    m_guide.ShowHints(Hints::kBuild);
    return lists.Show(VIEW_STATE_OBJECT);
  }
  lists.ShowNaturalObject();
}

void GuidedTutorial::OpenInventory() {
  ListWindow& lists = m_hud.Planet().Lists();
  const bool heroesFirst = IsArmed(g_bSummonHeroTutorial) || IsArmed(g_bEquipHeroTutorial);
  if (heroesFirst) {
    m_guide.HideCursor();
  } else if (IsArmed(g_bBaseWorkerTutorial)) {
    m_guide.HideCursor();
    if (m_step == Step::kWorker) m_guide.ShowHints(Hints::kBrownieList);
    m_guide.Say(town_text::kBuyBrownie, AtEdge(-1 / 15.0f, 0, 1 / 4.0f));
  }
  lists.Show(heroesFirst ? VIEW_STATE_HERO : VIEW_STATE_WORK);
}

bool GuidedTutorial::AllowsTab(VIEW_STATE view) const {
  switch (view) {
    case VIEW_STATE_NATURAL:
    case VIEW_STATE_OBJECT: return !IsArmed(g_bPickTileTutorial) && !IsArmed(g_bPetTutorial);
    case VIEW_STATE_PET: return !IsArmed(g_bPickTileTutorial);
    case VIEW_STATE_WORK:
    case VIEW_STATE_SOLDIER:
    case VIEW_STATE_HERO: return !IsArmed(g_bBaseWorkerTutorial);
    default: return true;
  }
}

bool GuidedTutorial::AllowsClosing(VIEW_STATE view) const {
  switch (view) {
    case VIEW_STATE_NATURAL: return !IsArmed(g_bPickTileTutorial);
    case VIEW_STATE_PET: return !IsArmed(g_bPetTutorial);
    case VIEW_STATE_WORK:
    case VIEW_STATE_SOLDIER: return !IsArmed(g_bBaseWorkerTutorial);
    default: return true;
  }
}

void GuidedTutorial::SetPenMoveTutorial() {
  if (!IsArmed(g_bPickTileTutorial) || std::exchange(m_penExplained, true)) return;
  m_guide.Say(town_text::kMovePen, OnRight(kKept));
  m_guide.ShowHints(Hints::kPen);
}

void GuidedTutorial::TilePainted() {
  if (!IsArmed(g_bPickTileTutorial)) return;
  g_bPickResourceTutorial = false;
  Finish(g_bPickTileTutorial);
  SetResourceTutorial(kKept);
}

void GuidedTutorial::ResourceCollected(ResourceKind kind) {
  if (!IsArmed(g_bPickResourceTutorial)) return;
  if (kind == kQuark) {
    g_bBaseWorkerTutorial = false;
    Finish(g_bPickResourceTutorial);
    return SetWorkerTutorial(kKept);
  }
  Begin(Step::kResources);
  // The words come down with the window, to twice the cursor's height.
  m_guide.Say(kind == kEther ? town_text::kTapANU : town_text::kTapQuark, OnLeft(kKept));
  PointAt(kind == kEther ? kANU : kQuark);
}

void GuidedTutorial::BrownieBought() {
  if (!IsArmed(g_bBaseWorkerTutorial)) return;
  Log("Tutorial: a brownie is hired, on to the soldiers");
  m_guide.ClearHints();
  m_hud.Planet().AllowMapInteraction(false);
  m_hud.Planet().Lists().Show(VIEW_STATE_SOLDIER);
  const auto [width, height] = kDesignSize;
  m_guide.Point(StageToScreen({width / 2, height / 2 - Guide::CursorSize().height}), 180);
  m_guide.Say(town_text::kRecruit, AtEdge(0, 3.9f, 1 / 2.0f));
}

void GuidedTutorial::SetOBJTutorial() {
  if (!IsArmed(g_bBaseWorkerTutorial)) return;
  m_hud.Planet().CloseAll();
  m_hud.Bar().CloseAllEditMenu(false);
  Log("Tutorial: recruiting is over, on to building");
  GiveFirstHero();
  g_bPickOBJTutorial = false;
  m_hud.Planet().AllowMapInteraction(true);
  Finish(g_bBaseWorkerTutorial);
  SetBuildTutorial(town_text::kBuild);
}

void GuidedTutorial::ItemPlaced() {
  if (!IsArmed(g_bPickOBJTutorial)) return;
  g_bEnterDungeonTutorial = false;
  Finish(g_bPickOBJTutorial);
  SetEnterDungeonTutorial();
}

void GuidedTutorial::DungeonMenuAnswered() {
  if (m_step == Step::kDungeon) m_guide.ClearHints();
}

// Like the equip step, this one can be ended on either side. Only the flags change: the guide stays with the
// stage list through the entry, which the next scene ends.
void GuidedTutorial::StageChosen() {
  if (g_bEnterDungeonTutorial) return;
  g_bSynthesisTutorial = false;
  g_bEnterDungeonTutorial = true;
  SaveTutorialFile();
}

// The guide takes his leave with the pet ("I will be back after you clear 5th stage..."): what is still armed
// waits for the next time the front side starts.
void GuidedTutorial::PetChosen() {
  if (!IsArmed(g_bPetTutorial)) return;
  Finish(g_bPetTutorial);
  m_hud.Planet().CloseAll();
  m_hud.Bar().CloseAllEditMenu(false);
  m_hud.Planet().AllowMapInteraction(true);
}

void GuidedTutorial::StacksCombined() {
  if (IsArmed(g_bSynthesisTutorial)) Finish(g_bSynthesisTutorial);
}

void GuidedTutorial::SetEquipTutorial() {
  if (!g_bEquipHeroTutorial) Finish(g_bEquipHeroTutorial);
}

// Following the player about.

// What he says when a page or a message opens stays until he has something else to say: closing it brings
// back nothing. The cursor too stays where it was put, but for following the pen while the paint step shows.
void GuidedTutorial::Update() {
  if (!m_onFront) return;
  const VIEW_STATE view = m_hud.Planet().Lists().CurrentView();
  if (std::exchange(m_explainedView, view) != view) ExplainList(view);
  const GAME_MSG message = g_nCurrentMSG;
  if (std::exchange(m_explainedMessage, message) != message) ExplainMessage(message);
  if (const Pen& pen = m_hud.Planet().GetPen(); m_step == Step::kPaint && pen.IsOut()) {
    const Size cursor = Guide::CursorSize();
    m_guide.MoveCursor(pen.Position() - Vec2{cursor.width / 2, cursor.height}, m_guide.CursorRotation());
  }
}

void GuidedTutorial::ExplainList(VIEW_STATE view) {
  const auto [width, height] = kDesignSize;
  const float unit = FrameSize("magicstone2.png").width;
  if (view == VIEW_STATE_NATURAL && !g_bPickTileTutorial) {
    m_guide.Say(town_text::kChoosePen, OnLeft(kKept));
    m_guide.Point(StageToScreen({3 * unit, height / 2 + unit / 2}), 45);
  } else if (view == VIEW_STATE_NATURAL && !g_bPickOBJTutorial) {
    m_guide.MoveCursor(StageToScreen({5 * unit, height - 2 * unit}), 135);
  } else if (view == VIEW_STATE_PET && !g_bPetTutorial) {
    m_guide.Say(town_text::kChoosePet, OnRight(kKept));
  } else if (view == VIEW_STATE_HERO && !g_bEquipHeroTutorial) {
    m_guide.Say(town_text::kChooseHero, Raised(OnRight(kLarge), 3.7f, 3.7f));
  }
}

void GuidedTutorial::ExplainMessage(GAME_MSG message) {
  if (g_bEnterDungeonTutorial) return;
  if (message == GAME_MSG_OBJ_DUNGEON_MENU) m_guide.Say(town_text::kTapEnter, OnRight(kLarge));
  if (message >= GAME_MSG_NIGRUM_DUNGEON && message <= GAME_MSG_NATURAL_DUNGEON) {
    m_guide.Say(town_text::kTapStage, OnRight(kLarge));
  }
}

// Just left of the button; for the inventory in the worker step, and only there, a cursor's height lower too.
void GuidedTutorial::PointAt(EditBar::Button button, float degrees) {
  const Size cursor = Guide::CursorSize();
  const float drop = button == EditBar::kInventory && m_step == Step::kWorker ? cursor.height : 0;
  m_guide.Point(m_hud.Bar().Get(button).Position() - Vec2{cursor.width, drop}, degrees);
}

void GuidedTutorial::PointAt(ResourceKind kind) {
  const Node& button = m_hud.Counters().Button(kind);
  m_guide.Point(button.Position() - Vec2{0, button.Height() / 2}, 45);
}

}  // namespace tavin
