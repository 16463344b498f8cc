/*
 * Lets the player put heroes into slots, take them out, combine them and sell them, with a preview
 * of the hero last tapped. Two choices steer it: the selected slot, and the picked hero, who is
 * also marked in g_pKHERO. Taps change these choices or the data behind them, and Refresh then
 * draws the slots anew and reloads the list. Combining and selling first open a dialogue;
 * SynthesizeWith and SellPickedHero do the work itself and rely on the choices made before.
 */
#include "town/hud/hero_panel.h"

#include <utility>

#include "core/ranks.h"
#include "town/hud/heroes.h"
#include "town/hud/hud.h"
#include "town/planet/planet_side.h"
#include "town/stage.h"
#include "town/widgets.h"

namespace tavin {
namespace {

constexpr float kSlotHeroScale = 1.3f;
constexpr float kPreviewScale = 1.4f;
constexpr float kValueTextSize = 27;

// Depths over the HUD.
constexpr int kPanelZ = 69;
constexpr int kSlotMarkerZ = 70;
constexpr int kRankBadgeZ = 285;
constexpr int kRankSignZ = 286;

std::string NameAndLevel(const Human& hero) { return Format("Lv%d %s", hero.m_nLevel, hero.m_strName); }

}  // namespace

// The slot contents and the preview hang on m_pPanel, so the class must declare it before them.
// These two nodes are emptied and refilled, while the buttons are children of the panel itself and
// stay.
HeroPanel::HeroPanel(KHUD& hud)
    : m_hud(hud),
      m_pPanel(AddStage(hud, {.z = kPanelZ, .visible = false})),
      m_pSlotContents(m_pPanel->Add<Node>({.z = 1})),
      m_pPreview(m_pPanel->Add<Node>({.z = 1})),
      m_pSlotMarker(AddStage(hud, {.z = kSlotMarkerZ, .visible = false})),
      m_pRankBadge(AddStage(hud, {.z = kRankBadgeZ, .visible = false})),
      m_pRankSign(AddStage(hud, {.z = kRankSignZ, .visible = false})) {
  for (int slot = 0; slot < kHeroSlots; ++slot) {
    AddListButton(*m_pPanel, {.at = SlotPosition(slot)}, "champequip_disablelayer.png",
                  [this, slot] { HeroSlotClick(slot); });
  }
  const Vec2 first{kDesignSize.width / 1.2 + 5, kDesignSize.height / 2.2};
  // Negative for a button taller than 10, so the three run downwards: a height of 80 puts them 70
  // apart.
  const Vec2 step{0, 10 - FrameSize("button_clear.png").height};
  AddListButton(*m_pPanel, {.at = first}, "button_compose.png", [this] { HeroCombineClick(); });
  AddListButton(*m_pPanel, {.at = first + step}, "button_clear.png", [this] { HeroClearClick(); });
  AddListButton(*m_pPanel, {.at = first + step * 2}, "button_sell.png", [this] { HeroSellClick(); });
}

// Measured from the middle of the stage: slot 0 lies 240 to its left and slot 1 lies 100 to its
// right.
Vec2 HeroPanel::SlotPosition(int slot) { return kDesignSize.Center() + Vec2{-240 + 340 * slot, 175}; }

// The marker and the rank lie on stages of their own, so hiding the panel alone would leave them
// on the screen.
void HeroPanel::ShowDepths(bool shown) {
  SetAllVisible({m_pPanel, m_pSlotMarker, m_pRankBadge, m_pRankSign}, shown);
}

void HeroPanel::Open() {
  ShowDepths(true);
  Refresh();
}

void HeroPanel::CloseHeroTableView() {
  ShowDepths(false);
  ClearPreview();
  m_nSlotSelected.reset();
  // Resetting the index isn't enough, because the mark is kept in the hero's own entry.
  Pick(std::nullopt);
}

void HeroPanel::HeroSlotClick(int slot) {
  m_nSlotSelected = slot;
  // Reads the slot that was set just above. An empty slot leaves the preview and the pick as they
  // are and waits for a hero from the list.
  if (SlotHero() >= 0) SetPreviewCharacter(SlotHero());
  Refresh();
}

void HeroPanel::HeroTableBtnClick(int hero) {
  SetPreviewCharacter(hero);
  // A hero who is free goes into the waiting slot, and both choices end there. One who is already
  // equipped is just previewed and picked, and the slot goes on waiting.
  if (m_nSlotSelected && !g_pKHERO[hero].m_bEquipped) {
    Equip(*std::exchange(m_nSlotSelected, std::nullopt), hero);
    Pick(std::nullopt);
    m_hud.GetTutorial().SetEquipTutorial();
  }
  Refresh();
}

void HeroPanel::HeroCombineClick() {
  if (!m_nSlotSelected) return m_hud.ShowDialogueBox(GAME_MSG_NO_SLOT_SELECTED);
  m_hud.ShowDialogueBox(SlotHero() < 0 ? GAME_MSG_NO_HERO_IN_SLOT : GAME_MSG_COMBINE_HERO_START);
}

void HeroPanel::HeroClearClick() {
  if (!m_nSlotSelected) return;
  // A negative number stands for an empty slot, which is what Refresh tests for. The preview
  // stays.
  Equip(*std::exchange(m_nSlotSelected, std::nullopt), -1);
  Pick(std::nullopt);
  Refresh();
}

void HeroPanel::HeroSellClick() {
  if (!m_nSlectHeroARR) return m_hud.ShowDialogueBox(GAME_MSG_CHOOSE_HERO_TO_SELL);
  m_hud.ShowDialogueBox(PickedHero().m_bEquipped ? GAME_MSG_DISBAND_HERO_FIRST : GAME_MSG_SELL_HERO);
}

void HeroPanel::SellPickedHero() {
  // Needs a picked hero. The index is copied because Pick forgets it, and the mark is taken off
  // before the sale, while the entry is still this hero's.
  const int hero = *m_nSlectHeroARR;
  Pick(std::nullopt);
  ClearPreview();
  SellHero(hero);
  Refresh();
}

void HeroPanel::SynthesizeWith(int candidate) {
  // Needs a selected slot with a hero in it. The old mark goes before the heroes change;
  // afterwards the slot's hero is picked and previewed again, at the cap as well, so that the
  // values shown are current.
  Pick(std::nullopt);
  if (Synthesize(SlotHero(), candidate) == Synthesis::kAtCap) m_hud.ShowDialogueBox(GAME_MSG_SYNTHESIS_MAX);
  SetPreviewCharacter(SlotHero());
  Refresh();
}

void HeroPanel::Pick(std::optional<int> hero) {
  // Clearing comes first, so picking the same hero twice leaves him marked, and a change of pick
  // leaves no second mark behind.
  if (m_nSlectHeroARR) g_pKHERO[*m_nSlectHeroARR].m_bPicked = false;
  m_nSlectHeroARR = hero;
  if (hero) g_pKHERO[*hero].m_bPicked = true;
}

void HeroPanel::SetPreviewCharacter(int index) {
  Pick(index);
  const Human& hero = g_pKHERO[index];
  const auto [width, height] = kDesignSize;
  const float x = width / 5.5f;
  Node& preview = *m_pPreview;
  ClearPreview();

  // Half the drawn height is added so that pictures of different heights stand on one line. A
  // picture 200 high adds 1.4 x 200 / 2 = 140.
  const float pictureY = height / 1.82f + kPreviewScale * FrameSize(hero.m_strFrame).height / 2 + 20;
  preview.Add<Sprite>({.at = {x, pictureY}, .scale = kPreviewScale}, hero.m_strFrame);
  AddRank(hero, *AddText(preview, {.at = {x, height / 1.98}}, NameAndLevel(hero), 28));

  const float valueX = width / 4.85f;
  const float middle = height / 2;
  AddText(preview, {.at = {valueX, middle - 720.0 / 13}}, Format("   %llu", hero.m_llAttack), kValueTextSize);
  AddText(preview, {.at = {valueX, middle - 98.64}}, Format("   %llu ", hero.m_llHP), kValueTextSize);
  AddText(preview, {.at = {valueX, middle - 144}}, Format("   %d ", hero.m_nHeroMaxLevel), kValueTextSize);

  constexpr TextStyle kNote{.size = 24, .box = {350, 140}};
  preview.Add<Label>({.at = {x, middle - 260}}, hero.m_strPreviewText, kNote);
  preview.Add<Label>({.at = {x, middle - 410}}, hero.m_strSubText, kNote);
}

void HeroPanel::ClearPreview() {
  // The rank's two nodes lie outside the preview and have to be emptied along with it.
  for (Node* part : {m_pPreview, m_pRankBadge, m_pRankSign}) part->RemoveAllChildren();
}

// The badge and its sign stand over everything of the town but the summon's, at 285 and 286.
void HeroPanel::AddRank(const Human& hero, const Label& name) {
  const Rating rating = HeroRating(hero.m_nType, hero.m_nClassNo);
  // One frame serves as the measure for every rank, so the badge's place depends on the name's
  // position alone.
  const Size size = FrameSize("rank_s2.png");
  const Vec2 at = name.Position() + Vec2{-size.width, size.height};
  m_pRankBadge->Add<Sprite>({.at = at, .scale = 1.3}, RankFrame("rank_%s2.png", rating.rank));
  if (!rating.sign.empty()) AddText(*m_pRankSign, {.at = at + Vec2{size.width / 4, 0}}, rating.sign, 100);
}

void HeroPanel::Refresh() {
  const float height = kDesignSize.height;
  Node& slots = *m_pSlotContents;
  // Everything is rebuilt from the current data, so a caller makes its changes first and calls
  // this last.
  slots.RemoveAllChildren();
  m_pSlotMarker->RemoveAllChildren();
  if (m_nSlotSelected)
    m_pSlotMarker->Add<Sprite>({.at = SlotPosition(*m_nSlotSelected)}, "champequip_enablelayer.png");
  for (int slot = 0; slot < kHeroSlots; ++slot) {
    if (g_nSlotHeroID[slot] < 0) continue;
    const Human& hero = g_pKHERO[g_nSlotHeroID[slot]];
    const float x = SlotPosition(slot).x;
    const float y = height / 1.8f + kSlotHeroScale * FrameSize(hero.m_strFrame).height / 2 + 15;
    slots.Add<Sprite>({.at = {x, y}, .scale = kSlotHeroScale}, hero.m_strFrame);
    AddText(slots, {.at = {x, height / 2 + 324}}, NameAndLevel(hero), 28);
  }
  m_hud.Planet().Lists().ReloadTableView();
}

}  // namespace tavin
