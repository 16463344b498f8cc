// The layer over a battle field. It runs the battle's course (loading, the start sign, the fight, the result)
// and owns everything on the screen that isn't a unit.
#pragma once

#include <cstdint>
#include <string_view>

#include "battle/field.h"
#include "battle/hud/battle_dialog.h"
#include "battle/hud/battle_sound.h"
#include "battle/hud/battle_state.h"
#include "battle/hud/result_panel.h"
#include "battle/hud/roster_panel.h"
#include "battle/hud/skill_buttons.h"

namespace tavin::battle {

class KDungeonHUD : public Layer {
 public:
  explicit KDungeonHUD(BattleField& field);

  // Setting up: the field calls the first before it places any unit, and the second when all stand.
  void GameReady();
  void FieldSet(const EnemyRows& enemies);

  BATTLE_STATE BattleState() const { return m_nBattleState; }
  bool IsFighting() const { return m_nBattleState == BATTLE_STATE_FIGHT; }
  // The rewards are paid and the OK button is up.
  bool IsSettled() const { return m_bSettled; }
  RosterPanel& Roster() { return m_roster; }
  SkillButtons& Skills() { return m_skills; }

  // The one way to end a battle: BATTLE_STATE_WIN or BATTLE_STATE_LOSE. Until the panel starts, a later
  // result replaces an earlier one.
  void SetGameResult(BATTLE_STATE result);
  // After a death in the player's army.
  void CheckLoose();

  void PlayEffectSound(std::string_view file, bool forced = false) { m_sound.Play(file, forced); }

  // Those that its parts find their pictures in.
  static void LoadAtlases();

 private:
  // The first member, so that the parts find their pictures.
  struct Atlases {
    Atlases();
  };

  void InitBattleUI();
  void Update() override;
  void StartGame();
  void StartShowGame();
  void StartGameFinish();
  void Settle(bool win);
  Casualties CountCasualties() const;

  void EscapeClick();
  void OKClick();

  [[no_unique_address]] Atlases m_atlases;
  BattleField& m_field;
  BATTLE_STATE m_nBattleState = BATTLE_STATE_READY;
  bool m_bSettled = false;
  std::int32_t m_nLoadingFieldTime = 0;
  std::int32_t m_nGameOVERDelayTime = 0;
  BattleSound m_sound;

  RosterPanel m_roster;
  SkillButtons m_skills;
  ResultPanel m_result;
  BattleDialog m_dialog;
  Sprite* m_pStartSign = nullptr;
  Menu* m_pExitMenu = nullptr;
  Sprite* m_pCursor = nullptr;  // Only during the guided tutorial.
};

}  // namespace tavin::battle
