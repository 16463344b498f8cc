// The page that both summon tabs share: the altar with its magic circle, and whoever was last summoned.
#pragma once

#include <functional>

#include "core/engine.h"
#include "screens/shop/summons.h"

namespace tavin {

class SummonAltar : public Node {
 public:
  enum class Calling { kHero, kBrownie };

  SummonAltar(Menu::Callback summonHero, Menu::Callback summonBrownie);

  // Shows the empty altar with the one summon button.
  void Open(Calling calling);

  // Turns the circle, then lights the fire; `finished` is called when that has burnt down.
  void StartSummonEffect(std::function<void()> finished);
  // The circle's hum loops, so whoever leaves in the middle of a summon must stop it.
  void StopHum();

  // Without a picture of the newcomer nothing is shown.
  void Present(const Summoned& summoned, Calling calling);
  void Clear();

 private:
  void SummonEffectFinish(std::function<void()> finished);
  void StartFireEffect(std::function<void()> finished);
  void ShowSpeech(const Sprite& figure, std::string_view speech);
  void ShowRating(const Rating& rating);

  Menu* m_pHeroButton;
  Menu* m_pBrownieButton;
  Sprite* m_pWindow;
  Sprite* m_pCircle;
  Sprite* m_pFire;
  Node* m_pNewcomer;
  SoundId m_nMagicSoundID = 0;
};

}  // namespace tavin
