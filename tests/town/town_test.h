// The fixture of the town's tests, and the rows of the tables that they play with.
#pragma once

#include <gmock/gmock.h>

#include "core/economy.h"
#include "core/messages.h"
#include "core/saves.h"
#include "support/town_player.h"
#include "town/planet/planet_side.h"

namespace tavin {

inline constexpr int kResidence = 1;  // Holds a dungeon; five develop into a cottage.
inline constexpr int kCottage = 2;
inline constexpr int kMansion = 5;  // Three give a magic stone.
inline constexpr int kWell = 6;     // Exactly three are a secret.
inline constexpr int kOak = 223;
inline constexpr int kGrass = 226;

inline constexpr TilePos kGatePlace{12, 12};

inline Resources Totals() { return {g_llTotalEther, g_llTotalANU, g_llTotalQuark}; }
inline Resources operator-(const Resources& a, const Resources& b) {
  return {a.ether - b.ether, a.anu - b.anu, a.quark - b.quark};
}
inline Resources PriceOfItem(int uid) { return PriceOf(*FindCatalogueRow(uid)); }
inline void SetTotals(std::int64_t each) { g_llTotalEther = g_llTotalANU = g_llTotalQuark = each; }

inline GAME_MSG Shown() { return g_nCurrentMSG; }

class TownTest : public testing::Test, public TownPlayer {
 protected:
  // Starts afresh on a painted front side where no brownie works, so that the totals only change when the
  // player acts.
  void Start(const std::function<void()>& change = {}) {
    for (const auto& file : std::filesystem::directory_iterator(SaveDir())) std::filesystem::remove(file);
    PrepareTown([&] {
      for (Human& row : g_pKHumanICON) {
        if (row.IsBrownie()) row.m_nOwnedCount = 0;
      }
      SetBoundaryLevel(0);
      PaintWholeSide(kFrontSide);
      g_nDungeonPlaceX[0] = g_nDungeonPlaceX[kFirstBackLevel] = kGatePlace.x;
      g_nDungeonPlaceY[0] = g_nDungeonPlaceY[kFirstBackLevel] = kGatePlace.y;
      if (change) change();
    });
    LaunchToTown();
  }

  void Flip() {
    const std::string_view other = g_bBackSide ? "KMainStage" : "KBackSide";
    TapBarButton("back4.png");
    WaitForScene(other);
  }

  // The first visit of a launch only shows its notice; the checks come with the next.
  void Revisit() { Open(HomeSide()); }

  // Counted from 0 in reading order; a list draws its rows in any order.
  Vec2 FindNth(std::string_view name, int index) {
    std::vector<Rect> boxes = FindAll(name);
    std::ranges::sort(boxes, {}, [](const Rect& box) { return std::pair{-box.Top(), box.Left()}; });
    return boxes.at(index).Center();
  }

  static KObject& Front(TilePos at) { return ObjectAt(at, kFrontSide); }
};

}  // namespace tavin
