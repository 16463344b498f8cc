// The pet. It stays where it is and lobs missiles, whose explosions splash everyone around the target.
#pragma once

#include <string_view>

#include "battle/army/ally.h"

namespace tavin::battle {

class Pet : public Ally {
 public:
  Pet(BattleField& field, PetLine line);

  void StartGame() override;
  void SetEndAttack() override;

  // Every frame of the fight.
  void ScouterPetBattleState();
  void CheckPetExploreAttack();
  void CheckSniperEffectROT() { m_pAttackEffect->TurnAlongPath(); }
  void PetCollide();
  void SortPet();

 private:
  struct Cry {
    std::string_view file;
    bool forced;
  };
  struct Voice {
    Cry shot, explosion;
  };

  static Voice VoiceOf(PetLine line, int form);
  int Form() const;
  float FightingShadowDrop() const { return Height() / 2 * m_fScale; }
  void Sound(const Cry& cry);

  void ScouterPetAttack();
  void StartScouterPetWeaponEffect();
  void PetExploreEffect();
  void PetExploreEFFinish();
  void OnDeath() override;

  Voice m_voice;
  EffectSprite* m_pAttackEffect = nullptr;
  EffectSprite* m_pNormalExploreEffect = nullptr;
};

}  // namespace tavin::battle
