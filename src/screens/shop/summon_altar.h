// The page that both summon tabs share: the altar with its magic circle, and whoever was last summoned. Its
// parts lie on the shop's layer, each at its own depth: the altar under the message box, the speech bubble,
// its words, the rank's sign and the rank's badge above it in that order.
#pragma once

#include <array>
#include <functional>

#include "core/engine.h"
#include "screens/shop/summons.h"

namespace tavin {

class SummonAltar {
 public:
  enum class Calling { kHero, kBrownie };

  SummonAltar(Node& layer, Menu::Callback summonHero, Menu::Callback summonBrownie);

  // Shows the empty altar with the one summon button.
  void Open(Calling calling);
  // Hides the whole page.
  void Hide();

  // Turns the circle, then lights the fire; `finished` is called when that has burnt down.
  void StartSummonEffect(std::function<void()> finished);
  // The circle's hum loops, so whoever leaves in the middle of a summon must stop it.
  void StopHum();

  // Without a picture of the newcomer nothing is shown.
  void Present(const Summoned& summoned, Calling calling);
  // Hides the newcomer, with its words and rank.
  void Clear();

 private:
  void SummonEffectFinish(std::function<void()> finished);
  void StartFireEffect(std::function<void()> finished);
  void ShowSpeech(std::string_view speech);
  void ShowRating(const Rating& rating);

  Menu* m_pHeroButton;
  Menu* m_pBrownieButton;
  Sprite* m_pWindow;
  Sprite* m_pCircle;
  Sprite* m_pFire;
  Sprite* m_pFigure;
  Sprite* m_pBubble;
  Label* m_pSpeech;
  Label* m_pSign;
  std::array<Sprite*, 4> m_pBadges{};  // By rank.
  SoundId m_nMagicSoundID = 0;
};

}  // namespace tavin
