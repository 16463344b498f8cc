// The three kinds of soldier: warriors fight hand to hand, snipers shoot and wizards heal.
#pragma once

#include <memory>

#include "battle/army/ally.h"

namespace tavin::battle {

class Soldier : public Ally {
 public:
  // `record` is the kind's row, grown to its level by Trained.
  static std::unique_ptr<Soldier> Make(BattleField& field, const Human& record, SoldierKind kind, int index);
  static Human Trained(const Human& row, SoldierKind kind);

  void StartGame() override;
  void Ressurrection(Vec2 place);

  // Every frame of the fight, for the living.
  virtual void CheckStrike() {}
  virtual void TakeTurn() = 0;
  void SortSoldier() { SortBody(); }
  virtual void WarriorCollide() {}
  virtual void CheckSniperEffectROT() {}

 protected:
  Soldier(BattleField& field, const Human& record, SoldierKind kind, int index);

  // The arrow or the heal.
  Missile AddWeapon();

 private:
  virtual void OnRevived() = 0;
  void OnDeath() override;
  DeathFlight Flight() const;
};

}  // namespace tavin::battle
