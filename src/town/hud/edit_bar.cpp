/*
 * Builds the town's buttons once and afterwards only switches them on and off. Unfolding shows the
 * column without its up button, and folding normally leaves the up button alone; the corner
 * buttons come and go with the rest. A tap on the column passes one guard and reaches a member
 * function, which hands the work to the HUD, the planet or the guided tutorial. The Button values
 * index m_buttons, so the column must be built before anything is folded or shown.
 */
#include "town/hud/edit_bar.h"

#include <algorithm>
#include <utility>

#include "core/java_part.h"
#include "core/progress.h"
#include "town/hud/hud.h"
#include "town/planet/planet_side.h"
#include "town/widgets.h"

namespace tavin {
namespace {

constexpr float kResourceBarHeight = 80;
constexpr float kButtonGap = 10;
constexpr float kCornerX = 100;

struct ServiceButton {
  std::string_view frame, pressedFrame;
  void (*open)();
};

constexpr std::array kServiceButtons{
    ServiceButton{"tavin_half.png", "tavin_one.png", LoadTavinPowerLeaderBoards},
    ServiceButton{"gem_half.png", "gem_one.png", LoadAchievements},
    ServiceButton{"puela_half.png", "puela_one.png", LoadPellaPowerLeaderBoards},
    ServiceButton{"dungeon_half.png", "dungeon_one.png", LoadDungeonPowerLeaderBoards},
};

// Asked at the tap and not when the buttons are built, because the game's state and the message
// change while the buttons stand.
bool TakesTaps() { return g_nGameState != GAME_STATE_START && !IsMessageShown(); }

}  // namespace

EditBar::EditBar(KHUD& hud) : m_hud(hud), m_pCornerButtons(hud.Add<Node>({.z = 12})) {
  InitEditModeUI();
  InitCornerButtons();
  // Goes through the whole of m_buttons and the corner node, so both must be filled in before it.
  CloseAllEditMenu(false);
}

void EditBar::InitEditModeUI() {
  struct Entry {
    std::string_view frame, pressedFrame;
    void (EditBar::*click)();
  };
  // In the order of Button, which indexes this table and m_buttons alike. A row out of place would
  // give a button the picture and click of another.
  constexpr std::array<Entry, kButtonCount> kEntries{{
      {"back4.png", "back4_p.png", &EditBar::BackClick},
      {"results.png", "results_p.png", &EditBar::AchievementClick},
      {"shop.png", "shop_p.png", &EditBar::ShopClick},
      {"inven.png", "inven_p.png", &EditBar::InvenClick},
      {"setting.png", "setting_p.png", &EditBar::SettingButtonClick},
      {"list.png", "list_p.png", &EditBar::HouseButtonClick},
      {"down.png", "down_p.png", &EditBar::MenuDownButtonClick},
      {"up.png", "up_p.png", &EditBar::MenuUpButtonClick},
  }};

  // On a very wide screen the column shrinks to keep its last button in sight.
  const Size size = FrameSize("back4_p.png");
  const float top = WinSize().height - kResourceBarHeight;
  const float pitch = size.height + kButtonGap;
  // The seven places down to kDown must fit below the resource bar. On a screen 720 high with
  // buttons of 100, top is 640 and seven pitches of 110 need 770, so the scale is 640 / 770, about
  // 0.83.
  const float scale = std::min(1.0f, top / ((kDown + 1) * pitch));
  // The first term is the right edge of a visible area centred on the screen: widths of 1280 and
  // 1200 give 1240. The column's middle lies half a button and 20 further in.
  const float x = (WinSize().width + g_fVisibleWidth) / 2 - size.width / 2 - 20;
  for (int button = 0; button < kButtonCount; ++button) {
    const Entry& entry = kEntries[button];
    const float y = top - (size.height / 2 + std::min<int>(button, kDown) * pitch) * scale;
    // The up button lies beneath the down button that shares its place.
    const int z = button == kUp ? 6 : 12;
    // The callback keeps its own copy of click, since kEntries is a local that is gone when this
    // method returns.
    m_buttons[button] = m_hud.Add<Menu>({.at = {x, y}, .z = z, .scale = scale}, entry.frame,
                                        entry.pressedFrame, [this, click = entry.click] {
                                          if (TakesTaps()) (this->*click)();
                                        });
  }
}

void EditBar::InitCornerButtons() {
  const float pitch = FrameSize("tutorial_half.png").height + kButtonGap;
  const float populationY = WinSize().height / 1.35f;
  m_pCornerButtons->Add<Menu>({.at = {kCornerX, populationY - pitch}}, "tutorial_half.png",
                              "tutorial_one.png", [this] { TutorialClick(); });
  m_pCornerButtons->Add<Menu>({.at = {kCornerX, populationY - 2 * pitch}}, "dictionary_half.png",
                              "dictionary_one.png", [this] { DictionClick(); });

  // The tutorial and dictionary buttons above exist in either case; only the row of service
  // buttons depends on this flag.
  if (!g_bGoogleServiceOn) return;
  Vec2 at{kCornerX, pitch / 2 + kButtonGap};
  for (const ServiceButton& service : kServiceButtons) {
    m_pCornerButtons->Add<Menu>({.at = at}, service.frame, service.pressedFrame, [open = service.open] {
      if (!TakesTaps()) return;
      CallBigBtn();
      open();
    });
    at.x += pitch;
  }
}

void EditBar::ShowAllEditMenu() {
  // The refusal folds the bar instead of just returning, so the up button is there for the next
  // try.
  if (!g_bPickTileTutorial && !g_bBackSide) return CloseAllEditMenu(false);
  for (Menu* button : m_buttons) button->SetActive(button != m_buttons[kUp]);
  m_pCornerButtons->Show();
}

void EditBar::CloseAllEditMenu(bool keepUpHidden) {
  // The up button is the way to unfold the bar again, so it stays unless the caller asks
  // otherwise, as ShowOnly does.
  for (Menu* button : m_buttons) button->SetActive(button == m_buttons[kUp] && !keepUpHidden);
  m_pCornerButtons->Hide();
}

void EditBar::ShowOnly(Button button) {
  CloseAllEditMenu(true);
  m_buttons[button]->SetActive(true);
}

void EditBar::BackClick() {
  // Tested before g_bOnReplace is raised. A refused tap that had raised it would block the next
  // tap here and the shop button too.
  if (g_nCurBoundaryLevel < kFirstBackLevel) return m_hud.ShowDialogueBox(GAME_MSG_BACK_SIDE_LOCKED);
  if (std::exchange(g_bOnReplace, true)) return;
  m_hud.LeaveFor(g_bBackSide ? SceneId::kFrontSide : SceneId::kBackSide, kCrossFade);
}

void EditBar::AchievementClick() {
  CallBigBtn();
  m_hud.Planet().AllowMapInteraction(false);
  m_hud.Planet().Lists().Show(VIEW_STATE_QUEST);
}

void EditBar::ShopClick() {
  // The exchange returns the old value, so a second tap during the change of scene finds true and
  // does nothing.
  if (!std::exchange(g_bOnReplace, true)) m_hud.LeaveFor(SceneId::kShop);
}

void EditBar::InvenClick() {
  CallBigBtn();
  m_hud.Planet().AllowMapInteraction(false);
  m_hud.GetTutorial().OpenInventory();
}

void EditBar::SettingButtonClick() {
  CallBigBtn();
  m_hud.LeaveFor(SceneId::kSettings);
}

// The back side's list button leaves the planet's fingers as they were.
void EditBar::HouseButtonClick() {
  CallBigBtn();
  if (m_hud.Planet().Which() == kFrontSide) m_hud.Planet().AllowMapInteraction(false);
  m_hud.GetTutorial().OpenCatalogue();
}

void EditBar::MenuDownButtonClick() {
  CallSmallBtn();
  m_hud.Planet().ResetPick();
  CloseAllEditMenu(false);
}

void EditBar::MenuUpButtonClick() {
  m_hud.ResetSpace();
  ShowAllEditMenu();
  // Told last, after the buttons have been switched, and also when ShowAllEditMenu has left the
  // bar folded.
  m_hud.GetTutorial().BarUnfolded();
}

void EditBar::TutorialClick() {
  CallBigBtn();
  m_hud.LeaveFor(SceneId::kTutorialPages, kCrossFade);
}

void EditBar::DictionClick() {
  CallBigBtn();
  m_hud.LeaveFor(SceneId::kPictureBook, kCrossFade);
}

}  // namespace tavin
