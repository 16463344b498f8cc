/*
 * Drives a battle from loading to the way home as a state machine that Update advances. FieldSet
 * starts it; the start sign, its animation and the fight follow by time or by callback. During the
 * fight each Update runs one frame of the field, whose units report the outcome through
 * SetGameResult. After a short delay the result panel plays and Settle hands out the spoils. A
 * retreat skips the panel: OKClick settles it and leaves at once.
 */
#include "battle/hud/dungeon_hud.h"

#include "core/clock.h"
#include "core/flow.h"
#include "core/progress.h"
#include "core/saves.h"
#include "core/scenes.h"
#include "core/sounds.h"
#include "core/tables.h"

namespace tavin::battle {
namespace {

// Milliseconds; the first two both count from the start of loading.
constexpr int kStartSignTime = 2500;
// Since both count from the same moment, the big sign stands still for about 300 ms before it
// animates.
constexpr int kStartAnimationTime = 2800;
constexpr int kResultDelay = 500;
// Counted from the bottom of the layer rather than from the top of the ground, and so under the panel.
constexpr int kCursorBareZ = 200;

bool IsInGuidedTutorial() {
  // A single unfinished step is enough to count as a newcomer.
  return !(g_bPickTileTutorial && g_bPickResourceTutorial && g_bBaseWorkerTutorial && g_bPickOBJTutorial &&
           g_bSynthesisTutorial);
}

}  // namespace

KDungeonHUD::Atlases::Atlases() { LoadAtlases(); }

void KDungeonHUD::LoadAtlases() {
  for (const std::string_view atlas : {"BATTLE_FIELD.plist", "GAME_WIN_LOOSE.plist", "PLANET_ICON.plist",
                                       "BASIC_SOLDIER.plist", "DIALOG_UI.plist", "OBJECT_UI.plist"}) {
    LoadAtlas(atlas);
  }
}

KDungeonHUD::KDungeonHUD(BattleField& field)
    : Layer("KDungeonHUD"),
      m_field(field),
      m_roster(*this, field),
      m_skills(*this, field),
      m_result(*this, field, m_skills, m_nBattleState),
      m_dialog(*this, [this] { OKClick(); }) {
  // OKClick does nothing while this is set, and sets it on leaving, so each new HUD has to clear
  // it.
  g_bReplaceSceneClick = false;
  ScheduleUpdate();
}

// Setting up

void KDungeonHUD::GameReady() {
  ReadHumanFile(Reader::kBattle);
  ReadHeroFile(Reader::kBattle);
  ReadEffectCSV();
  ReadDungeonPower();
  ReadMagic(Reader::kBattle);
  ReadResourcefile(Reader::kBattle);
  ReadNigrumDungeonClear(Reader::kBattle);
  InitBattleUI();
}

void KDungeonHUD::InitBattleUI() {
  const Size window = WinSize();
  m_pStartSign = Add<Sprite>({.at = window.Center(), .z = 21, .scale = 8, .visible = false}, "START1.png");

  const Size exitSize = FrameSize("exit_d.png");
  const Vec2 exit{window.width - exitSize.width, window.height - exitSize.height};
  m_pExitMenu = Add<Menu>({.at = exit, .z = 128}, "exit.png", "exit_d.png", [this] { EscapeClick(); });

  // A newcomer is shown the way out.
  if (!IsInGuidedTutorial()) return;
  const int cursorZ = m_field.BareZ(kCursorBareZ);
  m_pCursor = Add<Sprite>({.z = cursorZ, .rotation = 90}, "mousecursor_a1.png");
  // With a cursor 40 wide and a button 100 wide, it sits 90 to the left of the exit's place.
  m_pCursor->SetPosition(exit - Vec2{m_pCursor->Width() + exitSize.width / 2, 0});
  m_pCursor->Run(RepeatForever(Animate(NumberedFrames("mousecursor_a", 2), 0.1f)));
}

void KDungeonHUD::FieldSet(const EnemyRows& enemies) {
  m_roster.SetCharacterInfo(enemies);
  m_skills.SetSkillICON();
  m_nBattleState = BATTLE_STATE_FIELD_SET;
}

// The course of the battle

void KDungeonHUD::Update() {
  switch (m_nBattleState) {
    case BATTLE_STATE_FIELD_SET:
      // The clock starts on the first update after the field is set, so the time spent building
      // the field doesn't eat into the wait before the sign.
      m_nLoadingFieldTime = Common::GetCurrentTime();
      m_nBattleState = BATTLE_STATE_LOADING;
      break;
    case BATTLE_STATE_LOADING:
      if (Common::Since(m_nLoadingFieldTime) > kStartSignTime) StartGame();
      break;
    case BATTLE_STATE_START_SIGN:
      if (Common::Since(m_nLoadingFieldTime) > kStartAnimationTime) StartShowGame();
      break;
    case BATTLE_STATE_FIGHT: m_field.Fight(); break;
    case BATTLE_STATE_WIN:
      // A result set at 10000 starts its panel on the first update after 10500.
      if (Common::Since(m_nGameOVERDelayTime) > kResultDelay) m_result.StartGameWin([this] { Settle(true); });
      break;
    case BATTLE_STATE_LOSE:
      if (Common::Since(m_nGameOVERDelayTime) > kResultDelay)
        m_result.StartGameLose([this] { Settle(false); });
      break;
    // The start animation waits here; its callback, not the clock, moves the battle on to the
    // fight.
    default: break;
  }
}

void KDungeonHUD::StartGame() {
  PlayEffectSound("start.ogg");
  m_field.StartGame();
  m_pStartSign->Show();
  m_nBattleState = BATTLE_STATE_START_SIGN;
}

void KDungeonHUD::StartShowGame() {
  m_nBattleState = BATTLE_STATE_START_ANIMATION;
  m_pStartSign->SetScale(1);
  // The sign already shows START1, so the run begins with START2 and comes back to START1 after
  // three frames, 0.36 seconds in all.
  const FrameList frames{&GetFrame("START2.png"), &GetFrame("START3.png"), &GetFrame("START1.png")};
  m_pStartSign->Run(Sequence(Animate(frames, 0.12f), Call([this] { StartGameFinish(); })));
}

// The fight begins while the sign slides out.
void KDungeonHUD::StartGameFinish() {
  m_pStartSign->Run(Sequence(MoveTo(0.5f, {-m_pStartSign->Width(), WinSize().height / 2}),
                             Call([this] { m_pStartSign->Hide(); })));
  m_nBattleState = BATTLE_STATE_FIGHT;
}

void KDungeonHUD::SetGameResult(BATTLE_STATE result) {
  // A result counts only during the fight or while another result waits out its delay. The latest
  // one wins and restarts the delay: if a win and then a loss are reported in one frame, the
  // battle is lost.
  if (!IsFighting() && m_nBattleState != BATTLE_STATE_WIN && m_nBattleState != BATTLE_STATE_LOSE) return;
  m_nBattleState = result;
  m_nGameOVERDelayTime = Common::GetCurrentTime();
}

void KDungeonHUD::CheckLoose() {
  if (m_field.Allies().IsBeaten()) SetGameResult(BATTLE_STATE_LOSE);
}

// `heroes` and `soldiers` count everyone who was fielded, the dead included: three heroes with one
// fallen give heroes 3 and deadHeroes 1.
Casualties KDungeonHUD::CountCasualties() const {
  const Army& army = m_field.Allies();
  Casualties casualties;
  for (const auto& hero : army.Heroes()) {
    casualties.heroFought[hero->Slot()] = true;
    ++casualties.losses.heroes;
    if (hero->IsDead()) ++casualties.losses.deadHeroes;
  }
  for (int kind = 0; kind < kSoldierKinds; ++kind) {
    casualties.soldiersFought[kind] = army.SoldierNum(kind) > 0;
    casualties.soldiersLeft[kind] = army.SoldiersLeft(kind);
    casualties.losses.soldiers += static_cast<int>(army.Soldiers()[kind].size());
    casualties.losses.deadSoldiers += army.DeathNum(kind);
  }
  return casualties;
}

void KDungeonHUD::Settle(bool win) {
  // From here on OK only leaves; without this flag it would settle the battle a second time, as a
  // retreat.
  m_bSettled = true;
  m_pExitMenu->Hide();
  if (m_pCursor) m_pCursor->Hide();
  // A retreat question still open here shares the panel's OK button, and its NO would hide the only way out.
  m_dialog.CloseRetreatQuestion();
  const auto [w, h] = WinSize();
  // This has to follow the closing of the question, which hides the same button.
  m_dialog.ShowOK({win ? w - FrameSize("button_ok2.png").width - 35 : w / 2, h / 2 - 225});

  const Spoils spoils = SetReWard(m_field.CurrentStage(), CountCasualties(), win);
  if (win) {
    m_result.ShowWin(spoils);
  } else {
    m_result.ShowLoss(spoils);
  }
  // The box holds one message, so the last of several stays open. Replacing or closing a message
  // leaves the OK button up.
  for (const GAME_MSG message : spoils.messages) m_dialog.ShowDialogueBox(message);
}

// Leaving

void KDungeonHUD::EscapeClick() {
  CallBigBtn();
  // The fight goes on behind the question, so the battle may be decided while it is still open.
  m_dialog.ShowDialogueBox(GAME_MSG_RETREAT);
}

// OK is up only for the retreat question and on the finished result panel.
void KDungeonHUD::OKClick() {
  if (g_bReplaceSceneClick) return;
  // An unsettled battle means that OK answered the retreat question, so the losses so far are
  // settled before leaving.
  if (!m_bSettled) {
    m_dialog.CloseRetreatQuestion();
    SettleRetreat(CountCasualties());
  }
  CallBigBtn();
  g_bReplaceSceneClick = true;
  ReplaceScene(HomeSide(), kFade);
}

}  // namespace tavin::battle
