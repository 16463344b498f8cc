// Where the player is, and what one scene has to tell the next.
#pragma once

#include <string>

namespace tavin {

enum GAME_STATE : int {
  GAME_STATE_START = 0,  // A side was just built; the HUD's buttons ignore taps.
  GAME_STATE_MAP = 2,
  GAME_STATE_QUIT = 5,
  GAME_STATE_OBJECT_LIST = 7,
  GAME_STATE_WORK_LIST = 8,
  GAME_STATE_SOLDIER_LIST = 9,
  GAME_STATE_PLACING = 10,
  GAME_STATE_PAINTING = 11,
  GAME_STATE_PET_LIST = 12,
  GAME_STATE_QUEST_LIST = 13,
  GAME_STATE_SECRET_LIST = 14,
  GAME_STATE_STAGE_CHOICE = 15,
  GAME_STATE_HERO_LIST = 16,
  GAME_STATE_NATURAL_LIST = 17,
  GAME_STATE_ENDING_START = 20,
  GAME_STATE_ENDING_CRASH = 21,
  GAME_STATE_ENDING_TALK1 = 22,
  GAME_STATE_ENDING_TALK2 = 23,
  GAME_STATE_ENDING_TALK3 = 24,
  GAME_STATE_ENDING_TALK4 = 25,
  GAME_STATE_ENDING_PARADE = 26,
};
inline GAME_STATE g_nGameState;

inline bool g_bBackSide;  // The side on show, or the one to return to.

// Set by the button that starts a scene change, so that a second tap starts no other; cleared by the next
// scene.
inline bool g_bOnReplace, g_bReplaceSceneClick;

inline bool g_bFirstSettingUser;    // The terms have not been agreed.
inline bool g_bFirstMainStageLoad;  // No planet side has started since launch.
inline bool g_bFirstTouch;          // A tile has been painted since launch.

inline float g_fVisibleWidth;  // In design units.
inline float g_fWidthRate;     // Visible width over window width.

// The dungeon chosen on the planet, for the battle.
enum DUNGEON_TYPE : int {
  DUNGEON_TYPE_NIGRUM = 0,
  DUNGEON_TYPE_FIELD = 1,
  DUNGEON_TYPE_FIELD_CHOICE = 2,  // A field dungeon's stage list is open.
};
inline DUNGEON_TYPE g_nDungeonType;
inline int g_nStageLevel, g_nStageNum;  // Both count from 1.
inline std::string g_StrDungeonName;
// Field dungeons only.
inline int g_nCurrentDungeonID, g_nEvolNum, g_nRewardMagicStone;
inline int g_nBOSS1UID, g_nBOSS2UID, g_nBOSS3UID;

}  // namespace tavin
