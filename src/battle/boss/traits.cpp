/*
 * Builds a boss's traits from its id. TraitsOfBoss starts from the defaults in BossTraits and
 * changes what the id lists call for, so an id found in no list is a silent boss whose missile
 * turns along its path. The sounds are views of string literals, which last for the whole program,
 * so the result can be kept and copied.
 */
#include "battle/boss/traits.h"

#include <algorithm>
#include <initializer_list>

namespace tavin::battle {
namespace {

using Ids = std::initializer_list<int>;

struct Voice {
  std::string_view sound;
  Ids bosses;
};
using Voices = std::initializer_list<Voice>;

// A boss left out still casts, but CheckSkillAttack passes it over: its whole pool falls on the
// target when the cast ends, unless the skill explodes.
const Ids kAimedSkills{51,  54,  57,  60,  63,  79,  89,  93,  94,  95,  96,  103, 107, 110, 111, 114, 117,
                       118, 124, 125, 126, 127, 128, 132, 133, 134, 135, 136, 137, 139, 140, 146, 147, 149,
                       152, 153, 155, 161, 163, 164, 169, 170, 175, 192, 209, 211, 217, 218, 220, 225, 226,
                       227, 229, 230, 232, 243, 246, 249, 252, 255, 257, 258, 259, 260, 262, 263, 264, 266,
                       267, 269, 270, 271, 273, 274, 276, 277, 278, 281, 283, 284, 287, 291, 295, 296, 297};
// Each of these is in kAimedSkills too, and the harmless ones are all here, so a harmless skill
// still holds.
const Ids kHoldingSkills{57,  60,  89,  117, 127, 137, 146, 155, 209, 211,
                         218, 220, 226, 232, 258, 260, 269, 270, 271, 281};
// Every other aimed skill hurts.
const Ids kHarmlessSkills{146, 209, 211, 218};

const Ids kSteadyMissiles{58, 84, 88, 121, 138, 174, 208, 210, 231, 242, 256};
const Ids kLandmarkLords{99, 134, 135, 256, 257, 258, 259, 260};

const Voices kShotSounds{
    {"bullet2.ogg", {58, 108, 154, 177, 180, 190, 222, 235, 242, 254, 292}},
    {"bullet5.ogg", {81}},
    {"arrow.ogg", {138, 142, 289, 294}},
    {"shoot5.ogg", {130, 160, 183, 265, 275}},
    {"laser6.ogg", {80, 256, 268}},
    {"laser7.ogg", {59, 90, 184}},
    {"laser8.ogg", {113, 157, 290}},
    {"laser3.ogg", {49, 78, 82, 129, 214, 219, 233, 280, 286, 293}},
    {"fire2.ogg", {87, 105, 121, 174}},
    {"arrowimpact.ogg", {216, 251}},
    {"hit.ogg", {116}},
};

// The ids are the same as in kAimedSkills, so a boss added to that list alone would cast its aimed
// skill in silence.
const Voices kSkillSounds{
    {"teleport.ogg", {63, 79, 125, 126, 134, 135, 149, 209, 211, 217}},
    {"glass.ogg", {229, 249, 264, 291}},
    {"laser6.ogg", {57, 95, 103, 139, 146, 153, 170, 226, 243, 257, 273, 276, 281, 283}},
    {"laser7.ogg", {111, 117, 136, 140, 147, 155, 169, 227, 230, 246, 262, 263, 266, 267, 271, 274}},
    {"laser8.ogg", {96, 128, 161, 192, 232, 270, 278, 287}},
    {"Fire.ogg", {51, 54, 93, 107, 118, 132, 133, 152, 163, 255, 259}},
    {"fire2.ogg", {89, 110, 124, 127, 218, 296}},
    {"laser3.ogg", {220, 269}},
    {"hit.ogg", {164, 175, 258, 260, 277, 284}},
    {"impact.ogg", {137, 295}},
    {"bullet2.ogg", {252}},
    {"arrowimpact.ogg", {60, 94, 114}},
    {"Magic.ogg", {225, 297}},
};

const Voices kExplosionSounds{
    {"fire2.ogg", {138, 190, 216, 254, 268}},
    {"Fire.ogg", {130, 290}},
    {"laser7.ogg", {78, 81}},
    {"laser6.ogg", {129}},
    {"glass.ogg", {280}},
    {"impact.ogg", {80, 219}},
    {"pistol.ogg", {275}},
    {"hit.ogg", {82, 113}},
    {"laser8.ogg", {294}},
};

}  // namespace

BossTraits TraitsOfBoss(int uid) {
  const auto among = [uid](Ids ids) { return std::ranges::find(ids, uid) != ids.end(); };
  const auto soundIn = [&](Voices voices) {
    // The first voice that lists the boss wins. No match gives an empty name, which Boss::Sound
    // skips.
    const auto voice = std::ranges::find_if(voices, among, &Voice::bosses);
    return voice == voices.end() ? std::string_view{} : voice->sound;
  };

  BossTraits traits;
  traits.aimed = among(kAimedSkills);
  traits.holds = among(kHoldingSkills);
  // Boss 57 is aimed, holds and hurts; boss 146 is aimed and holds, but keeps its pool whole until
  // the cast ends.
  traits.damages = traits.aimed && !among(kHarmlessSkills);
  // Slower frames keep the skill active longer, since it ends with its animation.
  if (among({107, 220, 226})) traits.skillFrameSeconds = 0.3f;
  if (among({155, 258, 260})) traits.skillFrameSeconds = 0.5f;

  traits.shotSound = soundIn(kShotSounds);
  traits.skillSound = soundIn(kSkillSounds);
  traits.explosionSound = soundIn(kExplosionSounds);
  traits.explosionSoundForced = traits.explosionSound == "hit.ogg";

  if (among({174, 222})) traits.windUpDegrees = -40;
  // Stretches a flight on an arc; Shoot doesn't apply it to a straight one.
  if (uid == 142) traits.arcSlowness = 1.5f;
  traits.missileTurns = !among(kSteadyMissiles);

  if (among(kLandmarkLords)) traits.labelColor = {75, 0, 130};
  if (among({258, 259, 260})) traits.hitMagnify = 3;
  // A height of 170 now puts the base of the gauge 100 over the centre instead of 170.
  if (among({258, 259, 260, 298})) traits.gaugeHeightDivisor = 1.7f;
  if (uid == 99) {
    traits.hitMagnify = 5;
    traits.gaugeHeightDivisor = 2;
    traits.labelRise = 40;
    traits.barRise = 30;
  }
  if (uid == 264) {
    traits.swayDegrees = 1;
    traits.joltDegrees = 1.5f;
  }
  return traits;
}

}  // namespace tavin::battle
