/*
 * Turns the game's requests into named calls on the host's JavaPart and takes in the answers.
 * Leaderboard and achievement calls ignore a failure, while a purchase reports it. BuyMagicStone
 * records the pack on order, and CloseOrder later ends that order and moves the message on, using
 * atomic exchanges because answers may come from another thread.
 */
#include "core/java_part.h"

#include "core/economy.h"
#include "core/host.h"
#include "core/messages.h"

namespace tavin {
namespace {

bool CallJava(const JavaCall& call) { return CurrentHost().java->Call(call); }

// Of all answers, only the first to an open order gets through.
void CloseOrder(int pack, GAME_MSG outcome) {
  // kNoPack has to be turned away first, as exchanging -1 for -1 would succeed. Once pack 2 is
  // paid, the message goes from 103 to 15; if 103 is no longer current, the order still closes but
  // the message stays.
  int ordered = pack;
  if (pack == kNoPack || !g_nOrderedPack.compare_exchange_strong(ordered, kNoPack)) return;
  GAME_MSG confirmation = NthMessage(GAME_MSG_CONFIRM_STONE_PACK, pack);
  g_nCurrentMSG.compare_exchange_strong(confirmation, outcome);
}

}  // namespace

void LoadAchievements() { CallJava({"LoadAchievements"}); }

void LoadDungeonPowerLeaderBoards() { CallJava({"LoadDungeonPowerLeaderBoards"}); }

void LoadPellaPowerLeaderBoards() { CallJava({"LoadRizeziPowerLeaderBoards"}); }

void LoadTavinPowerLeaderBoards() { CallJava({"LoadTavinPowerLeaderBoards"}); }

void UpdateRizeziPowerLeaderboard() {
  if (!g_bGoogleServiceOn || g_llTOTALAWAKEPOINT <= 0) return;
  // The board takes the low 32 bits.
  CallJava({.method = "UpdateRizeziPowerLeaderboard", .number = static_cast<int>(g_llTOTALAWAKEPOINT)});
}

void UpdateTavinPowerLeaderboard(int power) {
  CallJava({.method = "UpdateTavinPowerLeaderboard", .number = power});
}

void UpdateDungeonPowerLeaderboard(int power) {
  CallJava({.method = "UpdateDungeonPowerLeaderboard", .number = power});
}

void UpdateAchievementRate(std::string_view achievement, int percent) {
  CallJava({.method = "UpdateAchievementRate", .text = achievement, .number = percent});
}

std::optional<int> PackBoughtBy(const JavaCall& call) {
  for (int pack = 0; pack < kStonePackCount; ++pack) {
    if (kStonePacks[pack].javaMethod == call.method) return pack;
  }
  return std::nullopt;
}

void BuyMagicStone(int pack) {
  // Recorded before the call, since an answer that came ahead of the order would be dropped.
  g_nOrderedPack = pack;
  if (!CallJava({kStonePacks[pack].javaMethod})) OnPurchaseFailure();
}

void OnSignIn() { g_bGoogleServiceOn = true; }

void OnPurchaseSuccess(int pack) { CloseOrder(pack, NthMessage(GAME_MSG_PACK_PAID, pack)); }

// The report names no pack, so it is taken for the one on order.
void OnPurchaseFailure() { CloseOrder(g_nOrderedPack, GAME_MSG_PURCHASE_FAILED_PENDING); }

}  // namespace tavin
