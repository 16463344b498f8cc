// The message box on show. The town, the battle and the shop each number their own messages in this one set.
#pragma once

#include <atomic>

namespace tavin {

enum GAME_MSG : int {
  GAME_MSG_NONE = 0,

  // Town.
  GAME_MSG_NO_ROOM = 1,
  GAME_MSG_QUIT = 3,
  GAME_MSG_NIGRUM_DUNGEON = 4,
  GAME_MSG_OBJ_DUNGEON = 5,
  GAME_MSG_NATURAL_DUNGEON = 6,
  GAME_MSG_SELL_OBJ = 7,
  GAME_MSG_BUY_OBJ = 8,
  GAME_MSG_OBJ_DUNGEON_MENU = 9,
  GAME_MSG_NATURAL_DUNGEON_MENU = 10,
  GAME_MSG_OBJ_MENU = 11,
  GAME_MSG_SELL_HERO = 33,
  GAME_MSG_LACK_RESOURCE_WORK = 36,
  GAME_MSG_LACK_RESOURCE_SOLDIER = 37,
  GAME_MSG_LACK_RESOURCE = 38,
  GAME_MSG_LANDMARK_BACK_ONLY = 39,
  GAME_MSG_DISBAND_HERO_FIRST = 44,
  GAME_MSG_CHOOSE_HERO_TO_SELL = 45,
  GAME_MSG_NO_SLOT_SELECTED = 46,
  GAME_MSG_COMBINE_HERO_START = 48,
  GAME_MSG_NO_HERO_IN_SLOT = 50,
  GAME_MSG_START_NOTICE = 51,
  GAME_MSG_OPEN_SOLDIER_LIST = 53,
  GAME_MSG_NO_SYNTHESIS_HERO = 55,
  GAME_MSG_SYNTHESIS_MAX = 56,
  GAME_MSG_MAGIC_STONE_REWARD = 58,  // The battle's too.
  GAME_MSG_SECRET_DONE = 59,
  GAME_MSG_QUEST_DONE = 60,
  GAME_MSG_BACK_SIDE_LOCKED = 61,
  GAME_MSG_TROOP_LIMIT = 62,
  GAME_MSG_LEVEL_ACHIEVEMENT = 80,  // Plus the achievement's entry.

  // Battle.
  GAME_MSG_RETREAT = 57,
  GAME_MSG_CAT_PET_JOIN = 65,
  GAME_MSG_CAT_PET_EVOLVE2 = 66,
  GAME_MSG_CAT_PET_EVOLVE3 = 67,
  GAME_MSG_DRAGON_PET_JOIN = 68,
  GAME_MSG_DRAGON_PET_EVOLVE2 = 69,
  GAME_MSG_DRAGON_PET_EVOLVE3 = 70,

  // Shop.
  GAME_MSG_PACK_PAID = 13,      // Plus the pack.
  GAME_MSG_PACK_CREDITED = 19,  // Plus the pack.
  GAME_MSG_PURCHASE_FAILED = 25,
  GAME_MSG_CONFIRM_RESOURCES = 26,
  GAME_MSG_RESOURCES_BOUGHT = 27,
  GAME_MSG_CONFIRM_HERO_SUMMON = 28,
  GAME_MSG_CONFIRM_BROWNIE_SUMMON = 30,
  GAME_MSG_SHORT_OF_STONES = 32,
  GAME_MSG_HERO_INVENTORY_FULL = 34,
  GAME_MSG_BROWNIE_LIMIT = 35,
  GAME_MSG_PURCHASE_FAILED_PENDING = 100,
  GAME_MSG_CONFIRM_STONE_PACK = 101,  // Plus the pack.
};

// Atomic because the store answers from a thread of its own (java_part.h).
inline std::atomic<GAME_MSG> g_nCurrentMSG;

// For the messages that come in numbered runs.
constexpr GAME_MSG NthMessage(GAME_MSG first, int index) { return static_cast<GAME_MSG>(first + index); }
constexpr bool IsInRun(GAME_MSG message, GAME_MSG first, int count) {
  return message >= first && message < first + count;
}

}  // namespace tavin
