/*
 * Runs the shop screen as a small state machine around g_nCurrentMSG. A tap on an offer opens a
 * box with a confirmation, and OKClick closes the box and acts on the message it belonged to.
 * Resources are bought at once, a summon runs through the altar's animation to FireEffectFinish,
 * and a stone pack goes to the store, whose answer Update picks up from the same variable.
 * EndMessage sets the message back to none, which frees the tabs and the summon buttons again.
 */
#include "screens/shop/shop.h"

#include "core/economy.h"
#include "core/flow.h"
#include "core/java_part.h"
#include "core/people.h"
#include "core/progress.h"
#include "core/random.h"
#include "core/saves.h"
#include "core/scenes.h"
#include "core/sounds.h"
#include "screens/shop/counter_bar.h"
#include "screens/shop/goods.h"
#include "screens/shop/message_box.h"
#include "screens/shop/offer_list.h"
#include "screens/shop/summon_altar.h"
#include "screens/shop/summons.h"

namespace tavin {
namespace {

using Buttons = ShopMessageBox::Buttons;
using Calling = SummonAltar::Calling;

constexpr std::string_view kStartTimeLine = "[start game time : %d-%d-%d %d:%d:%d ]";
// The stone total, then the six parts of a time. ShowPurchaseTotal fills this pattern and those of
// TotalLineAfter alike, so they must all take the same seven numbers in the same order.
constexpr std::string_view kOpeningTotalLine = "purchase magicstone : %d [Last purchase %d-%d-%d %d:%d:%d ]";

// Only the wording differs: the pack of 110 stones gets "magic stone" in two words, the others
// "magicstone".
std::string_view TotalLineAfter(int pack) {
  return kStonePacks[pack].stones == 110 ? "purchase magic stone : %d [last purchase %d-%d-%d %d:%d:%d ]"
                                         : "purchase magicstone : %d [last purchase %d-%d-%d %d:%d:%d ]";
}

// Which stone pack a message of a numbered run is about, if it belongs to that run.
std::optional<int> PackOf(GAME_MSG message, GAME_MSG run) {
  // The distance from the run's first message is the pack: run + 2 gives 2, the third pack. Pack 0
  // is a real answer, so "not in this run" has to be an empty optional, and callers test the
  // optional, not the number.
  return IsInRun(message, run, kStonePackCount) ? std::optional(message - run) : std::nullopt;
}

// The two runs are tested before the switch, since one text serves a whole run. A message that has
// no text here gives an empty string.
std::string MessageText(GAME_MSG message) {
  if (PackOf(message, GAME_MSG_CONFIRM_STONE_PACK)) return "Do you want to purchase a magic stone?";
  if (const auto pack = PackOf(message, GAME_MSG_PACK_CREDITED)) {
    return Format("You purchased %d Magic Stones!", kStonePacks[*pack].stones);
  }
  switch (message) {
    case GAME_MSG_PURCHASE_FAILED: return "You failed in purchasing Magic Stone!";
    case GAME_MSG_CONFIRM_RESOURCES: return "Do you want to purchase resources?";
    case GAME_MSG_RESOURCES_BOUGHT: return "You purchased resources.";
    case GAME_MSG_CONFIRM_HERO_SUMMON: return "Do you want to summon Hero?";
    case GAME_MSG_CONFIRM_BROWNIE_SUMMON: return "Do you want to summon Brownie?";
    case GAME_MSG_SHORT_OF_STONES: return "You are a bit short of magic stone.";
    case GAME_MSG_HERO_INVENTORY_FULL:
      return "hero's inventory is full. You have to summon hero after you sell or synthesize your heroes!";
    // The count is plain text, while the limit that OKClick tests is kMaxWorkers, so a change to
    // one doesn't reach the other.
    case GAME_MSG_BROWNIE_LIMIT: return "Your Brownies are 1950. You can't summon Brownie any more.";
    default: return "";
  }
}

constexpr std::string_view kBackdrop = "bg5.jpg";

void ReadShopFiles() {
  ReadMagic(Reader::kShop);
  ReadResourcefile(Reader::kShop);
  ReadHumanFile(Reader::kShop);
  ReadHeroFile(Reader::kShop);
  ReadEngineerFile(Reader::kShop);
  ReadPurchase(Reader::kShop);
  ReadPurchasehistory(/*createIfMissing=*/true);
}

}  // namespace

void KShop::LoadPictures() {
  for (const std::string_view atlas : {"PLANET_ICON.plist", "SHOP_UI.plist", "DIALOG_UI.plist",
                                       "OBJECT_UI.plist", "FieldMob114.plist", "EFFECT.plist"}) {
    LoadAtlas(atlas);
  }
  LoadPicture(kBackdrop);
}

// The order matters. The pictures are loaded before the Init methods, which measure and place
// frames by name; InitSheets sets m_pIcons before InitIcon dereferences it; and OpenTab comes
// after them all, because ResetList uses the shades, both lists and the altar.
KShop::KShop() : Layer("KShop") {
  g_bOnReplace = g_bReplaceSceneClick = false;
  // A message left over from before would keep the tabs and summon buttons dead, or be taken by
  // Update for an answer from the store.
  g_nCurrentMSG = GAME_MSG_NONE;
  ReadShopFiles();
  LoadPictures();

  Add<Sprite>({.at = WinSize().Center(), .z = 0}, LoadPicture(kBackdrop));
  InitSheets();
  InitIcon();
  InitTAB();
  InitPages();
  InitSummon();
  InitButtons();
  InitInformation();
  m_pMessageBox = std::make_unique<ShopMessageBox>(
      *this, [this] { OKClick(); }, [this] { NOClick(); });

  // The guide's summon step is done as soon as the player has found the shop.
  const bool sentByGuide = !g_bSummonHeroTutorial;
  // sentByGuide holds the flag as it was on entry, so this visit still opens on the heroes after
  // the flag is set. Once it is set, the shop opens on the stones.
  if (sentByGuide) {
    g_bSummonHeroTutorial = g_bCALLSummonHeroTutorial = true;
    SaveTutorialFile();
  }
  OpenTab(sentByGuide ? kHeroTab : kStoneTab);
  ScheduleUpdate();
}

// Defined here because shop.h only declares the classes its unique_ptrs own, and deleting them
// needs the full types.
KShop::~KShop() = default;

// The icons' sheet and the shop's own come first, at one depth, so that the dimmer of the shop's sheet lies
// over the counters' icons: only the stones' counter stands above it.
void KShop::InitSheets() {
  m_pIcons = Add<BatchNode>({.z = 5}, "PLANET_ICON.plist");
  auto* shopSheet = Add<BatchNode>({.z = 5}, "SHOP_UI.plist");
  shopSheet->Add<Sprite>({.at = WinSize().Center(), .z = 5, .scale = 1000}, "back_opacity50.png");
}

void KShop::InitIcon() { m_pCounters = std::make_unique<CounterBar>(*this, *m_pIcons); }

void KShop::InitTAB() {
  constexpr float kPanelScale = 10;
  const float panelHeight = kPanelScale * FrameSize("back1330x900.png").height;
  Add<Sprite>({.at = {WinSize().width / 2 + 120, panelHeight / 2 + 100}, .z = 66, .scale = kPanelScale},
              "back1330x900.png");

  // Indexed by Tab, so the order has to follow that enum.
  constexpr std::array<std::string_view, kTabCount> kFrames{"tab_brauni.png", "tab_champ.png",
                                                            "tab_resources.png", "tab_magicstone.png"};
  const Size size = FrameSize("tab_disable.png");
  for (const Tab tab : {kBrownieTab, kHeroTab, kResourceTab, kStoneTab}) {
    // The tabs are stacked upwards by their enum value. With a shade 150 high, the brownies' tab
    // is centred at 75 + 100 = 175 and the stones' at 175 + 3 * 150 = 625.
    const Vec2 place = size.Center() + Vec2{30, 100 + static_cast<float>(tab) * size.height};
    Add<Menu>({.at = place, .z = 64}, kFrames[tab], [this, tab] {
      // Changing the page in the middle of a sale would hide the altar during its effect, and
      // ButtonEnable would later act on a different page from the one ButtonDisable hid.
      if (g_nCurrentMSG != GAME_MSG_NONE) return;
      CallSmallBtn();
      OpenTab(tab);
    });
    m_pTabShade[tab] = Add<Sprite>({.at = place, .z = 65}, "tab_disable.png");
  }
}

void KShop::InitPages() {
  m_pStoneList =
      std::make_unique<OfferList>(*this, kStonePage, [this](int pack) { BuyMagicStoneClick(pack); });
  m_pResourceList =
      std::make_unique<OfferList>(*this, kResourcePage, [this](int package) { BuyResourceClick(package); });
}

void KShop::InitSummon() {
  m_pAltar = std::make_unique<SummonAltar>(
      *this, [this] { SummonClick(GAME_MSG_CONFIRM_HERO_SUMMON); },
      [this] { SummonClick(GAME_MSG_CONFIRM_BROWNIE_SUMMON); });
}

// The home button is kept in m_pHome so that it can be hidden during a sale. The history button
// stays in view, which is why PurchaseClick has to check for itself whether the store still owes
// an answer.
void KShop::InitButtons() {
  const auto [width, height] = WinSize();
  const Size size = FrameSize("button_home.png");
  m_pHome = Add<Menu>({.at = {width - size.width, height - 1.5 * size.height}, .z = 64}, "button_home50.png",
                      "button_home.png", [this] { HomeButtonClick(); });
  Add<Menu>({.at = {width - size.width, height - 3 * size.height}, .z = 12}, "dictionary_half2.png",
            "dictionary_one2.png", [this] { PurchaseClick(); });
}

// The purchases along the foot of the screen, and the start of the game along its head.
void KShop::InitInformation() {
  const auto [width, height] = WinSize();
  const TextStyle style{.size = 50, .box = {width - 100, height / 2}};
  const DateTimeFileRecord start = ReadStartTime();
  Add<Label>({.at = {width / 2, height - 50}, .z = 300},
             Format(kStartTimeLine, start.m_nYear, start.m_nMonth, start.m_nDay, start.m_nHour,
                    start.m_nMinute, start.m_nSecond),
             style);
  m_pPurchaseTotal = Add<Label>({.at = {width / 2, 50}, .z = 300}, "", style);
  ShowPurchaseTotal(kOpeningTotalLine, ReadLastPurchaseTime());
}

// Reads the total at the moment of the call, so after a purchase it belongs behind the crediting,
// as in TakeDelivery.
void KShop::ShowPurchaseTotal(std::string_view pattern, const DateTimeFileRecord& lastPurchase) {
  m_pPurchaseTotal->SetText(StonesAndTime(pattern, g_nPurchaseMagicStone, lastPurchase));
}

void KShop::ResetList() {
  for (Sprite* shade : m_pTabShade) shade->Show();
  m_pStoneList->SetVisible(false);
  m_pResourceList->SetVisible(false);
  m_pAltar->Hide();
}

// Hides everything and then shows one page, so opening the tab that is already open also clears
// the altar of its last figure.
void KShop::OpenTab(Tab tab) {
  ResetList();
  m_openTab = tab;
  m_pTabShade[tab]->Hide();
  if (tab == kStoneTab) m_pStoneList->SetVisible(true);
  if (tab == kResourceTab) m_pResourceList->SetVisible(true);
  if (tab == kHeroTab) m_pAltar->Open(Calling::kHero);
  if (tab == kBrownieTab) m_pAltar->Open(Calling::kBrownie);
}

void KShop::HomeButtonClick() {
  StopSound();
  CallBigBtn();
  ReplaceScene(HomeSide());
}

void KShop::PurchaseClick() {
  // Only this screen can take delivery, so the player stays until the store has answered.
  if (m_bAwaitingStore) return;
  // The hum is a loop that otherwise ends with the circle's animation, which is cut short if the
  // player leaves during it.
  m_pAltar->StopHum();
  CallSmallBtn();
  ReplaceScene(SceneId::kPurchaseHistory, kCrossFade);
}

void KShop::BuyMagicStoneClick(int pack) {
  CallSmallBtn();
  ShowDialogue(NthMessage(GAME_MSG_CONFIRM_STONE_PACK, pack));
  ButtonDisable();
}

void KShop::BuyResourceClick(int package) {
  CallSmallBtn();
  // Set before any dialogue opens: ShowDialogue takes the picture from it, and OKClick the package
  // to buy.
  m_nResourcePackTag = package;
  // Having exactly the price is enough.
  if (g_nMagicStone < kResourcePackages[package].stones) return ShowDialogue(GAME_MSG_SHORT_OF_STONES);
  ShowDialogue(GAME_MSG_CONFIRM_RESOURCES);
  ButtonDisable();
}

// The confirmation stays current until the summon has ended, so further taps during the animation
// are ignored here and can't start a second one.
void KShop::SummonClick(GAME_MSG confirmation) {
  if (g_nCurrentMSG != GAME_MSG_NONE) return;
  CallBigBtn();
  m_pAltar->Clear();
  ShowDialogue(g_nMagicStone >= kSummonCost ? confirmation : GAME_MSG_SHORT_OF_STONES);
}

// The one place where a box is opened, so that the message and the box on screen agree. Only
// confirmations offer a No; the other messages are notices, whose OK falls through to EndMessage.
void KShop::ShowDialogue(GAME_MSG message) {
  g_nCurrentMSG = message;
  const std::optional<int> pack = PackOf(message, GAME_MSG_CONFIRM_STONE_PACK);
  const bool isSummon = message == GAME_MSG_CONFIRM_HERO_SUMMON || message == GAME_MSG_CONFIRM_BROWNIE_SUMMON;
  const bool isQuestion = pack || isSummon || message == GAME_MSG_CONFIRM_RESOURCES;
  m_pMessageBox->Open(MessageText(message), isQuestion ? Buttons::kOkAndNo : Buttons::kOk);

  // A summon costs just what the smallest pack holds, so that picture serves as its price.
  if (pack || isSummon) m_pMessageBox->AddPicture(kStonePage.offers[pack.value_or(0)].picture, 2);
  if (message == GAME_MSG_CONFIRM_RESOURCES || message == GAME_MSG_RESOURCES_BOUGHT) {
    m_pMessageBox->AddPicture(kResourcePage.offers[m_nResourcePackTag].picture, 1);
  }
}

void KShop::OKClick() {
  CallSmallBtn();
  m_pMessageBox->CloseDialougue();
  const GAME_MSG message = g_nCurrentMSG;
  if (const auto pack = PackOf(message, GAME_MSG_CONFIRM_STONE_PACK)) {
    // The message stays the confirmation and the buttons stay hidden. Both change only when Update
    // finds the store's answer and the player has closed the box that reports it.
    m_bAwaitingStore = true;
    BuyMagicStone(*pack);
  } else if (message == GAME_MSG_CONFIRM_RESOURCES) {
    ButtonEnable();
    // What can't be saved isn't bought: no stones go, and nothing says that anything came.
    if (!CreditResourcePackage(kResourcePackages[m_nResourcePackTag])) return EndMessage();
    m_pCounters->SetResourceTTF();
    ShowDialogue(GAME_MSG_RESOURCES_BOUGHT);
  } else if (message == GAME_MSG_CONFIRM_HERO_SUMMON) {
    StartSummon(g_nHeroNum < kMaxHeroes, GAME_MSG_HERO_INVENTORY_FULL);
  } else if (message == GAME_MSG_CONFIRM_BROWNIE_SUMMON) {
    StartSummon(g_nEngineerNum < kMaxWorkers, GAME_MSG_BROWNIE_LIMIT);
  } else {
    EndMessage();
  }
}

void KShop::NOClick() {
  CallBigBtn();
  m_pMessageBox->CloseDialougue();
  EndMessage();
}

// The way out of every sale, bought, refused or failed. Without it the message would stay set and
// the tabs and summon buttons would no longer respond.
void KShop::EndMessage() {
  g_nCurrentMSG = GAME_MSG_NONE;
  ButtonEnable();
}

void KShop::SetButtonsVisible(bool visible) {
  m_pHome->SetVisible(visible);
  // Only the open page's buttons, for the buttons of a page that isn't open stay hidden.
  if (m_openTab == kStoneTab) m_pStoneList->SetButtonsVisible(visible);
  if (m_openTab == kResourceTab) m_pResourceList->SetButtonsVisible(visible);
}

// Nothing is drawn or charged until the fire has burnt down, so leaving before then costs nothing.
void KShop::StartSummon(bool hasRoom, GAME_MSG ifFull) {
  // The notice replaces the confirmation, so its OK simply ends the sale. With room, the
  // confirmation stays current, and FireEffectFinish reads from it whom to summon.
  if (!hasRoom) return ShowDialogue(ifFull);
  m_pAltar->StartSummonEffect([this] { FireEffectFinish(); });
}

void KShop::FireEffectFinish() {
  SeedRandomWithTime();
  const bool isHero = g_nCurrentMSG == GAME_MSG_CONFIRM_HERO_SUMMON;
  if (!isHero && g_nCurrentMSG != GAME_MSG_CONFIRM_BROWNIE_SUMMON) return;
  // An empty result shows no figure and leaves the counters as they are, but the message still
  // ends below.
  if (const auto summoned = isHero ? SummonHero(RandomBelow) : SummonEngineer(RandomBelow)) {
    m_pCounters->SetResourceTTF();
    m_pAltar->Present(*summoned, isHero ? Calling::kHero : Calling::kBrownie);
  }
  EndMessage();
}

// The store answers from a thread of its own, by changing the message.
void KShop::Update() {
  // Read once, so that both tests see the same value even if the store's thread changes the
  // message between them.
  const GAME_MSG message = g_nCurrentMSG;
  if (const auto pack = PackOf(message, GAME_MSG_PACK_PAID)) {
    m_bAwaitingStore = false;
    TakeDelivery(*pack);
  } else if (message == GAME_MSG_PURCHASE_FAILED_PENDING) {
    m_bAwaitingStore = false;
    // Moves the message on from the pending one, so the box opens once and not again at the next
    // update.
    ShowDialogue(GAME_MSG_PURCHASE_FAILED);
  }
}

// ShowDialogue comes first and takes the message out of the paid run, so the next Update can't
// credit the same pack again. The counters and the total follow the crediting, so that they are
// redrawn after it.
void KShop::TakeDelivery(int pack) {
  ShowDialogue(NthMessage(GAME_MSG_PACK_CREDITED, pack));
  const DateTimeFileRecord time = CreditStonePack(pack);
  m_pCounters->SetResourceTTF();
  ShowPurchaseTotal(TotalLineAfter(pack), time);
}

}  // namespace tavin
