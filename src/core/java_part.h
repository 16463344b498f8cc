// The port to the app's Java part, which owns the store and the game-service sign-in.
#pragma once

#include <array>
#include <atomic>
#include <optional>
#include <string_view>

namespace tavin {

// One call of a method on the activity. Its arguments are the text, if any, and then the number, if any.
struct JavaCall {
  std::string_view method;
  std::optional<std::string_view> text = {};
  std::optional<int> number = {};
};

class JavaPart {
 public:
  virtual ~JavaPart() = default;
  // False when the method wasn't found or threw.
  virtual bool Call(const JavaCall& call) = 0;
};

// Game services.
inline std::atomic<bool> g_bGoogleServiceOn;

void LoadAchievements();
void LoadDungeonPowerLeaderBoards();
void LoadPellaPowerLeaderBoards();  // Rizezi's.
void LoadTavinPowerLeaderBoards();
// Sends the awake points, when the player is signed in and has some.
void UpdateRizeziPowerLeaderboard();
void UpdateTavinPowerLeaderboard(int power);
void UpdateDungeonPowerLeaderboard(int power);
void UpdateAchievementRate(std::string_view achievement, int percent);

// The store.
struct StonePack {
  int stones;
  std::string_view javaMethod;
};
inline constexpr std::array kStonePacks{
    StonePack{10, "BuyMagicStone1100"},   StonePack{50, "BuyMagicStone5500"},
    StonePack{110, "BuyMagicStone11000"}, StonePack{360, "BuyMagicStone33000"},
    StonePack{650, "BuyMagicStone55000"}, StonePack{1260, "BuyMagicStone99000"},
};
inline constexpr int kStonePackCount = kStonePacks.size();

// The pack that the store has been asked for and has not answered yet.
inline constexpr int kNoPack = -1;
inline std::atomic<int> g_nOrderedPack = kNoPack;

// The pack that a call asks the store for, if it is a purchase.
std::optional<int> PackBoughtBy(const JavaCall& call);

// Asks the store for a pack whose confirmation is the current message. A purchase that can't be started fails
// just as if the store had said so.
void BuyMagicStone(int pack);

// What the Java part reports, from any thread. An answer counts only for the pack on order: it moves
// g_nCurrentMSG on from that pack's confirmation, and the shop does the rest in its next frame.
void OnSignIn();
void OnPurchaseSuccess(int pack);
void OnPurchaseFailure();

}  // namespace tavin
