// What sets one boss apart from the others beyond its row of the people table: its sounds, the way its skill
// works, and the adjustments that the largest pictures need.
#pragma once

#include <string_view>

#include "battle/unit.h"

namespace tavin::battle {

struct BossTraits {
  // Its skill is cast on its target rather than around itself; holds whom it touches; hurts them.
  bool aimed = false, holds = false, damages = false;
  float skillFrameSeconds = kEffectFrameSeconds;

  // Empty for silence.
  std::string_view shotSound, skillSound, explosionSound;
  bool explosionSoundForced = false;

  float windUpDegrees = 40;
  float arcSlowness = 1;
  bool missileTurns = true;

  float swayDegrees = kSwayDegrees;
  float joltDegrees = 3.75f;
  float hitMagnify = 1;
  Color labelColor{180, 20, 0};
  // The gauge stands over the centre by its picture's height divided by this, and then the two rises, which
  // are scaled with the boss.
  float gaugeHeightDivisor = 1;
  float labelRise = 70, barRise = 50;
};

BossTraits TraitsOfBoss(int uid);

}  // namespace tavin::battle
