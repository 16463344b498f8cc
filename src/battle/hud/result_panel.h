// The panels that slide in over a finished battle and show what it earned.
#pragma once

#include <array>
#include <functional>

#include "battle/field.h"
#include "battle/hud/battle_state.h"
#include "battle/hud/hud_part.h"
#include "battle/hud/settlement.h"
#include "battle/hud/skill_buttons.h"

namespace tavin::battle {

class ResultPanel : HudPart {
 public:
  using Callback = std::function<void()>;

  // It walks `state` through the steps of its entrance.
  ResultPanel(Layer& layer, BattleField& field, SkillButtons& skills, BATTLE_STATE& state)
      : HudPart(layer), m_field(field), m_skills(skills), m_nBattleState(state) {}

  // `arrived` is called when the last piece is in place.
  void StartGameWin(Callback arrived);
  void StartGameLose(Callback arrived);

  void ShowWin(const Spoils& spoils);
  void ShowLoss(const Spoils& spoils);

 private:
  struct Gauge {
    Sprite* frame = nullptr;
    ProgressTimer* bar = nullptr;
  };

  // Each step starts one move, whose end calls the function again.
  void GameWinFinish();
  void GameLoseFinish();
  void Slide(Sprite& piece, float seconds, Vec2 to, BATTLE_STATE state);
  void SlideInBackdrop(BATTLE_STATE state);
  void SlideInVeil(BATTLE_STATE state);
  void SlideInBoard(std::string_view frame, int z, BATTLE_STATE state);
  void DropSign(std::string_view frame, float y, BATTLE_STATE state);
  Vec2 SignPlace(float y) const;

  void ShowHeroRows();
  Gauge AddGauge(Vec2 at, const Human& record) const;
  void ShowResources(const Resources& resources, float x, const std::array<float, 3>& rises) const;
  void ShowHeroLesson(int slot, const Lesson& lesson);
  void ShowSoldierLesson(int kind, const Lesson& lesson);
  void StartLevelUpMove(double xDivisor, float rise);

  BattleField& m_field;
  SkillButtons& m_skills;
  BATTLE_STATE& m_nBattleState;
  Callback m_arrived;
  Sprite* m_pSign = nullptr;
  std::array<Gauge, kHeroSlots> m_heroGauges;
};

}  // namespace tavin::battle
