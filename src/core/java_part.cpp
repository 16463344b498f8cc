#include "core/java_part.h"

#include "core/economy.h"
#include "core/host.h"
#include "core/messages.h"

namespace tavin {
namespace {

bool CallJava(const JavaCall& call) { return CurrentHost().java->Call(call); }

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
  if (!CallJava({kStonePacks[pack].javaMethod})) OnPurchaseFailure();
}

void OnSignIn() { g_bGoogleServiceOn = true; }

void OnPurchaseSuccess(int pack) {
  GAME_MSG pending = NthMessage(GAME_MSG_CONFIRM_STONE_PACK, pack);
  g_nCurrentMSG.compare_exchange_strong(pending, NthMessage(GAME_MSG_PACK_PAID, pack));
}

void OnPurchaseFailure() {
  GAME_MSG current = g_nCurrentMSG;
  while (IsInRun(current, GAME_MSG_CONFIRM_STONE_PACK, kStonePackCount) &&
         !g_nCurrentMSG.compare_exchange_weak(current, GAME_MSG_PURCHASE_FAILED_PENDING)) {
  }
}

}  // namespace tavin
