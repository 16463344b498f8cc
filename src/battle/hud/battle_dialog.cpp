#include "battle/hud/battle_dialog.h"

#include <array>

#include "core/catalogue.h"
#include "core/flow.h"
#include "core/sounds.h"

namespace tavin::battle {
namespace {

constexpr int kWindowZ = 100;
constexpr int kAnswerZ = 128;
constexpr int kTextZ = 150;
constexpr int kStoneZ = 200;
constexpr int kCloseZ = 200;
constexpr int kPetZ = 250;

constexpr std::string_view kRetreatQuestion = "Are you sure you want to retreat from the battle?";
constexpr std::string_view kStoneReward = "You finally get the %d magic stones by clearing all the stages!";

struct PetNews {
  std::string_view text;
  float pictureScale;
};
// In the order of their messages: line by line, and form by form.
constexpr std::array<PetNews, kPetLines * kPetForms> kPetNews{{
    {"Ragon joined you as colleague to help you from now on!", 1},
    {"Ragon evolve into Racon!", 0.5f},
    {"Racon evolve into Paragon!", 0.5f},
    {"Draco joined you as colleague to help you from now on!", 2},
    {"Draco evolve into Dracona!", 1},
    {"Dracona evolve into Draga!", 1},
}};

// Every text of the box is laid out in one box: the message window, less a margin. At the window's middle and
// left-aligned 20 to the right, a text starts 40 inside the window's left edge and may run to its right edge.
Size TextBox() {
  const Size window = FrameSize("window_messege.png");
  return {window.width - 40, window.height};
}

}  // namespace

BattleDialog::BattleDialog(Layer& layer, std::function<void()> okClick)
    : HudPart(layer),
      m_pWindow(AddSprite({.at = m_WinSize.Center(), .z = kWindowZ, .visible = false}, "window_messege.png")),
      m_pCloseMenu(
          layer.Add<Menu>({.z = kCloseZ, .visible = false}, "ESC2.png", [this] { DialogueCloseTapped(); })),
      m_pOKMenu(layer.Add<Menu>({.z = kAnswerZ, .visible = false}, "button_ok2.png",
                                "button_ok_lighting2.png", std::move(okClick))),
      m_pNOMenu(layer.Add<Menu>({.z = kAnswerZ, .visible = false}, "button_no2.png",
                                [this] { CloseRetreatQuestion(); })) {
  g_nCurrentMSG = GAME_MSG_NONE;
}

// One box holds one message: a new one takes the place of the one that is open.
void BattleDialog::ShowDialogueBox(GAME_MSG message) {
  if (g_nCurrentMSG == message) return;
  if (g_nCurrentMSG != GAME_MSG_NONE) CloseDialogue();

  g_nCurrentMSG = message;
  m_pWindow->Show();
  if (message == GAME_MSG_RETREAT) return ShowRetreat();

  m_pCloseMenu->ShowAt(
      FromCenter(m_pWindow->Width() / 2 - m_pCloseMenu->Width(), m_pWindow->Height() / 2 - 40));
  if (message == GAME_MSG_MAGIC_STONE_REWARD) {
    ShowMagicStones();
  } else {
    ShowPet(message);
  }
}

void BattleDialog::ShowRetreat() {
  const float drop = m_pWindow->Height() / 4;
  Show<Label>({.at = m_WinSize.Center(), .z = kTextZ}, kRetreatQuestion,
              TextStyle{.size = 40, .box = TextBox()});
  ShowOK(FromCenter(-m_pOKMenu->Width(), -drop));
  m_pNOMenu->ShowAt(FromCenter(m_pNOMenu->Width(), -drop));
}

void BattleDialog::ShowMagicStones() {
  const Size stone = FrameSize("magicstone2.png");
  Show<Sprite>({.at = FromCenter(0, 2 * stone.height), .z = kStoneZ}, "magicstone2.png");
  Show<Label>({.at = FromCenter(2 * stone.width, 2 * stone.height), .z = kTextZ},
              Format("X %d piece", g_nRewardMagicStone), TextStyle{.size = 50, .box = TextBox()});
  ShowText(Format(kStoneReward, g_nRewardMagicStone), stone.height);
}

void BattleDialog::ShowPet(GAME_MSG message) {
  const int entry = message - GAME_MSG_CAT_PET_JOIN;
  const Human* form = FindHumanRow(g_nPetFormID[entry / kPetForms][entry % kPetForms]);
  const std::string_view frame = form ? std::string_view(form->m_strFrame) : "";
  const PetNews& news = kPetNews[entry];
  // The picture is placed by its height before it is scaled, and the text under it by its height after.
  const float height = FrameSize(frame).height;
  Show<Sprite>({.at = FromCenter(0, height / 2), .z = kPetZ, .scale = news.pictureScale}, frame);
  ShowText(news.text, height * news.pictureScale / 2);
}

void BattleDialog::ShowText(std::string_view text, float drop) {
  Show<Label>({.at = FromCenter(20, -drop), .z = kTextZ}, text,
              TextStyle{.size = 50, .box = TextBox(), .align = TextAlign::kLeft});
}

void BattleDialog::ShowOK(Vec2 place) { m_pOKMenu->ShowAt(place); }

void BattleDialog::CloseRetreatQuestion() {
  if (g_nCurrentMSG != GAME_MSG_RETREAT) return;
  m_pOKMenu->Hide();
  m_pNOMenu->Hide();
  CloseDialogue();
}

void BattleDialog::CloseDialogue() {
  g_nCurrentMSG = GAME_MSG_NONE;
  m_pWindow->Hide();
  m_pCloseMenu->Hide();
  for (Node* node : m_shown) node->RemoveFromParent();
  m_shown.clear();
}

void BattleDialog::DialogueCloseTapped() {
  Log(" ###### ZDungeonHUD::DialogueCloseTapped CALL !!!");
  CallBigBtn();
  CloseDialogue();
}

}  // namespace tavin::battle
