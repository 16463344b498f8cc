// The shop: magic stones from the store, and resources, heroes and brownies for magic stones.
//
// g_nCurrentMSG says which sale is under way. A confirmation stays the current message after OK, with its box
// closed, until the store has answered or the summon has ended. Every sale is saved as it happens.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "core/engine.h"
#include "core/messages.h"
#include "core/records.h"

namespace tavin {

class CounterBar;
class OfferList;
class ShopMessageBox;
class SummonAltar;

class KShop : public Layer {
 public:
  KShop();
  ~KShop() override;

  // Its sheets and its backdrop, decoded and uploaded while other scenes show.
  static void LoadPictures();

 private:
  // From the bottom up.
  enum Tab { kBrownieTab, kHeroTab, kResourceTab, kStoneTab, kTabCount };

  // The screen.
  void InitSheets();
  void InitIcon();
  void InitTAB();
  // The stones' and the resources' pages.
  void InitPages();
  void InitSummon();
  void InitButtons();
  void InitInformation();
  void ShowPurchaseTotal(std::string_view pattern, const DateTimeFileRecord& lastPurchase);
  // Shows no page, and every tab as not chosen.
  void ResetList();
  void OpenTab(Tab tab);
  void HomeButtonClick();
  void PurchaseClick();

  // Starting a sale.
  void BuyMagicStoneClick(int pack);
  void BuyResourceClick(int package);
  void SummonClick(GAME_MSG confirmation);

  // The message box.
  void ShowDialogue(GAME_MSG message);
  void OKClick();
  void NOClick();
  void EndMessage();
  // Home and the price buttons.
  void ButtonEnable() { SetButtonsVisible(true); }
  void ButtonDisable() { SetButtonsVisible(false); }
  void SetButtonsVisible(bool visible);

  // Completing a sale.
  void StartSummon(bool hasRoom, GAME_MSG ifFull);
  void FireEffectFinish();
  void Update() override;
  void TakeDelivery(int pack);

  BatchNode* m_pIcons = nullptr;
  std::array<Sprite*, kTabCount> m_pTabShade{};
  Tab m_openTab = kStoneTab;
  std::unique_ptr<OfferList> m_pStoneList;
  std::unique_ptr<OfferList> m_pResourceList;
  std::unique_ptr<SummonAltar> m_pAltar;
  std::unique_ptr<CounterBar> m_pCounters;
  std::unique_ptr<ShopMessageBox> m_pMessageBox;
  Label* m_pPurchaseTotal = nullptr;
  Menu* m_pHome = nullptr;

  int m_nResourcePackTag = 0;     // The one last tapped.
  bool m_bAwaitingStore = false;  // From OK until the answer has been dealt with.
};

}  // namespace tavin
