#include "town/planet/planet_side.h"

#include <algorithm>
#include <span>
#include <utility>

#include "core/java_part.h"
#include "core/saves.h"
#include "town/hud/hud.h"
#include "town/hud/quests.h"
#include "town/stage.h"
#include "town/widgets.h"

namespace tavin {
namespace {

constexpr int kMaxReportedPower = 49999;

bool PlanetTakesTouches() {
  return !IsMessageShown() && (g_nGameState == GAME_STATE_MAP || g_nGameState == GAME_STATE_PLACING ||
                               g_nGameState == GAME_STATE_PAINTING);
}

}  // namespace

PlanetSide::PlanetSide(Side side) : Layer(side == kFrontSide ? "KMainStage" : "KBackSide"), m_side(side) {
  SetContentSize(kDesignSize);
  ScheduleUpdate();
}

void PlanetSide::SetHudLayer(KHUD& hud) {
  m_pHUD = &hud;
  CloseAll();
  PlayMainMusic();
  if (std::exchange(g_bFirstMainStageLoad, false)) {
    hud.ShowDialogueBox(GAME_MSG_START_NOTICE);
  } else {
    StartMainStage();
  }
}

void PlanetSide::StartMainStage() {
  g_nGameState = GAME_STATE_MAP;
  m_bIsZoom = true;
  if (!RewardLevelAchievement()) {
    m_locks.CheckNigrumDungeonLock();
    m_locks.CheckPupulationLock();
    m_locks.CheckObjLock();
  }
  if (g_bGoogleServiceOn && g_nTAVINPOWER > 0 && g_nTAVINPOWER <= kMaxReportedPower) {
    UpdateTavinPowerLeaderboard(g_nTAVINPOWER);
  }
  Hud().GetTutorial().StartTutorial();
}

// One a visit; any others wait for the next.
bool PlanetSide::RewardLevelAchievement() {
  const auto states = std::span(g_nAchievementState).first(kLevelAchievements);
  const auto reached = std::ranges::find(states, LEVEL_ACHIEVEMENT_STATE_REACHED);
  if (reached == states.end()) return false;
  // The stones and the mark that they were paid stand or fall together.
  SaveTogether saves(*reached, g_nMagicStone);
  *reached = LEVEL_ACHIEVEMENT_STATE_REWARDED;
  SaveAchieveMentState();
  Hud().ShowDialogueBox(NthMessage(GAME_MSG_LEVEL_ACHIEVEMENT, static_cast<int>(reached - states.begin())));
  if (saves.Commit()) return true;
  Hud().Messages().CloseDialogue();
  return false;
}

// On the front, plain play always gives the fingers the planet back, whatever a tutorial step took.
void PlanetSide::Update() {
  if (m_side == kFrontSide && g_nGameState == GAME_STATE_MAP) m_bIsZoom = true;
  m_hand.CheckEnterDungeon();
}

void PlanetSide::ResetPick() {
  m_pen.PutAway();
  m_hand.PutBack();
  m_ground.DrawOBJ();
}

void PlanetSide::CloseAll() {
  m_lists.Close();
  Hud().Messages().CloseDialogue();
  Hud().Counters().ShowAwakePop();
  Hud().Bar().ShowAllEditMenu();
}

void PlanetSide::CheckAchievements(int uid) {
  // A reward and the progress that earned it are saved together; on a full disk neither is, and the goal is
  // met again at the next chance.
  SaveTogether saves(g_pQuest, g_pSecret, g_pKOBJ, g_pKICON, g_pNaturalList, g_llTotalEther, g_llTotalANU,
                     g_llTotalQuark, g_nMagicStone);
  const auto quest = CheckQuestAchievement();
  const auto secret = CheckSecretAchievement(uid, m_side);
  const bool saved = saves.Commit();
  ResetPick();
  if (saved && (quest || secret)) Hud().Messages().ShowAccomplishment(secret ? *secret : *quest);
}

void PlanetSide::TouchesBegan(Touches touches) {
  if (m_lists.IsOpen()) return m_lists.TouchBegan();
  m_nTouchCount += static_cast<int>(touches.size());
  if (m_nTouchCount != 1 || !PlanetTakesTouches()) return;
  const Vec2 finger = FromScreen(touches.front().location);
  if (!m_pen.Grab(finger)) m_hand.PickObject(finger);
}

void PlanetSide::TouchesMoved(Touches touches) {
  if (!m_bIsZoom) return m_camera.SetOriginScale();
  if (m_nTouchCount == 1) MoveOneFinger(touches.front().location);
  if (m_nTouchCount == 2 && PlanetTakesTouches()) MoveTwoFingers(touches);
}

void PlanetSide::MoveOneFinger(Vec2 finger) {
  if (!m_pen.IsHeld() && !m_hand.IsHeld()) return m_camera.Pan(finger);
  if (!PlanetTakesTouches()) return;
  if (m_hand.IsHeld()) return m_hand.Follow(FromScreen(finger));
  m_pen.Follow(FromScreen(finger));
  m_pen.TileDraw();
}

void PlanetSide::MoveTwoFingers(Touches touches) {
  if (m_pen.IsHeld()) {
    // A second finger carries the pen across the planet without painting.
    const Vec2 first = touches.front().location;
    const Vec2 second = touches.back().location;
    m_pen.Follow(FromScreen(first.x < second.x ? first : second));
  } else if (!m_hand.IsHeld() && (m_side == kBackSide || g_bPickTileTutorial)) {
    m_camera.Pinch(touches);
  }
}

// Any lift ends the whole gesture, even that of one finger of two.
void PlanetSide::TouchesEnded(Touches /*touches*/) {
  m_lists.CallObject();
  m_pen.Release();
  m_hand.Release();
  m_camera.EndGesture();
  m_nTouchCount = 0;
}

void PlanetSide::BackKeyPressed() {
  if (g_nCurrentMSG == GAME_MSG_START_NOTICE) return;
  CloseAll();
  m_camera.SetOriginScale();
  Hud().ShowDialogueBox(GAME_MSG_QUIT);
}

}  // namespace tavin
