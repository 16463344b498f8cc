// Sound at the player's volumes. At a volume of 0 nothing is played.
#pragma once

#include <string_view>

#include "engine/ports.h"

namespace tavin {

inline float g_fSoundVolume, g_fBGMVolume;  // 0 to 1.

engine::SoundId PlayEffectSound(std::string_view file, bool loop = false);
void StopEffectSound(engine::SoundId id);
void CallSmallBtn();
void CallBigBtn();

// Decodes every sound effect of the assets while the game goes on, as pictures are loaded ahead, so that
// no frame waits for the first play of one.
void LoadEffectsAhead();

// Starts the planet's theme from its beginning, looped.
void PlayMainMusic();
// Stops all effects and the music.
void StopSound();

}  // namespace tavin
