/*
 * Turns a message number into the contents of the window and the actions behind its buttons.
 * ShowDialogueBox clears the window, then hands over to the one Set function that lays out the
 * message. Accepting goes through OKBtnClick, which closes the box before it acts, so that the
 * action can open the next message; refusing goes through CancelBtnClick, which also drops the
 * pick. The quit question and the stage choice mark themselves in g_nGameState, and CloseDialogue
 * puts that back to the map.
 */
#include "town/hud/message_box.h"

#include <algorithm>
#include <utility>

#include "core/saves.h"
#include "town/hud/heroes.h"
#include "town/hud/hud.h"
#include "town/hud/stage_list.h"
#include "town/hud/texts.h"
#include "town/planet/building.h"
#include "town/planet/planet_side.h"
#include "town/town_files.h"
#include "town/widgets.h"

namespace tavin {
namespace {

// The picture of what the message is about, in front of the window with OK and NO.
constexpr Placement kPicture{.at = {0, 165}, .z = MessageWindow::kAnswerZ, .scale = 1.5};
constexpr float kPriceRow = -78;
constexpr std::string_view kStoneIcon = "magicstone2.png";

// A message that is only a text to be acknowledged.
struct Notice {
  // kOK stands left of the middle, where it would have NO beside it; kOKAndClose adds the close
  // button, and kCentredOK puts OK alone in the middle.
  enum class Buttons { kOK, kOKAndClose, kCentredOK };
  GAME_MSG message;
  std::string_view text;
  Buttons buttons;
};

using enum Notice::Buttons;
constexpr std::array kNotices{
    Notice{GAME_MSG_NO_ROOM, town_text::kNoRoom, kOKAndClose},
    Notice{GAME_MSG_LACK_RESOURCE_WORK, town_text::kLackOfResources, kOKAndClose},
    Notice{GAME_MSG_LACK_RESOURCE_SOLDIER, town_text::kLackOfResources, kOKAndClose},
    Notice{GAME_MSG_LACK_RESOURCE, town_text::kLackOfResources, kOKAndClose},
    Notice{GAME_MSG_LANDMARK_BACK_ONLY, town_text::kLandmarkBackOnly, kOKAndClose},
    Notice{GAME_MSG_DISBAND_HERO_FIRST, town_text::kDisbandFirst, kOKAndClose},
    Notice{GAME_MSG_CHOOSE_HERO_TO_SELL, town_text::kChooseHeroToSell, kOKAndClose},
    Notice{GAME_MSG_NO_SLOT_SELECTED, town_text::kNoSlotSelected, kOK},
    Notice{GAME_MSG_NO_HERO_IN_SLOT, town_text::kNoHeroInSlot, kOK},
    Notice{GAME_MSG_NO_SYNTHESIS_HERO, town_text::kNoCandidate, kOK},
    Notice{GAME_MSG_BACK_SIDE_LOCKED, town_text::kBackSideLocked, kCentredOK},
    Notice{GAME_MSG_TROOP_LIMIT, town_text::kTroopLimit, kOK},
};

}  // namespace

MessageBox::MessageBox(KHUD& hud) : m_hud(hud), m_window(hud) {}

// Opening the window empties it first, so one message can replace another without CloseDialogue,
// and g_nGameState stays as it was.
void MessageBox::Open(GAME_MSG message) {
  g_nCurrentMSG = message;
  m_window.Open();
}

void MessageBox::CloseDialogue() {
  m_window.Close();
  g_nCurrentMSG = GAME_MSG_NONE;
  // Only the two states that messages set themselves are undone. Others, such as the hero list,
  // outlast the box, so that play goes on there.
  if (g_nGameState == GAME_STATE_QUIT || g_nGameState == GAME_STATE_STAGE_CHOICE)
    g_nGameState = GAME_STATE_MAP;
  m_hud.Planet().Lists().HideBoundPet();
  m_hud.Planet().Lists().ShowCloseButton();
}

// There must be a picked row: the result is dereferenced without a test. This holds for the trade
// and dungeon messages, and again when a purchase is accepted.
const KICon& MessageBox::PickedRow() const { return *m_hud.Planet().GetHand().Picked(); }

void MessageBox::ShowDialogueBox(GAME_MSG message) {
  Open(message);
  if (IsInRun(message, GAME_MSG_LEVEL_ACHIEVEMENT, kLevelAchievements)) {
    // The level messages are numbered in a run, so the distance from the first is the row of its
    // reward: the first takes row 0, the third row 2.
    const auto& [text, stones] = town_text::kLevelRewards[message - GAME_MSG_LEVEL_ACHIEVEMENT];
    return SetStoneMSG(text, stones);
  }
  switch (message) {
    case GAME_MSG_START_NOTICE: return SetStartNoticeMSG();
    case GAME_MSG_QUIT: return SetQuitMSG();
    case GAME_MSG_MAGIC_STONE_REWARD: return SetStoneMSG(town_text::kStoneEarned, 1);
    case GAME_MSG_OBJ_DUNGEON_MENU: return SetObjectMenuMSG(GAME_MSG_OBJ_DUNGEON);
    case GAME_MSG_NATURAL_DUNGEON_MENU: return SetObjectMenuMSG(GAME_MSG_NATURAL_DUNGEON);
    case GAME_MSG_OBJ_MENU: return SetObjectMenuMSG(GAME_MSG_NONE);
    case GAME_MSG_SELL_OBJ: return SetSellMSG();
    case GAME_MSG_BUY_OBJ: return SetAddObjMSG();
    case GAME_MSG_NIGRUM_DUNGEON:
    case GAME_MSG_OBJ_DUNGEON:
    case GAME_MSG_NATURAL_DUNGEON: return SetDungeonMSG();
    case GAME_MSG_OPEN_SOLDIER_LIST: return SetRecruitMSG();
    case GAME_MSG_SELL_HERO: return SetSellHeroMSG();
    case GAME_MSG_COMBINE_HERO_START: return SetCombineHeroMSG();
    case GAME_MSG_SYNTHESIS_MAX: return SetSynthesisMaxMSG();
    default: return SetNoticeMSG(message);
  }
}

// The reward was already earned by the check that filled `done`; here its amounts are only shown.
void MessageBox::ShowAccomplishment(const Accomplishment& done) {
  constexpr float kRewardRow = 170;
  Open(done.message);
  m_window.AddMessage(done.text)->SetBox({800, 300});
  m_window.AddAmounts(done.reward, kRewardRow, done.listsZeros);
  if (done.magicStone)
    m_window.Add<Sprite>({.at = kPicture.at, .z = MessageWindow::kPartZ, .scale = kPicture.scale},
                         kStoneIcon);
  AddCentredOK();
}

void MessageBox::SetNoticeMSG(GAME_MSG message) {
  const auto notice = std::ranges::find(kNotices, message, &Notice::message);
  // A number that has neither a case in ShowDialogueBox nor a row in the table closes the box
  // again instead of leaving an empty window.
  if (notice == kNotices.end()) return CloseDialogue();
  m_window.AddMessage(notice->text);
  if (notice->buttons == kCentredOK) return AddCentredOK();
  AddOK();
  if (notice->buttons == kOKAndClose) AddCloseButton();
}

void MessageBox::SetStartNoticeMSG() {
  const DateTimeFileRecord start = ReadStartTime();
  m_window.AddMessage(Format(town_text::kStartNotice, start.m_nYear, start.m_nMonth, start.m_nDay,
                             start.m_nHour, start.m_nMinute, start.m_nSecond));
  AddCentredOK([this] {
    // CloseDialogue resets only the quit and stage choice states, so the map state is set here,
    // before the tutorial starts.
    g_nGameState = GAME_STATE_MAP;
    m_hud.GetTutorial().StartTutorial();
  });
}

void MessageBox::SetQuitMSG() {
  g_nGameState = GAME_STATE_QUIT;
  m_window.AddMessage(town_text::kQuit, {0, 50});
  AddOK([] {
    SaveAll();
    Director::Get().End();
  });
  AddCloseButton();
}

void MessageBox::SetStoneMSG(std::string_view text, int stones) {
  // Paid and saved before anything is drawn, so the stones don't depend on OK being tapped. Each
  // showing of the message pays again.
  AddMagicStones(stones);
  SaveMagic();
  const Sprite* icon =
      m_window.Add<Sprite>({.at = {0, 110}, .z = MessageWindow::kPartZ, .scale = kPicture.scale}, kStoneIcon);
  // The text moves down by half the icon's height to make room: an icon 80 high puts it at (20,
  // -40).
  m_window.AddMessage(text, MessageWindow::kTextPlace - Vec2{0, icon->Height() / 2});
  AddOK();
}

// Without a stage list to go to there is no "enter".
void MessageBox::SetObjectMenuMSG(GAME_MSG stageList) {
  const std::array choices{std::pair{"enter", stageList}, std::pair{"sell", GAME_MSG_SELL_OBJ},
                           std::pair{"buy", GAME_MSG_BUY_OBJ}};
  const bool holdsDungeon = stageList != GAME_MSG_NONE;
  // Skipping "enter" also narrows the row: three buttons stand at -280, 0 and 280, two at -140 and
  // 140.
  const int first = holdsDungeon ? 0 : 1;
  const int count = static_cast<int>(choices.size()) - first;
  for (int place = 0; place < count; ++place) {
    const auto [caption, message] = choices[first + place];
    m_window.AddPopupButton(caption, {.size = 40, .outline = kInk},
                            {.at = {RowOffset(place, count, 280), -60}, .z = MessageWindow::kPopupZ},
                            OKBtnClick([this, holdsDungeon, next = message] {
                              // The tutorial hears of the answer whichever of the three was
                              // tapped, and before the next message opens.
                              if (holdsDungeon) m_hud.GetTutorial().DungeonMenuAnswered();
                              ShowDialogueBox(next);
                            }));
  }
  AddCloseButton();
}

void MessageBox::SetSellMSG() {
  Hand& hand = m_hud.Planet().GetHand();
  // The refund is worked out when the question opens, the sale happens on OK. Unlike NO, OK
  // doesn't reset the pick, which the hand still needs.
  SetTradeMSG(town_text::kSell, hand.Refund(), [&hand] { hand.Sell(); });
}

void MessageBox::SetAddObjMSG() {
  SetTradeMSG(town_text::kBuy, PriceOf(PickedRow()),
              [this] { StartEdit(m_hud.Planet(), PickedRow().m_nUID); });
}

void MessageBox::SetTradeMSG(std::string_view question, const Resources& amounts, Menu::Callback accept) {
  // From top to bottom: the picture at 165, the question in the middle, the amounts at -78 and the
  // answers at -180.
  m_window.Add<Sprite>(kPicture, PickedRow().m_strFrame);
  m_window.AddMessage(question, {});
  m_window.AddAmounts(amounts, kPriceRow);
  AddOKAndNO(std::move(accept));
  AddCloseButton();
}

void MessageBox::SetDungeonMSG() {
  g_nGameState = GAME_STATE_STAGE_CHOICE;
  // For a Nigrum gate the dungeon type stays as it was set before.
  if (PickedRow().m_nKind != OBJ_KIND_NIGRUM_GATE) g_nDungeonType = DUNGEON_TYPE_FIELD_CHOICE;
  // Without troops the recruiting message takes over. The state stays at stage choice until that
  // box closes, and CloseDialogue then returns it to the map.
  if (TroopCount() < 1) return ShowDialogueBox(GAME_MSG_OPEN_SOLDIER_LIST);
  m_window.Add<StageList>({.z = MessageWindow::kPartZ}, m_window, PickedRow(), m_hud.GetTutorial());
  AddCloseButton();
}

void MessageBox::SetRecruitMSG() {
  m_window.AddMessage(town_text::kRecruitFirst);
  AddOKAndNO([this] {
    // OKBtnClick has just let the map take touches again, so the list has to take them back here.
    m_hud.Planet().AllowMapInteraction(false);
    m_hud.Planet().Lists().Show(VIEW_STATE_SOLDIER);
  });
  AddCloseButton();
}

// The hero stands before the heap of resources that she fetches, whose number the picture bears to her right.
void MessageBox::SetSellHeroMSG() {
  HeroPanel& heroes = m_hud.Heroes();
  // Shares its depth with the portrait and is added before it, which keeps the hero in front.
  m_window.Add<Sprite>({.at = kPicture.at + Vec2{50, 0}, .z = MessageWindow::kAnswerZ},
                       "resources100000.png");
  m_window.Add<Sprite>(kPicture, heroes.PickedHero().m_strFrame);
  m_window.AddMessage(town_text::kSellHero, MessageWindow::kTextPlace - Vec2{0, 40});
  AddOKAndNO([&heroes] { heroes.SellPickedHero(); });
}

void MessageBox::SetCombineHeroMSG() {
  HeroPanel& heroes = m_hud.Heroes();
  const std::vector<int> candidates = SynthesisCandidates(heroes.SlotHero());
  if (candidates.empty()) return ShowDialogueBox(GAME_MSG_NO_SYNTHESIS_HERO);

  for (int place = 0; const int index : candidates) {
    // The row is laid out for five places however many are filled: -460, -230, 0, 230 and 460. Two
    // candidates therefore stand at the left, at -460 and -230.
    const float x = RowOffset(place++, kMaxCandidates, 230);
    const std::string portrait = HeroPortrait(g_pKHERO[index]);
    // Tapping a portrait is the acceptance, so there is no OK. The button keeps an index, which
    // holds only while the inventory isn't packed anew.
    m_window.AddButton(portrait, portrait, {.at = {x, -15}, .z = MessageWindow::kPartZ},
                       OKBtnClick([&heroes, index] { heroes.SynthesizeWith(index); }));
    AddText(m_window.At(MessageWindow::kCaptionZ), {.at = {x, -125}},
            Format("LV %d", g_pKHERO[index].m_nLevel), 60);
  }
  m_window.AddMessage(town_text::kChooseCandidate,
                      MessageWindow::kTextPlace + Vec2{0, MessageWindow::WindowSize().height / 4});
  m_window.AddNO({1.5 * MessageWindow::ButtonWidth(), -220}, [this] { CancelBtnClick(); });
}

void MessageBox::SetSynthesisMaxMSG() {
  AddText(m_window.At(MessageWindow::kCaptionZ), {}, town_text::kSynthesisMax, 50);
  AddOK();
  AddCloseButton();
}

// Every OK gives the fingers the planet back, before whatever it leads to may take it again.
Menu::Callback MessageBox::OKBtnClick(Menu::Callback action) {
  return [this, action = std::move(action)] {
    m_hud.Planet().AllowMapInteraction(true);
    // Closing has to come before the action: many actions open another message, and closing
    // afterwards would wipe its window and its number.
    CloseDialogue();
    if (action) action();
  };
}

void MessageBox::AddOK(Menu::Callback action) {
  m_window.AddOK({-MessageWindow::ButtonWidth(), MessageWindow::kButtonRow}, OKBtnClick(std::move(action)));
}

void MessageBox::AddCentredOK(Menu::Callback action) {
  m_window.AddOK({0, MessageWindow::kButtonRow}, OKBtnClick(std::move(action)));
}

void MessageBox::AddOKAndNO(Menu::Callback action) {
  AddOK(std::move(action));
  m_window.AddNO({MessageWindow::ButtonWidth(), MessageWindow::kButtonRow}, [this] { CancelBtnClick(); });
}

void MessageBox::AddCloseButton() {
  m_window.AddCloseButton([this] { DialogueCloseTapped(); });
}

void MessageBox::CancelBtnClick() {
  // Asked before CloseDialogue, which clears the number.
  if (g_nCurrentMSG == GAME_MSG_COMBINE_HERO_START) Log("Synthesis called off");
  CloseDialogue();
  m_hud.Planet().ResetPick();
  // CloseDialogue has dealt with the quit and stage choice states; calling off a placement is the
  // refusal's own business.
  if (g_nGameState == GAME_STATE_PLACING) g_nGameState = GAME_STATE_MAP;
}

void MessageBox::DialogueCloseTapped() {
  m_hud.Planet().AllowMapInteraction(true);
  // Both tests need the state as the player left it, so they come before CancelBtnClick. Closing
  // the quit question, for example, saves here and only then returns to the map.
  if (g_nGameState != GAME_STATE_MAP) SaveOnClosing();
  if (g_nGameState == GAME_STATE_HERO_LIST) m_hud.Planet().CloseAll();
  CancelBtnClick();
}

}  // namespace tavin
