// The fixture of the shop's tests.
#pragma once

#include "core/economy.h"
#include "core/saves.h"
#include "screen_test.h"

namespace tavin {

// Names the shop's shared buttons and lets a test enter with a chosen purse.
class ShopTest : public ScreenTest {
 protected:
  static constexpr std::string_view kOk = "button_ok2.png";
  static constexpr std::string_view kNo = "button_no2.png";
  static constexpr std::string_view kHome = "button_home50.png";
  static constexpr std::string_view kHistory = "dictionary_half2.png";
  static constexpr std::string_view kShortOfStones = "You are a bit short of magic stone.";

  // Saves the stones while still in the town, before the shop opens; setUp runs after that and may
  // change more.
  void EnterWith(int stones, const std::function<void()>& setUp = {}) {
    Visit(SceneId::kShop, [&] {
      g_nMagicStone = stones;
      SaveMagic();
      if (setUp) setUp();
    });
  }

  // Reads the file, not g_nMagicStone, so it shows what a restart would find.
  int SavedStones() const { return Saved("Magic.txt").at(0); }
};

}  // namespace tavin
