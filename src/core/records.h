// The plain records of the planet, its catalogues and the battle's effects. People are in human.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tavin {

// Any other kind is a plain object.
enum OBJ_KIND : int {
  OBJ_KIND_NONE = -1,
  OBJ_KIND_PAINT_PEN = 7,
  OBJ_KIND_LARGE = 8,  // Drawn small while it is carried.
  OBJ_KIND_NIGRUM_GATE = 9,
  OBJ_KIND_FIELD_DUNGEON = 10,
};

inline constexpr int kAnyGround = 3;

// Catalogue ids: buildings, among them the landmarks and the gates, then natural objects.
inline constexpr int kVadivedavUID = 201;
inline constexpr int kDidozazoUID = 202;
inline constexpr int kVoridUID = 203;
inline constexpr int kVideRazuzUID = 204;
inline constexpr int kFirstGateUID = 205;
inline constexpr int kFirstNaturalUID = 215;
inline constexpr int kCatalogueIdLimit = 325;

constexpr bool IsLandmark(int uid) { return uid >= kVadivedavUID && uid <= kVideRazuzUID; }

// A row of the building or the natural-object catalogue.
struct KICon {
  int m_nUID = -1;
  OBJ_KIND m_nKind = OBJ_KIND_NONE;
  int m_nGroundType = -1;  // The ground it needs or, for a pen, paints.
  std::string m_strName;
  std::string m_strFrame;
  std::string m_strListText;
  float m_fScale = 0;

  std::int64_t m_llEther = 0, m_llANU = 0, m_llQuark = 0;
  std::string m_strEtherText, m_strANUText, m_strQuarkText;

  int m_nEvolveChain = 0;  // Above 0 in a development chain.
  int m_nEvolLevel = 0;    // For a gate, its dungeon level.
  int m_nEvolveUID = 0;    // What it develops into.

  int m_nBoss1UID = 0, m_nBoss2UID = 0, m_nBoss3UID = 0;
  int m_nRewardMagicStone = 0;

  int m_nPlacedCount = 0;  // On both sides together.
  bool m_bUnlocked = true;
};

enum ACHIEVE_KIND : int {
  ACHIEVE_KIND_NONE = 0,
  ACHIEVE_KIND_PLACE = 1,        // The number placed reaches the count.
  ACHIEVE_KIND_EVOLVE = 3,       // A stack reaches the count and develops.
  ACHIEVE_KIND_COMBINE = 7,      // A secret: a stack reaches exactly the count.
  ACHIEVE_KIND_MAGIC_STONE = 9,  // A stack reaches the count and pays a stone.
};

enum ACHIEVE_STATE : int { ACHIEVE_STATE_NONE = 0, ACHIEVE_STATE_STARTED = 1, ACHIEVE_STATE_DONE = 2 };

// A quest or a secret.
struct KAcchievement {
  int m_nUID = -1;
  ACHIEVE_KIND m_nKind = ACHIEVE_KIND_NONE;
  std::string m_strName;
  std::string m_strDescription;
  int m_nTargetUID = -1;
  int m_nTargetCount = 0;
  int m_nRepeatLimit = -1;  // Below 1 there is no limit.

  // Above 0 the reward is this many times the target's price; otherwise it is the three amounts below.
  int m_nRewardMultiplier = 0;
  std::int64_t m_llEther = 0, m_llANU = 0, m_llQuark = 0;
  std::string m_strEtherText, m_strANUText, m_strQuarkText;

  ACHIEVE_STATE m_nState = ACHIEVE_STATE_NONE;
  int m_nDoneCount = 0;
  float m_fProgress = 0;  // Percent.
};

// A battle effect: a short frame animation.
struct KEffect {
  static constexpr int kMaxFrames = 6;

  int m_nUID = 0;
  int m_nFrameCount = 0;  // At most kMaxFrames.
  std::array<std::string, kMaxFrames> m_strFrames;
  float m_fScale = 0;
};

enum TILE_STATE : int { TILE_STATE_UNSET = 0, TILE_STATE_OPEN = 2, TILE_STATE_LOCKED = 3 };

struct KTile {
  int m_nPaintUID = -1;  // The pen that painted it.
  int m_nGroundType = -1;
  TILE_STATE m_nState = TILE_STATE_UNSET;
};

// The stack that stands on a tile. With a negative id the tile is empty, whatever the count says.
struct KObject {
  int m_nUID = -1;
  int m_nCount = 0;
  int m_nPrevCount = 0;  // Before the last combine; keeps a stack from completing a quest twice.
  OBJ_KIND m_nKind = OBJ_KIND_NONE;
};

// Local time, as the save files hold it and the screens print it.
struct DateTimeFileRecord {
  int m_nYear = 0, m_nMonth = 0, m_nDay = 0;
  int m_nHour = 0, m_nMinute = 0, m_nSecond = 0;
};

// One purchase in the history; an amount of 0 is an unused entry.
struct MagicStone : DateTimeFileRecord {
  int m_nAmount = 0;
};

}  // namespace tavin
